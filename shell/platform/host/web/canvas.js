// The page's canvas shown at the largest whole multiple that fits, in the
// screen's own pixels; full screen on request. What is drawn into it is
// draw.js's.
(function (self) {
  function element(id) { return document.getElementById(id); }

  self.fit = function () {
    var canvas = element('canvas');
    var box = element('ekran');
    var ratio = window.devicePixelRatio || 1;
    var full = document.fullscreenElement === box;
    var width = full ? window.innerWidth : box.clientWidth;
    var height = full ? window.innerHeight : Math.max(window.innerHeight - box.getBoundingClientRect().top - 8, 0);
    var scale = Math.max(1, Math.floor(Math.min(width * ratio / canvas.width, height * ratio / canvas.height)));
    canvas.style.width = (canvas.width * scale / ratio) + 'px';
    canvas.style.height = (canvas.height * scale / ratio) + 'px';
  };

  self.toggleFullscreen = function () {
    var box = element('ekran');
    if (document.fullscreenElement) document.exitFullscreen();
    else if (box.requestFullscreen) box.requestFullscreen().catch(function () {});
  };

  window.addEventListener('resize', self.fit);
  document.addEventListener('fullscreenchange', self.fit);
})(Module.drabina);

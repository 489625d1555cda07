// The frame on the page's canvas, shown at the largest whole multiple that
// fits, in the screen's own pixels; full screen on request. firstPicture
// is the page's clock when the first frame was drawn, pictures how many were.
(function (self) {
  var context = null;
  self.firstPicture = 0;
  self.pictures = 0;

  function element(id) { return document.getElementById(id); }

  self.draw = function (rgba, width, height) {
    var canvas = element('canvas');
    if (!context) context = canvas.getContext('2d', {alpha: false});
    context.putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
    if (self.pictures++ === 0) self.firstPicture = performance.now();
  };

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

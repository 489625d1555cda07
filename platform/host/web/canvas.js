// The page's canvas as large as the page allows: the game takes the
// page's whole width and, held sideways, its whole height (the page's text
// comes below it). A whole number of screen pixels for each frame pixel
// where that fills the limiting side well, for crisp pixels; otherwise the
// size that fills it, smoothly scaled, since a fractional factor without
// smoothing would draw some of the frame's one-pixel lines wider than
// others. Full screen on request. What is drawn into it is draw.js's.
//
// Defines: scaleFor, fit, shown, toggleFullscreen
// Uses: #canvas, #ekran
// Loads after wait.js, and before page.js, which fits the canvas as it loads.
(function (self) {
  // A whole factor is kept while it fills at least this share of the side.
  var kWellFilled = 0.85;

  function element(id) { return document.getElementById(id); }

  // Screen pixels for each frame pixel in a space of width × height page
  // pixels, `ratio` screen pixels each.
  self.scaleFor = function (width, height, ratio) {
    var canvas = element('canvas');
    var fill = Math.min(width * ratio / canvas.width, height * ratio / canvas.height);
    var whole = Math.floor(fill);
    return whole >= 1 && whole / fill >= kWellFilled ? whole : fill;
  };

  self.fit = function () {
    var canvas = element('canvas');
    var box = element('ekran');
    var ratio = window.devicePixelRatio || 1;
    var width = document.fullscreenElement === box ? window.innerWidth : document.documentElement.clientWidth;
    var scale = self.scaleFor(width, window.innerHeight, ratio);
    // Kept for the host, which maps the pointer with it on every move:
    // asked of the page each time, it took a look-up and a layout query.
    self.shown = {width: Math.floor(canvas.width * scale) / ratio, height: Math.floor(canvas.height * scale) / ratio};
    canvas.style.width = self.shown.width + 'px';
    canvas.style.height = self.shown.height + 'px';
    canvas.classList.toggle('wygladzony', scale !== Math.floor(scale));
  };

  self.toggleFullscreen = function () {
    var box = element('ekran');
    if (document.fullscreenElement) document.exitFullscreen();
    else if (box.requestFullscreen) box.requestFullscreen().catch(function () {});
  };

  // Turning the phone and the browser's bars coming and going resize the
  // window too; a window moved to a screen of another ratio is not resized.
  function fitOnNewRatio() {
    matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)').addEventListener('change', function () {
      self.fit();
      fitOnNewRatio();
    }, {once: true});
  }
  fitOnNewRatio();
  window.addEventListener('resize', self.fit);
  document.addEventListener('fullscreenchange', self.fit);
})(Module.drabina);

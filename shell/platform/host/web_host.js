// The page's side of the web host (web_host.cpp), added before the program's
// own JavaScript. It keeps the player's table in IndexedDB at /zapis, draws
// the frame, fits the canvas to the page and shows the closing card.
// Module.drabina.state tells a watcher what the program does: 0 it runs,
// 1 it pauses, 2 it waits for input, 3 it has ended; firstPicture is the
// page's clock when the first frame was drawn, pictures how many were.
Module.drabina = (function () {
  var storageOk = true;
  var syncing = null;     // the storage write under way
  var syncAgain = false;  // a newer table came meanwhile
  var wakeUp = null;
  var timer = 0;
  var context = null;
  var self = {state: 0, firstPicture: 0, pictures: 0};

  function element(id) { return document.getElementById(id); }

  // Said once: the game plays on, only its results are not kept.
  function storageFailed() {
    if (!storageOk) return;
    storageOk = false;
    var note = element('bez-zapisu');
    if (note) note.hidden = false;
  }

  function sync() {
    syncing = new Promise(function (done) {
      FS.syncfs(false, function (error) {
        if (error) storageFailed();
        done();
      });
    }).then(function () {
      syncing = null;
      if (syncAgain) {
        syncAgain = false;
        sync();
      }
    });
  }

  self.storageFailed = storageFailed;

  self.store = function () {
    if (syncing) syncAgain = true;
    else sync();
  };

  self.sleep = function (ms, state, resume) {
    self.state = state;
    wakeUp = function () {
      clearTimeout(timer);
      wakeUp = null;
      self.state = 0;
      resume();
    };
    timer = setTimeout(wakeUp, ms);
  };

  // Called from input handlers, inside the program's own call: it resumes
  // once they have returned.
  self.wake = function () {
    self.state = 0;
    var resume = wakeUp;
    if (resume) Promise.resolve().then(function () { if (wakeUp === resume) resume(); });
  };

  self.draw = function (rgba, width, height) {
    var canvas = element('canvas');
    if (!context) context = canvas.getContext('2d', {alpha: false});
    context.putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
    if (self.pictures++ === 0) self.firstPicture = performance.now();
  };

  // The largest whole multiple of the frame that fits, in the screen's own pixels.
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

  self.closingCard = function () {
    var show = function () {
      element('gra').hidden = true;
      element('koniec').hidden = false;
      element('zapisane').hidden = !storageOk;
      self.state = 3;
    };
    if (syncing) syncing.then(show);
    else show();
  };

  window.addEventListener('resize', self.fit);
  document.addEventListener('fullscreenchange', self.fit);
  return self;
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/zapis');
  FS.mount(IDBFS, {}, '/zapis');
  addRunDependency('zapis');
  FS.syncfs(true, function (error) {
    if (error) Module.drabina.storageFailed();
    removeRunDependency('zapis');
  });
});

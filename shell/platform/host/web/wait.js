// The page's side of the web host (web_host.cpp), added before the
// program's own JavaScript, one job a file: wait.js, storage.js, canvas.js,
// mirror.js, page.js, in that order. This one makes Module.drabina and hands the
// program's waits to the browser: state tells a watcher what the program
// does, 0 it runs, 1 it pauses, 2 it waits for input, 3 it has ended.
Module.drabina = {state: 0};

(function (self) {
  var wakeUp = null;
  var timer = 0;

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
})(Module.drabina);

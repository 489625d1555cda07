// The program's waits handed to the browser (web_host.cpp): state tells a
// watcher what the program does, 0 it runs, 1 it pauses, 2 it waits for
// input, 3 it has ended.
//
// Defines: Module.drabina, state, sleep, wake
// Loads second, before every script that adds to Module.drabina.
Module.drabina = {state: 0};

(function (self) {
  var wakeUp = null;
  var timer = 0;

  // Without a deadline (ms Infinity) no timer runs: only input ends the wait.
  self.sleep = function (ms, state, resume) {
    self.state = state;
    wakeUp = function () {
      clearTimeout(timer);
      wakeUp = null;
      self.state = 0;
      resume();
    };
    if (ms !== Infinity) timer = setTimeout(wakeUp, ms);
  };

  // Called from input handlers, inside the program's own call: a wait for
  // input resumes once they have returned. A pause runs to its end, with
  // the input queued meanwhile.
  self.wake = function () {
    var resume = wakeUp;
    if (!resume || self.state !== 2) return;
    self.state = 0;
    Promise.resolve().then(function () { if (wakeUp === resume) resume(); });
  };
})(Module.drabina);

// The page's side of the service worker (service_worker.js), which keeps
// this build for playing offline. A new build's worker, once it keeps its
// whole set, takes over between games, never during one, and never before
// this page has all its files: this page plays on with the build it
// started with, and the next visit starts the new one. Where the browser
// has no service workers, or registering fails, the page plays online.
//
// Defines: betweenGames
// Uses: afterDrawer (drawer.js)
// Loads last, after drawer.js, whose afterDrawer it adds to as it loads.
(function (self) {
  var waiting = null;        // a new build's worker, ready
  var betweenGames = false;  // and the program has started: its files are all here

  function takeOver() {
    if (!waiting || !betweenGames) return;
    waiting.postMessage('take over');
    waiting = null;
  }

  // From the program, as its screens change (web_host.cpp).
  self.betweenGames = function (between) {
    betweenGames = between;
    takeOver();
  };

  function watch(registration) {
    function ready(worker) {
      waiting = worker;
      takeOver();
    }
    if (registration.waiting) ready(registration.waiting);
    registration.addEventListener('updatefound', function () {
      var worker = registration.installing;
      worker.addEventListener('statechange', function () {
        // The first build's worker, with none before it, takes over by itself.
        if (worker.state === 'installed' && registration.active) ready(worker);
      });
    });
  }

  // Once the drawer is all here (drawer.js): the worker fetches the whole
  // set again, which would take the network from the start and from the
  // drawer's files the intro's screens wait for; by then the browser has
  // each file, and the worker's fetches only ask whether it changed.
  self.afterDrawer.push(function () {
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('service_worker.js').then(watch, function () {});
  });
})(Module.drabina);

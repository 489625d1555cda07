// Put first into the page where the browser's driver cannot read its
// console (webkit.mjs): keeps every console line and every error the page
// does not catch in the tab's session storage, which outlives a reload,
// until the harness takes them; then runs the scripts the harness asked to
// run before the page's own.
(function () {
  var kKey = 'drabina-harness-console';
  var kept = [];  // where session storage is refused
  function keep(kind, text) {
    try {
      var lines = JSON.parse(sessionStorage.getItem(kKey) || '[]');
      lines.push([kind, text]);
      sessionStorage.setItem(kKey, JSON.stringify(lines));
    } catch {
      kept.push([kind, text]);
    }
  }
  window.drabinaHarnessTake = function () {
    var lines = kept.splice(0);
    try {
      lines = lines.concat(JSON.parse(sessionStorage.getItem(kKey) || '[]'));
      sessionStorage.removeItem(kKey);
    } catch {
      // refused: the lines kept in the page are all there are
    }
    return lines;
  };
  ['log', 'info', 'warn', 'error', 'debug'].forEach(function (level) {
    var write = console[level];
    console[level] = function () {
      keep('console', Array.prototype.map.call(arguments, String).join(' '));
      return write.apply(console, arguments);
    };
  });
  addEventListener('error', function (event) {
    if (event.target === window) keep('error', event.message);
    else keep('console', 'Failed to load resource: ' + (event.target.src || event.target.href));
  }, true);
  addEventListener('unhandledrejection', function (event) {
    var reason = event.reason;
    keep('error', 'Uncaught (in promise) ' + (reason && reason.message ? reason.message : String(reason)));
  });
  try {
    JSON.parse(sessionStorage.getItem(kKey + '-before') || '[]').forEach(function (script) { (0, eval)(script); });
  } catch (error) {
    keep('error', 'a script run before the page failed: ' + error.message);
  }
})();

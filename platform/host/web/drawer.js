// The drawer at /drabina, where the program reads its fonts, pictures and
// questions (main.cpp): the page's drabina/ folder, fetched in the order
// the program opens its files (drawer_order.txt). What the first picture
// needs is here before the program starts (index.html fetched it beside
// the code); the rest comes one file after another from the first picture
// on, while the intro pauses. A file the program looks for before it has
// come is fetched next and waited for (drawer_files.h); one that will not
// come is missing from the drawer, as on a disk without it, and the
// program says so in its own words. Once every file has come or failed,
// afterDrawer's calls run.
//
// Defines: fileDue, awaitFile, afterDrawer
// Uses: afterFirstPicture (draw.js), Module.preRun, Module.drawer
/* global FS, addRunDependency, removeRunDependency */
// Loads after storage.js and draw.js, whose preRun and afterFirstPicture
// it adds to as it loads, and before offline.js, which adds to afterDrawer.
(function (self) {
  var drawer = Module.drawer;
  var toFetch = drawer.later.slice();
  var waiting = {};  // name: the program's waits for it, for each file still to come
  var underWay = 0;
  self.afterDrawer = [];

  drawer.later.forEach(function (name) { waiting[name] = []; });

  function put(name, bytes) {
    if (!bytes) return;
    var path = '/drabina/' + name;
    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    FS.writeFile(path, bytes);
  }

  function fetchFile(name) {
    toFetch.splice(toFetch.indexOf(name), 1);
    underWay++;
    drawer.fetch(name).then(function (bytes) {
      put(name, bytes);
      var resumes = waiting[name];
      delete waiting[name];
      underWay--;
      fetchNext();
      resumes.forEach(function (resume) { resume(); });
    });
  }

  function fetchNext() {
    if (underWay > 0) return;
    if (toFetch.length > 0) {
      fetchFile(toFetch[0]);
    } else if (self.afterDrawer) {
      var then = self.afterDrawer;
      self.afterDrawer = null;
      then.forEach(function (call) { call(); });
    }
  }

  self.fileDue = function (name) { return Object.prototype.hasOwnProperty.call(waiting, name); };

  // `resume()` once the file has come or will not come.
  self.awaitFile = function (name, resume) {
    waiting[name].push(resume);
    if (toFetch.indexOf(name) >= 0) fetchFile(name);
  };

  self.afterFirstPicture.push(fetchNext);

  Module.preRun.push(function () {
    FS.mkdir('/drabina');
    addRunDependency('drawer');
    Promise.all(drawer.early).then(function (files) {
      files.forEach(function (bytes, i) { put(drawer.beforeMain[i], bytes); });
      removeRunDependency('drawer');
    });
  });
})(Module.drabina);

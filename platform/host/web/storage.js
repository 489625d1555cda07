// The player's files in the browser's storage: IndexedDB mounted at /zapis,
// the folder the program writes to (main.cpp), read back before the program
// starts and written again after the program closes a file it wrote. Where
// the browser allows no storage the page says so once, and the game plays
// on without keeping its results.
// The page's tabs share the storage, so they take turns to write: a tab
// holds a Web Lock from before the program reads its files again to save
// them until what it wrote is stored, and reads the storage back when its
// turn begins, so no tab writes over what another stored meanwhile.
//
// Defines: store, afterStoring, takeTurn, endTurn, Module.preRun
// Uses: Module.storage, #bez-zapisu
/* global FS, IDBFS, addRunDependency, removeRunDependency */
// Loads after wait.js; the runtime runs its preRun once all have loaded.
(function (self) {
  var storageOk = true;
  var syncing = null;     // the storage write under way
  var syncAgain = false;  // a newer file came meanwhile
  var endTurn = null;     // lets the next tab write

  function storageFailed() {
    if (!storageOk) return;
    storageOk = false;
    var note = document.getElementById('bez-zapisu');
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

  self.store = function () {
    if (syncing) syncAgain = true;
    else sync();
  };

  // `then(kept)` once the write under way, if any, has ended; kept tells
  // whether the storage keeps the player's files.
  self.afterStoring = function (then) {
    var report = function () { then(storageOk); };
    if (syncing) syncing.then(report);
    else report();
  };

  // `resume()` once this tab may write and the storage's files are read back.
  self.takeTurn = function (resume) {
    if (!storageOk) {
      resume();
      return;
    }
    var readBack = function () {
      self.afterStoring(function () {
        FS.syncfs(true, function (error) {
          if (error) storageFailed();
          resume();
        });
      });
    };
    if (!navigator.locks) {
      readBack();
      return;
    }
    navigator.locks.request('drabina-zapis', function () {
      readBack();
      return new Promise(function (release) { endTurn = release; });
    }).catch(function () {
      if (!endTurn) readBack();  // no lock to be had: write without one
    });
  };

  self.endTurn = function () {
    self.afterStoring(function () {
      var release = endTurn;
      endTurn = null;
      if (release) release();
    });
  };

  // Puts the files read from the storage in /zapis as IDBFS reads them back,
  // and `then(error)`.
  function restore(files, then) {
    var failed = null;
    files.forEach(function (file) {
      IDBFS.storeLocalEntry(file[0], file[1], function (error) { failed = failed || error; });
    });
    then(failed);
  }

  // The database was opened and its files read while the code compiled
  // (index.html); IDBFS takes the database over where it would have opened
  // the same itself, and reads the files itself only if they could not be.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/zapis');
    FS.mount(IDBFS, {}, '/zapis');
    addRunDependency('zapis');
    Module.storage.then(function (stored) {
      var database = stored && stored.database;
      var ours = database && database.version === IDBFS.DB_VERSION;
      if (ours) IDBFS.dbs['/zapis'] = database;
      else if (database) database.close();
      var readBack = function (error) {
        if (error) storageFailed();
        removeRunDependency('zapis');
      };
      if (ours && stored.files) restore(stored.files, readBack);
      else FS.syncfs(true, readBack);
    });
  });
})(Module.drabina);

// The player's files in the browser's storage. /zapis, the folder the
// program writes to (main.cpp), is in memory; this script keeps it in
// IndexedDB, in the database and the form emscripten's IDBFS kept it in, so
// a table stored by an earlier build reads as it was. The files are read
// back before the program starts and when each turn to write begins; what
// the program changed is stored whenever it closes a file it wrote, renames
// or removes one (web_host.cpp), and the program hears whether the storage
// kept it. The storage has a few seconds a turn: a write it refuses (no room
// left: the transaction's abort), fails or never answers is reported as not
// kept, and the turn ends all the same.
// The page's tabs share the storage, so they take turns to write: a tab
// holds a lock from before the program reads its files again to save them
// until its turn ends, and reads the storage back when its turn begins, so
// no tab writes over what another stored meanwhile. The lock is a Web Lock,
// or where the page has none (plain http from another machine) a record of
// the page's own in the database. Where the browser allows no storage the
// page says so once, and the game plays on without keeping its results.
//
// Defines: takeTurn, keep, endTurn, Module.preRun
// Uses: Module.storage, #bez-zapisu
/* global FS, addRunDependency, removeRunDependency */
// Loads after wait.js; the runtime runs its preRun once all have loaded.
(function (self) {
  var kFolder = '/zapis';
  var kStore = 'FILE_DATA';  // IDBFS's, which opens the database as index.html does
  var kLockName = 'drabina-zapis';
  var kLockRecord = 'drabina-zapis';  // no path: no file's key, and IDBFS never saw it
  var kTurnTime = 3000;   // the storage's part of a turn, in milliseconds
  var kLockWait = 4000;   // longer than another tab's turn
  var kLockLapses = 10000;  // a lock record this old is a closed tab's
  var kPageId = Math.random().toString(36).slice(2) + Date.now().toString(36);

  var database = null;  // null: no storage to keep the files in
  var stored = {};      // path → entry: the folder as the storage holds it
  var turn = null;      // {deadline, release, refused}: this tab's turn to write

  function noStorage() {
    if (database) database.close();
    database = null;
    var note = document.getElementById('bez-zapisu');
    if (note) note.hidden = false;
  }

  // The folder as it is: path → entry in the storage's form, a folder's
  // with no contents.
  function folder() {
    var entries = {};
    (function walk(path) {
      FS.readdir(path).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var inside = path + '/' + name;
        var stat = FS.stat(inside);
        if (FS.isDir(stat.mode)) {
          entries[inside] = {timestamp: stat.mtime, mode: stat.mode};
          walk(inside);
        } else if (FS.isFile(stat.mode)) {
          entries[inside] = {timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(inside)};
        }
      });
    })(kFolder);
    return entries;
  }

  function same(a, b) {
    if (!a || !b || a.mode !== b.mode || !a.contents !== !b.contents) return false;
    if (!a.contents) return true;
    if (a.contents.length !== b.contents.length) return false;
    for (var i = 0; i < a.contents.length; i++) {
      if (a.contents[i] !== b.contents[i]) return false;
    }
    return true;
  }

  // The storage's records as path → entry: the folder's, not the lock.
  function entriesOf(keys, values) {
    var entries = {};
    keys.forEach(function (key, i) {
      if (typeof key === 'string' && key.indexOf(kFolder + '/') === 0) entries[key] = values[i];
    });
    return entries;
  }

  // Makes the folder hold what the storage holds, and nothing else.
  function restore(entries) {
    var here = folder();
    Object.keys(here).sort().reverse().forEach(function (path) {
      if (entries[path] && !entries[path].contents === !here[path].contents) return;
      if (here[path].contents) FS.unlink(path);
      else FS.rmdir(path);
    });
    Object.keys(entries).sort().forEach(function (path) {
      var entry = entries[path];
      if (!entry.contents) {
        if (!FS.analyzePath(path).exists) FS.mkdir(path, entry.mode);
      } else if (!same(entry, here[path])) {
        FS.writeFile(path, entry.contents);
        FS.chmod(path, entry.mode);
      }
    });
    stored = entries;
  }

  // `then(true)` once the transaction has completed; `then(false)` once it
  // is aborted (a full storage aborts it), fails, or has not completed by
  // `deadline`, when it is aborted so that nothing of it is stored later.
  function settle(transaction, deadline, then) {
    var over = false;
    var timer = setTimeout(function () { end(false); }, Math.max(0, deadline - Date.now()));
    function end(completed) {
      if (over) return;
      over = true;
      clearTimeout(timer);
      if (!completed) {
        try {
          transaction.abort();
        } catch { /* it ended meanwhile */ }
      }
      then(completed);
    }
    transaction.oncomplete = function () { end(true); };
    transaction.onabort = function () { end(false); };
    transaction.onerror = function (event) {
      event.preventDefault();  // the abort that follows is this script's to report
      end(false);
    };
  }

  // `then(entries)` with what the storage holds, or `then(null)`.
  function read(deadline, then) {
    var keys, values, transaction;
    try {
      transaction = database.transaction(kStore, 'readonly');
      keys = transaction.objectStore(kStore).getAllKeys();
      values = transaction.objectStore(kStore).getAll();
    } catch {
      then(null);
      return;
    }
    settle(transaction, deadline, function (completed) {
      then(completed ? entriesOf(keys.result, values.result) : null);
    });
  }

  // The page's own lock, where it has no Web Locks: a record in the store,
  // taken in a transaction, which the storage runs one at a time for all
  // tabs; a record left by a tab that closed during its turn lapses.
  // `then(release)`, or `then(null)` when none is had by `giveUp`.
  function recordLock(giveUp, then) {
    var taken = false, transaction;
    try {
      transaction = database.transaction(kStore, 'readwrite');
      var store = transaction.objectStore(kStore);
      var held = store.get(kLockRecord);
      held.onsuccess = function () {
        var lock = held.result;
        if (lock && lock.page !== kPageId && lock.until > Date.now()) return;
        store.put({page: kPageId, until: Date.now() + kLockLapses}, kLockRecord);
        taken = true;
      };
    } catch {
      then(null);
      return;
    }
    settle(transaction, giveUp, function (completed) {
      if (completed && taken) then(releaseRecordLock);
      else if (completed && Date.now() < giveUp) setTimeout(function () { recordLock(giveUp, then); }, 50);
      else then(null);
    });
  }

  function releaseRecordLock() {
    try {
      var store = database.transaction(kStore, 'readwrite').objectStore(kStore);
      var held = store.get(kLockRecord);
      held.onsuccess = function () {
        if (held.result && held.result.page === kPageId) store.delete(kLockRecord);
      };
    } catch { /* it lapses */ }
  }

  // `then(release)` once this tab holds the lock, `then(null)` when it
  // could not have it within kLockWait.
  function lock(then) {
    if (!navigator.locks) {
      recordLock(Date.now() + kLockWait, then);
      return;
    }
    var giveUp = new AbortController();
    var timer = setTimeout(function () { giveUp.abort(); }, kLockWait);
    navigator.locks.request(kLockName, {signal: giveUp.signal}, function () {
      clearTimeout(timer);
      return new Promise(function (release) { then(release); });
    }).catch(function () { then(null); });
  }

  // `resume()` once this tab may write and the storage's files are read
  // back, or once the lock or the files could not be had in time: the
  // turn's writes are then refused, so that nothing stored is written over
  // from a folder that may not be the storage's. Either way the folder
  // holds what the storage holds, as far as this tab knows: what an earlier
  // turn wrote and could not keep is gone from it, as from the storage.
  self.takeTurn = function (resume) {
    if (!database) {
      turn = {refused: true};
      restore(stored);
      resume();
      return;
    }
    lock(function (release) {
      turn = {deadline: Date.now() + kTurnTime, release: release, refused: !release};
      if (turn.refused) {
        restore(stored);
        resume();
        return;
      }
      read(turn.deadline, function (entries) {
        turn.refused = !entries;
        restore(entries || stored);
        resume();
      });
    });
  };

  // Stores what the folder holds now and the storage does not, then
  // `resume(kept)`. Once a store of a turn fails, the turn's later ones are
  // refused at once.
  self.keep = function (resume) {
    if (!database || (turn && turn.refused)) {
      resume(false);
      return;
    }
    var here = folder();
    var changed = Object.keys(here).filter(function (path) { return !same(here[path], stored[path]); });
    var removed = Object.keys(stored).filter(function (path) { return !here[path]; });
    if (changed.length + removed.length === 0) {
      resume(true);
      return;
    }
    var transaction;
    try {
      transaction = database.transaction(kStore, 'readwrite');
      var store = transaction.objectStore(kStore);
      changed.forEach(function (path) { store.put(here[path], path); });
      removed.forEach(function (path) { store.delete(path); });
    } catch {
      if (transaction) transaction.abort();
      if (turn) turn.refused = true;
      resume(false);
      return;
    }
    settle(transaction, turn ? turn.deadline : Date.now() + kTurnTime, function (completed) {
      if (completed) stored = here;
      else if (turn) turn.refused = true;
      resume(completed);
    });
  };

  // The next tab may write.
  self.endTurn = function () {
    if (turn && turn.release) turn.release();
    turn = null;
  };

  // The database was opened and its records read while the code compiled
  // (index.html); here they are put in the folder before the program
  // starts, or read again where they could not be read then. Storage that
  // cannot be opened or read in time keeps nothing this visit.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(kFolder);
    addRunDependency('zapis');
    var started = false;
    function start(entries) {
      if (entries) restore(entries);
      else noStorage();
      removeRunDependency('zapis');
    }
    function opened(early) {
      if (started) {
        if (early && early.database) early.database.close();
        return;
      }
      started = true;
      clearTimeout(late);
      database = early && early.database;
      if (!database) start(null);
      else if (early.files) start(entriesOf(early.files.map(function (file) { return file[0]; }),
                                            early.files.map(function (file) { return file[1]; })));
      else read(Date.now() + kTurnTime, start);
    }
    var late = setTimeout(function () { opened(null); }, kTurnTime);
    Module.storage.then(opened);
  });
})(Module.drabina);

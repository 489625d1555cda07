// Faults of the browser's storage, made in a page of the game before they
// happen, for the tests and the measures of its saves.
// The page's writes to its storage, changed before they happen: 'hold'
// keeps each transaction that writes a file from starting until
// window.letWritesGo(), 'never' keeps it for ever, 'abort' lets its
// requests succeed and then aborts it, as a full storage does (Chromium's
// QuotaExceededError comes as the transaction's abort alone). Transactions
// that begin by reading (a lock's) go ahead.
export function meddle(tab, how) {
  return tab.page.evaluate((how) => {
    const transaction = IDBDatabase.prototype.transaction;
    const waiting = [];
    window.writesHeld = 0;
    window.letWritesGo = () => {
      IDBDatabase.prototype.transaction = transaction;
      waiting.splice(0).forEach((go) => go());
    };
    IDBDatabase.prototype.transaction = function (names, mode) {
      if (mode !== 'readwrite') return transaction.apply(this, arguments);
      const database = this, args = arguments, calls = [];
      let real = null, held = false, aborted = false;
      const forward = (name) => (event) => { if (fake[name]) fake[name](event); };
      const begin = () => {
        if (aborted) return;
        real = transaction.apply(database, args);
        for (const name of ['oncomplete', 'onabort', 'onerror']) real[name] = forward(name);
        const store = real.objectStore(names);
        let left = calls.length;
        for (const {method, values, request} of calls.splice(0)) {
          const made = store[method](...values);
          made.onsuccess = (event) => {
            request.result = made.result;
            if (request.onsuccess) request.onsuccess(event);
            // As a full storage: every request done, the commit refused.
            if (--left === 0 && how === 'abort') real.abort();
          };
          made.onerror = (event) => { if (request.onerror) request.onerror(event); };
        }
      };
      const call = (method, values) => {
        if (!held && calls.length === 0 && method === 'get') begin();
        if (real) return real.objectStore(names)[method](...values);
        if (!held) {
          held = true;
          window.writesHeld++;
          if (how === 'hold') waiting.push(begin);
          if (how === 'abort') Promise.resolve().then(begin);
        }
        const request = {onsuccess: null, onerror: null, result: undefined};
        calls.push({method, values, request});
        return request;
      };
      const store = {get: (...v) => call('get', v), put: (...v) => call('put', v), delete: (...v) => call('delete', v)};
      const fake = {
        oncomplete: null, onabort: null, onerror: null,
        objectStore: () => store,
        abort() {
          aborted = true;
          if (real) real.abort();
        },
      };
      return fake;
    };
  }, how);
}

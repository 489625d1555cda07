// The program's code, compiled while drabina.js came and ran: index.html
// began to fetch and compile it first thing (Module.code); this
// instantiates it once the program's imports are known. A server that
// gives the code under a type other than application/wasm stops the
// streaming compile: the page then says so and compiles the whole file.
//
// Defines: Module.instantiateWasm
// Uses: Module.code
/* global abort */
// Loads first: it needs none of the others, and the runtime asks for
// instantiateWasm only once they have all run.
if (Module.code) {
  Module.instantiateWasm = function (imports, receive) {
    Module.code.catch(function (reason) {
      console.warn('falling back to ArrayBuffer compilation: ' + reason);
      return fetch('drabina.wasm').then(function (response) { return response.arrayBuffer(); }).then(WebAssembly.compile);
    }).then(function (module) {
      return WebAssembly.instantiate(module, imports).then(function (instance) { receive(instance, module); });
    }).catch(abort);
    return {};
  };
}

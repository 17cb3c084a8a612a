// Starts fetching and compiling the game file as soon as the page begins to load, so that
// the browser compiles it on its own threads while the rest of the page comes in; app.js
// instantiates it. window.birdclawWasm: a promise of the compiled module, or of an Error
// whose message starts with "missing: " or "damaged: ".
(function () {
  'use strict';
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.compile !== 'function') return;
  const damaged = (e) => {
    throw new Error('damaged: the game file birdclaw.wasm is damaged (' + e.message + ')');
  };
  window.birdclawWasm = fetch('birdclaw.wasm', {credentials: 'same-origin'}).then((r) => {
    if (!r.ok) throw new Error('missing: the game file birdclaw.wasm was not found (' + r.status + ')');
    // Compiled while it downloads, where the browser can.
    if (WebAssembly.compileStreaming && r.headers.get('Content-Type') === 'application/wasm') {
      return WebAssembly.compileStreaming(r).catch(damaged);
    }
    return r.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)).catch(damaged);
  }, () => {
    throw new Error('missing: the game file birdclaw.wasm could not be fetched');
  });
  window.birdclawWasm.catch(() => {});  // app.js says what went wrong
})();

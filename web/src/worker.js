// Absentia's Web Worker: runs the engine (absentia-engine.js) away from the
// page, so that the page stays responsive during a long calculation. The
// page builds the worker from one Blob holding this file and the engine
// (a page opened from file:// cannot start a worker by URL); the engine's
// createAbsentiaEngine is defined once the whole Blob has run, so the start
// waits for the next turn of the event loop.
//
// worker -> page: {type: 'ready'} once the engine has loaded, or
//   {type: 'failed', message} if it cannot load;
// page -> worker: {type: 'run', id, args, files} (absentia-cli's command
//   line without the program's name, as separate strings; files, optional:
//   [{name, text}], the scenario files `run FILE` reads, written to the
//   engine's file system just before that command line runs);
// worker -> page: {type: 'progress', id, text} for each iteration line of a
//   sample-size search as it is found, then {type: 'done', id, status, out,
//   err}: absentia-cli's exit status and what it prints. A run the engine
//   throws on (it should not) ends with {type: 'failed', id, message}
//   instead, and the page should start a fresh worker.
//
// A calculation in progress cannot be interrupted from inside: to cancel it,
// the page terminates this worker and starts another.
'use strict';

(function () {
  let engine = null;
  // Runs asked for before the engine was ready, in the order they came.
  const waiting = [];

  function run(request) {
    const { id, args, files } = request;
    try {
      for (const file of Array.isArray(files) ? files : []) engine.writeFile(String(file.name), String(file.text));
      const result = engine.run(args, (text) => self.postMessage({ type: 'progress', id, text }));
      self.postMessage({ type: 'done', id, status: result.status, out: result.out, err: result.err });
    } catch (error) {
      self.postMessage({ type: 'failed', id, message: String(error && error.message ? error.message : error) });
    }
  }

  self.onmessage = (event) => {
    const request = event.data;
    if (!request || request.type !== 'run') return;
    if (engine) run(request);
    else waiting.push(request);
  };

  setTimeout(() => {
    let loading;
    try {
      loading = createAbsentiaEngine();
    } catch (error) {
      loading = Promise.reject(error);
    }
    loading.then(
      (loaded) => {
        engine = loaded;
        self.postMessage({ type: 'ready' });
        while (waiting.length > 0) run(waiting.shift());
      },
      (error) => {
        self.postMessage({ type: 'failed', message: 'The calculation engine could not load: ' + String(error) });
      });
  }, 0);
})();

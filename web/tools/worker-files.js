// Put between the engine and web/src/worker.js in the worker's source: the
// page's run message carries the scenario files that `run FILE` reads
// ({type: 'run', id, args, files: [{name, text}]}), and they are written to
// the engine's file system just before that command line runs. Registered
// before worker.js's own handler, so it sees each run message first.
'use strict';
(() => {
  let pendingFiles = [];
  self.addEventListener('message', (event) => {
    if (event.data && event.data.type === 'run') pendingFiles = Array.isArray(event.data.files) ? event.data.files : [];
  });
  const createEngine = createAbsentiaEngine;
  createAbsentiaEngine = async (...options) => {
    const engine = await createEngine(...options);
    const run = engine.run.bind(engine);
    engine.run = (args, onProgress) => {
      for (const file of pendingFiles) engine.writeFile(String(file.name), String(file.text));
      pendingFiles = [];
      return run(args, onProgress);
    };
    return engine;
  };
})();

// The stand-in worker, on the protocol of web/src/worker.js.
'use strict';
createAbsentiaEngine().then((engine) => {
  self.onmessage = ({ data }) => {
    if (data.type !== 'run') return;
    const { status, out, err } = engine.run(data.args, (text) => self.postMessage({ type: 'progress', id: data.id, text }));
    self.postMessage({ type: 'done', id: data.id, status, out, err });
  };
  self.postMessage({ type: 'ready' });
});

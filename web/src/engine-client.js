// The page's side of the worker: starts it from the worker's source (a Blob,
// since a page opened from file:// cannot load a worker by URL), runs one
// command line at a time and cancels by terminating it and starting afresh
// (a running WebAssembly calculation cannot be interrupted otherwise).
//
//   page → worker: {type: 'run', id, args, files}   files: [{name, text}] for run FILE
//   worker → page: {type: 'ready'} | {type: 'failed', message}
//                  {type: 'progress', id, text}* then {type: 'done', id, status, out, err}
//                  or {type: 'failed', id, message} when the engine threw
'use strict';

class AbsentiaEngineClient {
  // onState(state, message): 'loading', 'ready' or 'failed'
  constructor(workerSource, onState) {
    this.url = URL.createObjectURL(new Blob([workerSource], { type: 'text/javascript' }));
    this.onState = onState;
    this.nextId = 1;
    this.start();
  }

  start() {
    this.worker = new Worker(this.url);
    this.pending = null;  // {id, resolve, reject, onProgress}: the run the worker has
    this.active = null;   // the run going on, from its wait for the engine to its answer
    this.ready = new Promise((resolve, reject) => { this.readyResolve = resolve; this.readyReject = reject; });
    this.ready.catch(() => {});
    this.onState('loading');
    this.worker.onmessage = (event) => this.receive(event.data);
    this.worker.onerror = (event) => {
      event.preventDefault();
      this.fail(event.message || 'the worker stopped');
    };
  }

  fail(message) {
    this.onState('failed', message);
    this.readyReject(new Error(message));
    if (this.pending) this.pending.reject(new Error(message));
    this.pending = null;
    this.active = null;
  }

  receive(message) {
    if (!message || typeof message !== 'object') return;
    if (message.type === 'ready') {
      this.onState('ready');
      this.readyResolve();
    } else if (message.type === 'failed' && message.id === undefined) {
      this.fail(String(message.message));
    } else if (message.type === 'failed') {
      // A run the engine threw on: that run fails, and a fresh worker takes the next.
      if (!this.pending || message.id !== this.pending.id) return;
      const { reject } = this.pending;
      this.worker.terminate();
      this.start();
      reject(new Error(String(message.message)));
    } else if (this.pending && message.id === this.pending.id) {
      if (message.type === 'progress') {
        this.pending.onProgress?.(String(message.text));
      } else if (message.type === 'done') {
        const { resolve } = this.pending;
        this.pending = null;
        this.active = null;
        resolve({ status: message.status, out: String(message.out ?? ''), err: String(message.err ?? '') });
      }
    }
  }

  // absentia-cli's {status, out, err} for `args`; rejects with {cancelled: true} when cancelled.
  async run(args, { onProgress, files = [] } = {}) {
    if (this.active) this.cancel();
    const token = (this.active = {});
    await this.ready;
    if (this.active !== token) throw { cancelled: true };
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.pending = { id, resolve, reject, onProgress };
      this.worker.postMessage({ type: 'run', id, args, files });
    });
  }

  busy() { return Boolean(this.active); }

  cancel() {
    const pending = this.pending;
    this.worker.terminate();
    this.readyReject({ cancelled: true });  // a run still waiting for the engine ends too
    this.start();
    this.active = null;
    if (pending) pending.reject({ cancelled: true });
  }
}

// web/src/worker.js with the engine, as the page builds the worker: the two
// files as one script, run in a context of their own whose `self` stands for
// the worker's global scope, with the messages it posts recorded.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');
const os = require('node:os');
const { engineFactory, splitCommand, runNative } = require('./support.js');

const createEngine = engineFactory();
const workerSource = fs.readFileSync(path.join(__dirname, '../../../web/src/worker.js'), 'utf8');
const engineSource = fs.readFileSync(process.env.ABSENTIA_ENGINE, 'utf8');

// A worker with `engineText` as its engine: post(message) hands it a
// message, posted() resolves with the next message it posts.
function startWorker(engineText) {
  const posted = [];
  const waiting = [];
  const self = {
    postMessage(sent) {
      // Copied out of the worker's context, as a browser copies a message.
      const message = structuredClone(sent);
      if (waiting.length > 0) waiting.shift()(message);
      else posted.push(message);
    },
  };
  self.self = self;
  // No process nor require: the engine sees a worker, as in a browser.
  const context = vm.createContext(Object.assign(self, {
    importScripts() {}, location: { href: 'blob:absentia' }, atob, setTimeout, console, WebAssembly,
    TextDecoder, performance,
  }));
  vm.runInContext(`${workerSource}\n${engineText}`, context);
  return {
    post: (message) => self.onmessage({ data: message }),
    next: () => new Promise((resolve) => (posted.length > 0 ? resolve(posted.shift()) : waiting.push(resolve))),
  };
}

test('the worker answers a run with its progress lines, then what the engine returns', async () => {
  const worker = startWorker(engineSource);
  const args = splitCommand('sample-size --sens 90 --spec 95 --prev 5 --pop 400');
  // Asked before the engine has loaded: the run waits for it.
  worker.post({ type: 'run', id: 7, args });
  assert.deepStrictEqual(await worker.next(), { type: 'ready' });

  const expectedProgress = [];
  const expected = (await createEngine()).run(args, (text) => expectedProgress.push(text));
  for (const text of expectedProgress)
    assert.deepStrictEqual(await worker.next(), { type: 'progress', id: 7, text });
  assert.deepStrictEqual(await worker.next(), { type: 'done', id: 7, ...expected });

  const refusal = splitCommand('analyse --sens 90 --spec 95 --prev 5 --pop 400 --sample 500 --reactors 2');
  worker.post({ type: 'run', id: 8, args: refusal });
  assert.deepStrictEqual(await worker.next(), { type: 'done', id: 8, ...(await createEngine()).run(refusal) });
});

test('a run carries the scenario files it reads, even when it waits for the engine', async () => {
  const worker = startWorker(engineSource);
  // Two scenario files as the page reads them from disk: what --save writes.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'absentia-worker-'));
  const saved = (name, command) => {
    const file = path.join(folder, name);
    assert.strictEqual(runNative([...splitCommand(command), '--save', file]).status, 0);
    return fs.readFileSync(file, 'utf8');
  };
  const firstText = saved('first.absentia', 'sample-size --sens 90 --spec 95 --prev 5 --pop 400');
  const secondText = saved('second.absentia', 'sample-size --sens 80 --spec 99 --prev 2 --pop 900');
  // What the engine prints for each, read under the one name the worker gets.
  const engine = await createEngine();
  const runOf = (text) => {
    engine.writeFile('a.absentia', text);
    return engine.run(['run', 'a.absentia']);
  };
  const first = runOf(firstText);
  const second = runOf(secondText);
  assert.notStrictEqual(first.out, second.out);

  // Both asked before the engine has loaded: each run reads its own file.
  worker.post({ type: 'run', id: 1, args: ['run', 'a.absentia'], files: [{ name: 'a.absentia', text: firstText }] });
  worker.post({ type: 'run', id: 2, args: ['run', 'a.absentia'], files: [{ name: 'a.absentia', text: secondText }] });
  assert.deepStrictEqual(await worker.next(), { type: 'ready' });
  const answers = [];
  while (answers.length < 2) {
    const message = await worker.next();
    if (message.type === 'done') answers.push(message);
  }
  assert.deepStrictEqual(answers, [{ type: 'done', id: 1, ...first }, { type: 'done', id: 2, ...second }]);
});

test('a run the engine throws on ends in failed with its id', async () => {
  const worker = startWorker(engineSource);
  assert.deepStrictEqual(await worker.next(), { type: 'ready' });
  worker.post({ type: 'run', id: 3, args: 'sample-size' });
  const answer = await worker.next();
  assert.strictEqual(answer.type, 'failed');
  assert.strictEqual(answer.id, 3);
});

test('a worker whose engine cannot load says so', async () => {
  const worker = startWorker('');
  const answer = await worker.next();
  assert.strictEqual(answer.type, 'failed');
  assert.match(answer.message, /could not load/);
});

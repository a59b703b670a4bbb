// The engine's JavaScript API beyond the grid: the search's progress lines,
// no state kept from one run to the next, and scenario files put in the
// module's file system.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { engineFactory, splitCommand, runNative } = require('./support.js');
const { difference } = require('./compare.js');

const createEngine = engineFactory();

// The iteration lines of the list printed under its header "Iteration ...".
function printedIterationLines(out) {
  const lines = out.split('\n');
  const header = lines.findIndex((line) => line.startsWith('Iteration'));
  if (header < 0) return [];
  const list = [];
  for (const line of lines.slice(header + 1)) {
    if (!/^ *\d+ +\d+ +\d+ +\S+$/.test(line)) break;
    list.push(line);
  }
  return list;
}

// The same candidates, from the JSON form's iterations.
function jsonIterations(out) {
  return JSON.parse(out).iterations.map((i) => [i.iteration, i.n, i.cutpoint]);
}
function progressIterations(progress) {
  return progress.map((line) => line.trim().split(/ +/).slice(0, 3).map(Number));
}

test('a sample-size search reports each iteration line through onProgress, in order, as it prints it', async (t) => {
  const engine = await createEngine();
  const cases = [
    { what: 'a result', command: 'sample-size --sens 90 --spec 95 --prev 5 --pop 400', status: 0 },
    { what: 'a search stopped at the largest sample', command: 'sample-size --sens 90 --spec 95 --prev 5 --pop 400 --max-sample 100', status: 3 },
    { what: 'a binomial search above the threshold', command: 'sample-size --sens 80 --spec 99.5 --prev 2 --pop 20000', status: 0 },
    { what: 'a refusal, before any search', command: 'sample-size --sens 101 --spec 95 --prev 5 --pop 400', status: 1 },
  ];
  for (const c of cases) {
    await t.test(c.what, () => {
      const progress = [];
      const run = engine.run(splitCommand(c.command), (line) => progress.push(line));
      assert.strictEqual(run.status, c.status);
      assert.deepStrictEqual(progress, printedIterationLines(run.out));
      if (c.status === 1) assert.deepStrictEqual(progress, []);
      else assert.ok(progress.length > 0);
    });
  }
  await t.test('in JSON form the lines are those of the iterations listed', () => {
    const progress = [];
    const run = engine.run(splitCommand(cases[0].command + ' --json'), (line) => progress.push(line));
    assert.deepStrictEqual(progressIterations(progress), jsonIterations(run.out));
  });
  await t.test('a run without onProgress prints the same', () => {
    const args = splitCommand(cases[0].command);
    assert.deepStrictEqual(engine.run(args), engine.run(args, () => {}));
  });
});

test('a run after another prints what it prints alone', async (t) => {
  // Each pair: a first run that leaves options given, refused or half
  // parsed, then one that would show it if the engine kept any of it.
  const cases = [
    ['sample-size --sens 101 --spec 95 --prev 5 --pop 400', 'sample-size --sens 90 --spec 95 --prev 5 --pop 400'],
    ['sample-size --sens 90 --spec 95 --prev 5 --pop 400 --diseased 7', 'sample-size --sens 90 --spec 95 --prev 5 --pop 400'],
    ['analyse --sens 90 --spec 95 --prev 5 --pop 400 --sample 500 --reactors 2', 'analyse --sens 90 --spec 95 --prev 5 --pop 400 --sample 150 --reactors 2'],
    ['prob --pop 100 --diseased 10', 'prob --pop 100 --diseased 10 --sample 30 --reactors 5 --sens 90 --spec 95'],
    ['evaluate --sens 90 --spec 95 --prev 5 --pop 400 --sample 150 --cutpoint 7 --json', 'evaluate --sens 90 --spec 95 --prev 5 --pop 400 --sample 150 --cutpoint 7'],
    ['table --help', 'table --sens 90 --spec 95 --prev 5 --pop 400 --sample 100:160:15 --cutpoint 0:8:2'],
    ['no-such-command', 'curve --sens 90 --spec 95 --pop 400 --sample 150 --cutpoint 7 --prev 0:10:1 --csv'],
  ];
  for (const [first, second] of cases) {
    await t.test(`${second} after ${first}`, async () => {
      const alone = (await createEngine()).run(splitCommand(second));
      const engine = await createEngine();
      engine.run(splitCommand(first));
      assert.deepStrictEqual(engine.run(splitCommand(second)), alone);
    });
  }
});

test('run reads a scenario file written with writeFile as absentia-cli reads it from disk', async (t) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'absentia-engine-'));
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  const saved = path.join(folder, 'survey.absentia');
  const save = runNative(splitCommand(`sample-size --sens 90 --spec 95 --prev 5 --pop 400 --save ${saved}`));
  assert.strictEqual(save.status, 0, save.err);
  const text = fs.readFileSync(saved, 'utf8');
  const engine = await createEngine();

  for (const form of ['', '--json']) {
    await t.test(`run ${form}`, () => {
      engine.writeFile('survey.absentia', text);
      const progress = [];
      const run = engine.run(splitCommand(`run survey.absentia ${form}`), (line) => progress.push(line));
      const native = runNative(splitCommand(`run survey.absentia ${form}`), { cwd: folder });
      assert.strictEqual(difference(`run ${form}`, native, run), '');
      // The scenario's sample-size tab reports its search as the subcommand does.
      assert.ok(progress.length > 0);
      if (!form) assert.deepStrictEqual(progress, printedIterationLines(run.out));
    });
  }
  await t.test('a file that is not there is refused as absentia-cli refuses it', () => {
    const args = splitCommand('run missing.absentia');
    assert.deepStrictEqual(engine.run(args), runNative(args, { cwd: folder }));
  });
  await t.test('a file that is not a scenario is refused as absentia-cli refuses it', () => {
    engine.writeFile('notes.absentia', 'sensitivity 90\n');
    fs.writeFileSync(path.join(folder, 'notes.absentia'), 'sensitivity 90\n');
    const args = splitCommand('run notes.absentia');
    const run = engine.run(args);
    assert.strictEqual(run.status, 2);
    assert.deepStrictEqual(run, runNative(args, { cwd: folder }));
  });
});

test('run refuses arguments that are not an array of strings', async () => {
  const engine = await createEngine();
  for (const args of ['sample-size --sens 90', [1, 2], [null], undefined])
    assert.throws(() => engine.run(args), TypeError);
});

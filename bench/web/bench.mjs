// The browser edition against the native absentia-cli, in one run: the
// README's heavy exact search and a table of 100,000 designs, each run
// through the page's own worker in headless Chromium (from the request to
// the answer back in the page) and as the native program (from start to
// exit), the median of a few runs each.
//
//   node bench/web/bench.mjs [NATIVE_ABSENTIA_CLI] [RUNS]
//
// The page is web/dist/absentia.html (bash scripts/web.sh).
import { spawnSync } from 'node:child_process';
import { resolve } from 'node:path';
import { launchChromium, openPage, loadPage, missingForBrowser } from '../../web/tools/chromium.mjs';

const cli = resolve(process.argv[2] ?? 'build/absentia-cli/absentia-cli');
const runs = Number(process.argv[3] ?? 3);
const cases = [
  { name: 'search, N 9999, Se 70, Sp 80, prev 4 %, exact, max 10000',
    args: ['sample-size', '--sens', '70', '--spec', '80', '--prev', '4', '--pop', '9999', '--max-sample', '10000'] },
  { name: 'table, N 9999, n 9000..9999, c 0..99 (100000 designs), exact',
    args: ['table', '--sens', '90', '--spec', '95', '--prev', '5', '--pop', '9999', '--sample', '9000:9999', '--cutpoint', '0:99'] },
];

const missing = missingForBrowser();
if (missing) {
  console.error(missing);
  process.exit(1);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function nativeMs(args) {
  const started = process.hrtime.bigint();
  const run = spawnSync(cli, args, { encoding: 'utf8', maxBuffer: 1 << 30 });
  const ms = Number(process.hrtime.bigint() - started) / 1e6;
  if (run.status !== 0) throw new Error(`${cli} ${args.join(' ')}: status ${run.status}`);
  return { ms, out: run.stdout };
}

const browser = await launchChromium();
const page = await openPage(browser);
await loadPage(page);
// A worker of the page's own, started as the page starts it.
await page.evaluate(async () => {
  window.benchClient = new AbsentiaEngineClient(AbsentiaWorkerSource, () => {});
  await window.benchClient.ready;
});

console.log(`median of ${runs} runs; wall-clock milliseconds`);
console.log('| Case | Native | Browser (worker) | Ratio |');
console.log('|---|---|---|---|');
for (const { name, args } of cases) {
  const native = [], web = [];
  let same = true;
  for (let i = 0; i < runs; ++i) {
    const n = nativeMs(args);
    native.push(n.ms);
    const w = await page.evaluate(async (args) => {
      const started = performance.now();
      const { status, out } = await window.benchClient.run(args);
      return { ms: performance.now() - started, status, out };
    }, args);
    if (w.status !== 0) throw new Error(`the page: ${args.join(' ')}: status ${w.status}`);
    web.push(w.ms);
    same &&= w.out === n.out;
  }
  const [a, b] = [median(native), median(web)];
  console.log(`| ${name} | ${a.toFixed(0)} ms | ${b.toFixed(0)} ms | ${(b / a).toFixed(1)}× |${same ? '' : ' (outputs differ!)'}`);
}
if (page.refusedRequests.length) console.log(`requests refused: ${page.refusedRequests.join(', ')}`);
await browser.close();

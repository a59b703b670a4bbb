// The page in headless Chromium, opened from file://, against the native
// absentia-cli run by this test on the same command lines:
//
//   node tests/web/browser/page.test.mjs NATIVE_ABSENTIA_CLI [PAGE]
//
// Exits 77 (skipped) when the page, Chromium or puppeteer-core is missing.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launchChromium, openPage, loadPage, missingForBrowser, pagePath } from '../../../web/tools/chromium.mjs';

const cli = process.argv[2] && resolve(process.argv[2]);
const page_ = resolve(process.argv[3] ?? pagePath);
const missing = !cli ? 'usage: page.test.mjs NATIVE_ABSENTIA_CLI [PAGE]' : missingForBrowser(page_);
if (missing) {
  console.log(`SKIPPED: ${missing}`);
  process.exit(77);
}

function native(args, cwd) {
  const run = spawnSync(cli, args, { encoding: 'utf8', cwd });
  return { status: run.status, out: run.stdout, err: run.stderr };
}

// JSON and CSV carry full doubles, which the portable extended type may
// round differently in their last bits: numbers within 1e-12 relative, all
// else identical. Text output (6 decimals and fewer) must match exactly.
function sameFigures(actual, expected, output) {
  if (output === 'text') return assert.equal(actual, expected);
  const numbers = /-?\d+(?:\.\d+)?(?:e[-+]?\d+)?/gi;
  assert.equal(actual.replace(numbers, '#'), expected.replace(numbers, '#'), 'the same text around the numbers');
  const a = actual.match(numbers) ?? [], e = expected.match(numbers) ?? [];
  a.forEach((value, i) => {
    const x = Number(value), y = Number(e[i]);
    assert.ok(Math.abs(x - y) <= 1e-12 * Math.max(Math.abs(x), Math.abs(y)), `${value} against ${e[i]}`);
  });
}

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => { await browser?.close(); });

async function freshPage(fragment = '') {
  const page = await openPage(browser);
  await loadPage(page, fragment, page_);
  return page;
}

function finishedCount(page) {
  return page.evaluate(() => Number(document.body.dataset.finished ?? 0));
}

async function waitFinished(page, before) {
  await page.waitForFunction((n) => Number(document.body.dataset.finished ?? 0) > n, { timeout: 120000 }, before);
  return page.evaluate(() => document.body.dataset.state);
}

// Sets the form of args[0] to exactly the options of `args` (every other
// field emptied, or the first choice of a list) and the output flag in it.
async function fillForm(page, args) {
  await page.select('#command', args[0]);
  await page.evaluate((args) => {
    const form = document.getElementById(`form-${args[0]}`);
    for (const input of form.querySelectorAll('input[type=text]')) input.value = '';
    for (const select of form.querySelectorAll('select')) select.selectedIndex = 0;
    const output = args.includes('--json') ? 'json' : args.includes('--csv') ? 'csv' : 'text';
    form.querySelector(`input[value=${output}]`).checked = true;
  }, args);
  for (let i = 1; i < args.length; ++i) {
    if (args[i] === '--csv' || args[i] === '--json') continue;
    const id = `${args[0]}${args[i]}`;
    const kind = await page.$eval(`[id="${id}"]`, (e) => e.tagName);
    if (kind === 'SELECT') await page.select(`[id="${id}"]`, args[i + 1]);
    else await page.type(`[id="${id}"]`, args[i + 1]);
    ++i;
  }
}

async function calculate(page) {
  const before = await finishedCount(page);
  await page.click(`form:not([hidden]) button[type=submit]`);
  return waitFinished(page, before);
}

const shown = (page) => page.$eval('#output', (e) => e.textContent);

function assertNoRequest(page) {
  assert.deepEqual(page.refusedRequests, [], 'requests outside the page');
  assert.deepEqual(page.errors, [], 'errors in the page');
}

// Each subcommand's form filled and calculated, beside absentia-cli on the same command line.
const formCases = [
  { args: ['sample-size', '--sens', '90', '--spec', '95', '--prev', '5', '--pop', '100000'] },
  { args: ['sample-size', '--sens', '95', '--spec', '99', '--prev', '2', '--pop', '400', '--formula', 'approx', '--alpha', '0.01'] },
  { args: ['analyse', '--sens', '90', '--spec', '95', '--prev', '5', '--pop', '100000', '--sample', '398', '--reactors', '27', '--json'] },
  { args: ['prob', '--pop', '400', '--diseased', '20', '--sample', '100', '--reactors', '10', '--sens', '90', '--spec', '95'] },
  { args: ['evaluate', '--sens', '90', '--spec', '95', '--prev', '5', '--pop', '100000', '--sample', '250', '--cutpoint', '17', '--csv'] },
  { args: ['table', '--sens', '90', '--spec', '95', '--prev', '5', '--pop', '1000', '--sample', '100:200:20', '--cutpoint', '5:8'] },
  { args: ['curve', '--sens', '90', '--spec', '95', '--pop', '500', '--sample', '333', '--cutpoint', '23', '--prev', '0:10:1'], plotPoints: 11 },
  { args: ['confidence', '--sens', '90', '--spec', '95', '--prev', '5', '--pop', '100000', '--sample', '398', '--cutpoint', '27', '--intro', '0.05', '--periods', '5'], plotPoints: 5 },
  { args: ['confidence', '--sens', '90', '--spec', '95', '--prev', '5', '--pop', '100000', '--sample', '398', '--reactors', '30', '--json'], plotPoints: 1 },
  { args: ['region', '--sens', '90', '--spec', '99', '--herds', '40:50,200:300', '--within-prev', '20', '--herd-prev', '5', '--herd-beta', '0.01'] },
  { args: ['pooled', '--pool-sens', '90', '--pool-spec', '99', '--prev', '2', '--pop', '5000', '--pool-size', '5', '--max-pool-size', '10'] },
  { args: ['pooled', '--pool-sens', '90', '--pool-spec', '100', '--prev', '1', '--pool-size', '5', '--pools', '70', '--cutpoint', '0', '--csv'] },
  { args: ['risk', '--sens', '90', '--spec', '99', '--prev', '2', '--groups', '5:10:50,1:90:50', '--group-sizes', '100,900'] },
];

test('each form gives what absentia-cli prints for its command line', async () => {
  const page = await freshPage();
  for (const { args, plotPoints } of formCases) {
    await fillForm(page, args);
    const state = await calculate(page);
    const expected = native(args);
    assert.equal(expected.status, 0, args.join(' '));
    assert.equal(state, 'result', args.join(' '));
    const output = args.includes('--json') ? 'json' : args.includes('--csv') ? 'csv' : 'text';
    sameFigures(await shown(page), expected.out, output);
    const commandLine = await page.$eval('#command-line', (e) => e.textContent);
    assert.deepEqual(commandLine.split(' ').slice(1).sort(), [...args].sort(), 'the command line the form made');
    if (plotPoints) {
      const dots = await page.$$eval('#plot-svg svg circle', (c) => c.length);
      assert.equal(dots, plotPoints, `plotted points of ${args.join(' ')}`);
    }
  }
  assertNoRequest(page);
  await page.close();
});

test('a scenario file opened from disk runs as absentia-cli run runs it', async () => {
  const dir = mkdtempSync(join(tmpdir(), 'absentia-run-'));
  const saved = native(['analyse', '--sens', '90', '--spec', '95', '--prev', '5', '--pop', '100000',
                        '--sample', '398', '--reactors', '27', '--save', 'survey.absentia'], dir);
  assert.equal(saved.status, 0);
  const page = await freshPage();
  await page.select('#command', 'run');
  const input = await page.$('[id="run-file"]');
  await input.uploadFile(join(dir, 'survey.absentia'));
  await page.waitForFunction(() => document.getElementById('run-file').dataset.fileName === 'survey.absentia');
  assert.equal(await calculate(page), 'result');
  assert.equal(await shown(page), native(['run', 'survey.absentia'], dir).out);
  assertNoRequest(page);
  await page.close();
});

// A refusal is shown at the field it concerns, in the CLI's words; one that
// names no field above the form.
const refusalCases = [
  { args: ['sample-size', '--sens', '0', '--spec', '95', '--prev', '5', '--pop', '400'], field: 'sample-size--sens' },
  { args: ['sample-size', '--sens', '90', '--spec', '95', '--prev', '5', '--pop', '99999999999'], field: 'sample-size--pop', usage: true },
  { args: ['sample-size', '--sens', '90', '--spec', '95', '--prev', '5', '--pop', '400', '--alpha', '2'], field: 'sample-size--alpha' },
  { args: ['analyse', '--sens', '90', '--spec', '95', '--prev', '5', '--pop', '100', '--sample', '20', '--reactors', '30'], field: 'analyse--reactors' },
  { args: ['confidence', '--sens', '90', '--spec', '95', '--prev', '5', '--pop', '1000', '--sample', '100', '--cutpoint', '5', '--prior', '1'], field: 'confidence--prior' },
  { args: ['region', '--sens', '90', '--spec', '99', '--herds', '40:5', '--within-prev', '200', '--herd-prev', '5'], field: 'region--within-prev' },
  { args: ['region', '--sens', '90', '--spec', '99', '--herds', 'x', '--within-prev', '20', '--herd-prev', '5'], field: 'region--herds', usage: true },
  { args: ['risk', '--sens', '90', '--spec', '99', '--prev', '2', '--groups', '5:10:50,1:90:60'], field: 'risk--groups' },
  { args: ['table', '--sens', '90', '--spec', '95', '--prev', '5', '--pop', '1000', '--sample', '1:1000', '--cutpoint', '0:1000'], field: null },
];

test('a refusal is shown beside its field in the words of absentia-cli', async () => {
  const page = await freshPage();
  for (const { args, field, usage } of refusalCases) {
    await fillForm(page, args);
    assert.equal(await calculate(page), 'refused', args.join(' '));
    const expected = native(args);
    const text = usage ? expected.err.split('\n')[0] : expected.err.replace(/\n+$/, '');
    const place = await page.evaluate((field) => {
      const visible = [...document.querySelectorAll('.field-error')].filter((e) => !e.hidden).map((e) => e.id);
      const input = field && document.getElementById(field);
      return {
        visible, above: document.getElementById('form-error').hidden ? null : document.getElementById('form-error').textContent,
        text: field ? document.getElementById(field + '-error').textContent : null,
        invalid: input?.getAttribute('aria-invalid') ?? null,
        describedBy: input?.getAttribute('aria-describedby') ?? '',
        // Nothing of a result to copy or download, nor a calculation still shown as running.
        shown: ['actions', 'plot', 'progress'].filter((id) => getComputedStyle(document.getElementById(id)).display !== 'none'),
      };
    }, field);
    assert.deepEqual(place.shown, [], args.join(' '));
    if (field) {
      assert.deepEqual(place.visible, [field + '-error'], args.join(' '));
      assert.equal(place.text, text);
      assert.equal(place.invalid, 'true');
      assert.ok(place.describedBy.split(' ').includes(field + '-error'));
      assert.equal(place.above, null);
    } else {
      assert.deepEqual(place.visible, []);
      assert.equal(place.above, text);
    }
  }
  assertNoRequest(page);
  await page.close();
});

// The dearest table the limits accept (about 15 s natively), started from
// its form; returns the count of calculations finished before it.
async function startLongCalculation(page) {
  await fillForm(page, ['table', '--sens', '90', '--spec', '95', '--prev', '5', '--pop', '9999',
                        '--sample', '9000:9999', '--cutpoint', '0:99', '--formula', 'approx']);
  const before = await finishedCount(page);
  await page.click('form:not([hidden]) button[type=submit]');
  await page.waitForFunction(() => document.body.dataset.state === 'calculating');
  return before;
}

test('typing during a long calculation stays responsive, and Cancel stops it', async () => {
  const page = await freshPage();
  const before = await startLongCalculation(page);
  await new Promise((resolve) => setTimeout(resolve, 300));  // the worker is computing
  await page.evaluate(() => {
    window.keyDelays = [];
    document.getElementById('table--alpha').addEventListener('keydown', (event) => {
      window.keyDelays.push({ delay: performance.now() - event.timeStamp, busy: document.body.dataset.state === 'calculating' });
    });
  });
  await page.focus('[id="table--alpha"]');
  const sent = performance.now();
  await page.keyboard.type('0.0123456789', { delay: 20 });
  const typing = performance.now() - sent;
  const delays = await page.evaluate(() => window.keyDelays);
  assert.equal(delays.length, 12);
  assert.ok(delays.every((d) => d.busy), 'the calculation ran all the while');
  const worst = Math.max(...delays.map((d) => d.delay));
  console.log(`key events handled within ${worst.toFixed(1)} ms of their creation; 12 keys typed in ${typing.toFixed(0)} ms`);
  // A page frozen by the calculation would hold every key until it ends
  // (busy false above); the bound is loose, for a loaded test machine.
  assert.ok(worst < 1000, `a key waited ${worst} ms`);
  assert.equal(await page.$eval('[id="table--alpha"]', (e) => e.value), '0.0123456789');
  assert.ok(await page.$eval('#progress', (e) => !e.hidden));

  await page.click('#cancel');
  assert.equal(await waitFinished(page, before), 'cancelled');
  assert.equal(await page.$eval('#announce', (e) => e.textContent), 'Calculation cancelled.');
  // The fresh worker calculates.
  await fillForm(page, ['prob', '--pop', '400', '--diseased', '20', '--sample', '100', '--reactors', '10', '--sens', '90', '--spec', '95']);
  assert.equal(await calculate(page), 'result');
  assertNoRequest(page);
  await page.close();
});

test('a newer calculation replaces a running one', async () => {
  const page = await freshPage();
  await startLongCalculation(page);
  const args = ['evaluate', '--sens', '90', '--spec', '95', '--prev', '5', '--pop', '100000', '--sample', '250', '--cutpoint', '17'];
  await fillForm(page, args);
  assert.equal(await calculate(page), 'result');
  assert.equal(await shown(page), native(args).out);
  await page.close();
});

test('a link reopens its calculation, and Back steps to the one before', async () => {
  const first = ['sample-size', '--sens', '90', '--spec', '95', '--prev', '5', '--pop', '400'];
  const link = '#' + encodeURIComponent(first.join(' '));
  assert.equal(link, '#sample-size%20--sens%2090%20--spec%2095%20--prev%205%20--pop%20400');
  const page = await openPage(browser);
  const before = 0;
  await loadPage(page, link, page_);
  assert.equal(await waitFinished(page, before), 'result');
  assert.equal(await shown(page), native(first).out);
  assert.equal(await page.$eval('[id="sample-size--pop"]', (e) => e.value), '400');

  const second = ['evaluate', '--sens', '90', '--spec', '95', '--prev', '5', '--pop', '400', '--sample', '100', '--cutpoint', '7'];
  await fillForm(page, second);
  assert.equal(await calculate(page), 'result');
  assert.equal(await page.evaluate(() => location.hash), '#' + encodeURIComponent(second.join(' ')));

  let count = await finishedCount(page);
  await page.goBack();
  assert.equal(await waitFinished(page, count), 'result');
  assert.equal(await page.$eval('#command', (e) => e.value), 'sample-size');
  assert.equal(await shown(page), native(first).out);

  count = await finishedCount(page);
  await page.goForward();
  assert.equal(await waitFinished(page, count), 'result');
  assert.equal(await page.$eval('#command', (e) => e.value), 'evaluate');
  assert.equal(await shown(page), native(second).out);
  assertNoRequest(page);
  await page.close();
});

// Hostile addresses: refused where they name a field, above the form
// otherwise; nothing in them runs as code, opens a dialog, adds an element
// or makes a request.
const hostileCases = [
  { fragment: '#sample-size%20--sens%2090%ZZ', field: null, runs: false },
  { fragment: '#sample-size%20--sens%20%E0%A4%A', field: null, runs: false },
  { fragment: '#' + encodeURIComponent('sample-size --sens 90 --spec 95 --prev 5 --pop 400 --bogus 3'), field: null, runs: true },
  { fragment: '#' + encodeURIComponent('sample-size --sens 90 --spec 95 --prev 5 --pop 1e999999999999'), field: 'sample-size--pop', runs: true },
  { fragment: '#' + encodeURIComponent('sample-size --sens "<img src=x onerror=window.hacked=1;fetch(\'http://example.invalid/\')>" --spec 95 --prev 5 --pop 400'),
    field: 'sample-size--sens', runs: true },
  { fragment: '#' + encodeURIComponent('javascript:window.hacked=1'), field: null, runs: false },
  { fragment: '#' + encodeURIComponent('<script>window.hacked=1</script> --sens 90'), field: null, runs: false },
  { fragment: '#' + encodeURIComponent('curve --sens 90 --spec 95 --pop 500 --sample 333 --cutpoint 23 --prev 0:10 --formula "<b>x</b>"'),
    field: 'curve--formula', runs: true },
];

test('a hostile address is refused and runs nothing', async () => {
  for (const { fragment, field, runs } of hostileCases) {
    const page = await openPage(browser);
    await loadPage(page, fragment, page_);
    assert.equal(await waitFinished(page, 0), 'refused', fragment);
    const seen = await page.evaluate(() => ({
      hacked: window.hacked ?? null,
      images: document.querySelectorAll('img').length,
      bold: document.querySelectorAll('b').length,
      above: document.getElementById('form-error').hidden ? null : document.getElementById('form-error').textContent,
      errors: [...document.querySelectorAll('.field-error')].filter((e) => !e.hidden).map((e) => e.id),
      commandLine: document.getElementById('command-line').textContent,
    }));
    assert.equal(seen.hacked, null, fragment);
    assert.equal(seen.images, 0);
    assert.equal(seen.bold, 0);
    assert.deepEqual(page.dialogs, []);
    assertNoRequest(page);
    if (field) assert.deepEqual(seen.errors, [field + '-error'], fragment);
    else {
      assert.deepEqual(seen.errors, [], fragment);
      assert.ok(seen.above, fragment);
    }
    assert.equal(seen.commandLine !== '', runs, `whether ${fragment} went to absentia-cli`);
    await page.close();
  }
});

// The downloads: CSV as absentia-cli --csv writes it, the plot as SVG and PNG.
async function downloadsTo(page) {
  const dir = mkdtempSync(join(tmpdir(), 'absentia-downloads-'));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir });
  return dir;
}

async function downloaded(dir, name) {
  const path = join(dir, name);
  for (let i = 0; i < 200; ++i) {
    try { return readFileSync(path); } catch (error) { await new Promise((r) => setTimeout(r, 50)); }
  }
  throw new Error(`${name} was not downloaded`);
}

test('tables download as absentia-cli --csv writes them, plots as SVG and PNG', async () => {
  const page = await freshPage();
  const dir = await downloadsTo(page);
  const args = ['confidence', '--sens', '90', '--spec', '95', '--prev', '5', '--pop', '100000', '--sample', '398',
                '--cutpoint', '27', '--intro', '0.05', '--periods', '5'];
  await fillForm(page, args);
  assert.equal(await calculate(page), 'result');
  await page.click('#download-csv');
  sameFigures((await downloaded(dir, 'absentia-confidence.csv')).toString(), native([...args, '--csv']).out, 'csv');
  await page.click('#download-svg');
  const svg = (await downloaded(dir, 'absentia-confidence.svg')).toString();
  assert.match(svg, /^<\?xml[^>]*>\n<svg [^>]*xmlns="http:\/\/www.w3.org\/2000\/svg"/);
  assert.equal((svg.match(/<circle /g) ?? []).length, 5);
  await page.click('#download-png');
  const png = await downloaded(dir, 'absentia-confidence.png');
  assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  assert.equal(png.readUInt32BE(16), 2 * Number(svg.match(/<svg [^>]*width="(\d+)"/)[1]), 'the PNG at twice the plot\'s width');
  assertNoRequest(page);
  await page.close();
});

test('the page works from the keyboard, its focus in sight', async () => {
  const page = await freshPage();
  const focused = () => page.evaluate(() => ({
    id: document.activeElement.id || document.activeElement.className,
    outline: getComputedStyle(document.activeElement).outlineStyle,
  }));
  await page.keyboard.press('Tab');
  assert.equal((await focused()).id, 'skip');
  await page.keyboard.press('Tab');
  assert.deepEqual(await focused(), { id: 'command', outline: 'solid' });
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.$eval('#command', (e) => e.value), 'analyse');
  await page.keyboard.press('Tab');
  assert.deepEqual(await focused(), { id: 'analyse--sens', outline: 'solid' });
  const before = await finishedCount(page);
  await page.keyboard.press('Enter');
  assert.equal(await waitFinished(page, before), 'result');
  assert.equal(await shown(page), native(['analyse', '--sens', '90', '--spec', '95', '--prev', '5', '--pop', '100000',
                                          '--sample', '398', '--reactors', '27']).out);
  await page.close();
});

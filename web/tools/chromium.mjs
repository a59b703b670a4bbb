// Debian's Chromium driven by puppeteer-core, for the browser tests and the
// benchmark: started headless with a fresh profile and without the
// background services that would try the network, every request of a page
// recorded and any but the page's own file and blob:/data: URLs refused.
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const webDir = join(dirname(fileURLToPath(import.meta.url)), '..');
export const pagePath = join(webDir, 'dist', 'absentia.html');
export const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';

// What is missing to run a browser against the page, or null.
export function missingForBrowser(page = pagePath) {
  if (!existsSync(page)) return `${page} is missing: build it with bash scripts/web.sh`;
  if (!existsSync(chromiumPath)) return `${chromiumPath} is missing: install chromium (scripts/setup.sh)`;
  if (!existsSync(join(webDir, 'node_modules', 'puppeteer-core')))
    return 'web/node_modules lacks puppeteer-core: run bash web/build-page.sh (npm ci)';
  return null;
}

export async function launchChromium() {
  const require = createRequire(join(webDir, 'package.json'));
  const puppeteer = require('puppeteer-core');
  const profile = mkdtempSync(join(tmpdir(), 'absentia-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           `--user-data-dir=${profile}`],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page whose requests are recorded in page.requests and whose requests
// outside the allowed ones are aborted and listed in page.refusedRequests.
export async function openPage(browser, { width = 1280, height = 900 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  page.requests = [];
  page.refusedRequests = [];
  page.dialogs = [];
  page.errors = [];
  page.on('dialog', async (dialog) => {
    page.dialogs.push(dialog.message());
    await dialog.dismiss();
  });
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const url = request.url();
    page.requests.push(url);
    const allowed = url.startsWith('blob:') || url.startsWith('data:') ||
      (url.startsWith('file://') && url.split('#')[0] === page.allowedFile);
    if (allowed) request.continue();
    else {
      page.refusedRequests.push(url);
      request.abort();
    }
  });
  return page;
}

// Opens the page from file:// with `fragment` (e.g. '#sample-size%20...')
// and waits until its engine has loaded.
export async function loadPage(page, fragment = '', file = pagePath) {
  page.allowedFile = pathToFileURL(file).href;
  await page.goto(page.allowedFile + fragment);
  await page.waitForFunction(
    () => /ready|could not start/.test(document.getElementById('engine-status')?.textContent ?? ''),
    { timeout: 60000 });
}

// The README's pictures of the page: a few calculations opened by their
// link, at a desktop's width (1280 px) and a phone's (375 px).
//
//   node tests/web/browser/screenshots.mjs [DIR [PAGE]]   (doc/, web/dist/absentia.html)
import { join, resolve } from 'node:path';
import { launchChromium, openPage, loadPage, missingForBrowser, pagePath } from '../../../web/tools/chromium.mjs';

const dir = resolve(process.argv[2] ?? 'doc');
const file = resolve(process.argv[3] ?? pagePath);
const missing = missingForBrowser(file);
if (missing) {
  console.error(missing);
  process.exit(1);
}

const link = (line) => '#' + encodeURIComponent(line);
const shots = [
  { name: 'web-sample-size.png', width: 1280, line: 'sample-size --sens 90 --spec 95 --prev 5 --pop 100000' },
  { name: 'web-curve.png', width: 1280, line: 'curve --sens 90 --spec 95 --pop 400 --sample 333 --cutpoint 23 --prev 0:15:0.25' },
  { name: 'web-refusal.png', width: 1280, line: 'sample-size --sens 0 --spec 95 --prev 5 --pop 400' },
  { name: 'web-phone-confidence.png', width: 375, line: 'confidence --sens 90 --spec 95 --prev 5 --pop 100000 --sample 398 --cutpoint 27 --intro 0.05 --periods 10' },
  { name: 'web-phone-sample-size.png', width: 375, line: 'sample-size --sens 90 --spec 95 --prev 5 --pop 400' },
];

const browser = await launchChromium();
for (const { name, width, line } of shots) {
  const page = await openPage(browser, { width, height: width > 600 ? 900 : 800 });
  await loadPage(page, link(line), file);
  await page.waitForFunction(() => Number(document.body.dataset.finished ?? 0) > 0, { timeout: 120000 });
  await page.screenshot({ path: join(dir, name), fullPage: true });
  console.log(`${join(dir, name)}${page.refusedRequests.length ? ' (requests refused!)' : ''}`);
  await page.close();
}
await browser.close();

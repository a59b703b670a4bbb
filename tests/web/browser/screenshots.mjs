// The README's pictures of the page: a few calculations opened by their
// link, at a desktop's width (1280 px) and a phone's (375 px).
//
//   node tests/web/browser/screenshots.mjs [DIR]   (DIR defaults to doc/)
import { join, resolve } from 'node:path';
import { launchChromium, openPage, loadPage, missingForBrowser } from '../../../web/tools/chromium.mjs';

const dir = resolve(process.argv[2] ?? 'doc');
const missing = missingForBrowser();
if (missing) {
  console.error(missing);
  process.exit(1);
}

const link = (line) => '#' + encodeURIComponent(line);
const shots = [
  { file: 'web-sample-size.png', width: 1280, line: 'sample-size --sens 90 --spec 95 --prev 5 --pop 100000' },
  { file: 'web-curve.png', width: 1280, line: 'curve --sens 90 --spec 95 --pop 400 --sample 333 --cutpoint 23 --prev 0:15:0.25' },
  { file: 'web-refusal.png', width: 1280, line: 'sample-size --sens 0 --spec 95 --prev 5 --pop 400' },
  { file: 'web-phone-confidence.png', width: 375, line: 'confidence --sens 90 --spec 95 --prev 5 --pop 100000 --sample 398 --cutpoint 27 --intro 0.05 --periods 10' },
  { file: 'web-phone-sample-size.png', width: 375, line: 'sample-size --sens 90 --spec 95 --prev 5 --pop 400' },
];

const browser = await launchChromium();
for (const { file, width, line } of shots) {
  const page = await openPage(browser, { width, height: width > 600 ? 900 : 800 });
  await loadPage(page, link(line));
  await page.waitForFunction(() => Number(document.body.dataset.finished ?? 0) > 0, { timeout: 120000 });
  await page.screenshot({ path: join(dir, file), fullPage: true });
  console.log(`${join(dir, file)}${page.refusedRequests.length ? ' (requests refused!)' : ''}`);
  await page.close();
}
await browser.close();

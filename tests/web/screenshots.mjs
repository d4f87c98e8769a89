// Screenshots of the served page with the drive running: a 1280x800 desktop
// window and a 768x1024 tablet with touch.
//   node tests/web/screenshots.mjs OUTDIR   (QD720_WEB_URL: the served site)
import fs from 'node:fs';
import path from 'node:path';
import {
  click, delay, keys, launch, openSimulator, powerOn, setLocalReference, waitForDisplay,
} from './harness.mjs';

const out = process.argv[2] ?? 'build/web-shots';
const url = process.env.QD720_WEB_URL;
if (!url) throw new Error('QD720_WEB_URL is not set (scripts/web-test --shots sets it)');
fs.mkdirSync(out, { recursive: true });

const views = [
  { file: 'desktop-1280x800.png', viewport: { width: 1280, height: 800 } },
  { file: 'tablet-768x1024.png', viewport: { width: 768, height: 1024, hasTouch: true, isMobile: true } },
];

const browser = await launch();
try {
  for (const { file, viewport } of views) {
    const page = await openSimulator(browser, url, { viewport });
    try {
      await powerOn(page);
      await setLocalReference(page, 4);
      await keys(page, 'UpKey', 'UpKey');
      await click(page, 'RunKey');
      // Up to speed (C1-01 10 s for 60 Hz: 40 Hz in under 7 s), the fan turning.
      await waitForDisplay(page, ' 40.00', 12000);
      await delay(300);
      await page.screenshot({ path: path.join(out, file) });
      if (page.problems.length) console.log(`${file}: ${page.problems.join('; ')}`);
      console.log(path.join(out, file));
    } finally {
      await page.closeAll();
    }
  }
} finally {
  await browser.close();
}

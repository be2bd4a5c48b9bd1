// The page's screenshots for docs/ and the README: on a desktop (1280x800) and on a phone
// (390x844 CSS pixels, three device pixels each), in Korean and in English, and on the phone in
// Korean in the dark theme too, on a fixed day (2027-02-09, the substitute holiday after
// Seollal) with Seollal itself selected, served from the built site by chromium.
//   node tools/site_screenshots.mjs [BUILD]     (BUILD/web/site, by default build/web/site)
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch, serve, openPage, openMonth } from '../web/site-test/harness.mjs';

const build = process.argv[2] ?? 'build';
const docs = fileURLToPath(new URL('../docs/', import.meta.url));
const clock = new Date('2027-02-09T10:00:00+09:00');
const desktop = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 };
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const shots = [
  { file: 'site-desktop.png', lang: 'ko', ...desktop },
  { file: 'site-desktop-en.png', lang: 'en', ...desktop },
  { file: 'site-phone.png', lang: 'ko', ...phone },
  { file: 'site-phone-en.png', lang: 'en', ...phone },
  { file: 'site-phone-dark.png', lang: 'ko', colorScheme: 'dark', ...phone },
];

const browser = await launch();
const site = await serve(join(build, 'web', 'site'));
let status = 0;
try {
  for (const { file, lang, ...device } of shots) {
    const { context, page, problems } = await openPage(browser, { clock, locale: 'ko-KR', ...device });
    await openMonth(page, site.url(`?date=2027-02-07&lang=${lang}`));
    await page.waitForSelector('#calendar [data-solar="2027-02-07"][aria-selected="true"]');
    await page.evaluate(() => document.fonts.ready);
    await page.screenshot({ path: join(docs, file), animations: 'disabled', caret: 'hide' });
    if (problems.length > 0) {
      console.error(`${file}: ${problems.join('\n')}`);
      status = 1;
    }
    console.log(`${join(docs, file)}: ${device.viewport.width}x${device.viewport.height} CSS pixels, ${lang}` +
                `${device.colorScheme ? `, ${device.colorScheme}` : ''}`);
    await context.close();
  }
} finally {
  await browser.close();
  await site.close();
}
process.exit(status);

// The page's time from navigation to the month shown, in headless chromium: 21 fresh loads, each
// in a new browser context (nothing cached), from a local server. The month is shown when the
// page sets data-ready on <html>; the time is performance.now() at that moment, which counts from
// the navigation's start. Printed: the median and the maximum, with the navigation's own marks
// and the first paint with content (the page's frame, painted before its month is ready).
//   node bench/site_bench.mjs [BUILD]      (BUILD/web/site, by default build/web/site)
import { join } from 'node:path';
import { launch, serve } from '../web/site-test/harness.mjs';

const build = process.argv[2] ?? 'build';
const loads = 21;
const browser = await launch();
const site = await serve(join(build, 'web', 'site'));
const runs = [];
try {
  for (let k = 0; k < loads; ++k) {
    const context = await browser.newContext({ locale: 'ko-KR', viewport: { width: 1280, height: 800 } });
    await context.addInitScript(() => {
      // Run before the document has its <html>: the whole document watched.
      new MutationObserver((_, observer) => {
        if (document.documentElement?.dataset.ready === 'true') {
          window.monthShownAt = performance.now();
          observer.disconnect();
        }
      }).observe(document, { attributes: true, attributeFilter: ['data-ready'], subtree: true });
    });
    const page = await context.newPage();
    await page.goto(site.url('?month=2027-02'));
    await page.waitForFunction(() => window.monthShownAt !== undefined &&
      performance.getEntriesByName('first-contentful-paint').length > 0);
    runs.push(await page.evaluate(() => {
      const [navigation] = performance.getEntriesByType('navigation');
      return {
        shown: window.monthShownAt,
        painted: performance.getEntriesByName('first-contentful-paint')[0].startTime,
        response: navigation.responseEnd,
        parsed: navigation.domContentLoadedEventEnd,
        loaded: navigation.loadEventEnd,
      };
    }));
    await context.close();
  }
} finally {
  await browser.close();
  await site.close();
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const max = (values) => Math.max(...values);
const row = (name, key) => {
  const values = runs.map((r) => r[key]);
  console.log(`${name.padEnd(40)} ${median(values).toFixed(1).padStart(7)} ms  ${max(values).toFixed(1).padStart(7)} ms`);
};
console.log(`chromium ${browser.version()}, headless, ${loads} fresh loads: median, maximum`);
row('the document received (responseEnd)', 'response');
row('the document parsed (DOMContentLoaded)', 'parsed');
row('the first contentful paint', 'painted');
row('the month shown (data-ready)', 'shown');

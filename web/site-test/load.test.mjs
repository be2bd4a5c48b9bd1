// How the page loads: what it fetches before its month shows (at most 60 kB gzipped, one
// WebAssembly module), its frame painted and its words put in while the module is still on its
// way, and, after one visit, the whole page with no network: a reload, the other language and a
// calendar file, all from its service worker, which keeps every file of the site; it is
// installable (a manifest, its icons).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import {
  siteSession, clock, openPage, openMonth, shownMonth, playwright, chromiumPath,
} from './harness.mjs';

const session = siteSession();
const site = process.env.LUNISOLAR_SITE;
const BUDGET = 60 * 1024;

// A file of the site by its address, and its size gzipped (-9), as a server would send it.
const fileOf = (url) => {
  const path = decodeURIComponent(new URL(url).pathname);
  return path.endsWith('/') ? `${path}index.html` : path;
};
const gzipped = (file) => gzipSync(readFileSync(join(site, file)), { level: 9 }).length;

// These two run on the real clock: the suites' fixed one stands in for the page's performance
// timeline too.
test('the first load, until the month shows, is one module and at most 60 kB gzipped', async (t) => {
  for (const lang of ['ko', 'en']) {
    await t.test(lang, async () => {
      const { page, context, problems } = await openPage(session.browser);
      try {
        await openMonth(page, session.site.url(`?lang=${lang}`));
        // The page's requests that began before its month showed, the page itself the first.
        const fetched = await page.evaluate(() => {
          const shown = performance.getEntriesByName('month-shown')[0].startTime;
          return [location.href, ...performance.getEntriesByType('resource')
            .filter((entry) => entry.startTime <= shown).map((entry) => entry.name)];
        });
        const files = fetched.map(fileOf);
        const sizes = `${files.map((file) => `${file} ${gzipped(file)}`).join(', ')}`;
        const total = files.reduce((sum, file) => sum + gzipped(file), 0);
        t.diagnostic(`${lang}: ${total} bytes gzipped: ${sizes}`);
        assert.deepEqual(files.filter((file) => file.endsWith('.wasm')), ['/page.wasm'], sizes);
        assert.equal(files.includes('/texts/ko.json'), lang === 'ko', sizes);
        assert.ok(total <= BUDGET, `${lang}: ${total} bytes gzipped: ${sizes}`);
        assert.deepEqual(problems, []);
      } finally {
        await context.close();
      }
    });
  }
});

test('the page shows its frame and its words while its module is on its way, its forms kept', async () => {
  const { page, context, problems } = await openPage(session.browser);
  try {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await page.route('**/page.wasm', async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(session.site.url());
    await page.waitForFunction(() =>
      document.getElementById('page-title').textContent === '한국 음력 달력');
    assert.equal(await page.isVisible('#page-title'), true);
    assert.equal(await page.isVisible('#language'), true);
    await page.waitForFunction(() =>
      performance.getEntriesByName('first-contentful-paint').length === 1);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), undefined);
    // A form sent meanwhile stays as it is: the page is not loaded again.
    await page.evaluate(() => { window.unsent = true; });
    await page.click('#lunar-form button[type="submit"]');
    await page.waitForTimeout(250);
    assert.equal(await page.evaluate(() => window.unsent), true);
    release();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

// The PNG's width and height, from its header.
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

// In a profile of its own on disk: chromium offers no installing in a private one.
test('the page is installable: a manifest with its icons, and a service worker', async () => {
  const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.start_url, './');
  assert.equal(manifest.display, 'standalone');
  for (const icon of manifest.icons) {
    assert.equal(pngSize(readFileSync(join(site, icon.src))), icon.sizes, icon.src);
  }
  assert.deepEqual(manifest.icons.map((icon) => icon.sizes).sort(),
    ['192x192', '512x512', '512x512']);
  const profile = mkdtempSync(join(tmpdir(), 'lunisolar-profile-'));
  const context = await playwright().chromium.launchPersistentContext(profile,
    { executablePath: chromiumPath() });
  try {
    const page = context.pages()[0] ?? await context.newPage();
    await openMonth(page, session.site.url());
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
});

test('after one visit the page works with no network: reload, language, calendar file', async () => {
  const { page, context, problems } = await openPage(session.browser,
    { clock, serviceWorkers: 'allow' });
  try {
    // An English visit, which fetches neither the Korean texts nor the anniversary's scripts:
    // the worker has them all the same.
    await openMonth(page, session.site.url('?lang=en&month=2027-03'));
    await page.waitForFunction(async () => {
      await navigator.serviceWorker.ready;
      return navigator.serviceWorker.controller !== null;
    });
    // Every file of the site is kept (but the worker itself), the folder's page too.
    const kept = await page.evaluate(async () => {
      const [name, ...others] = await caches.keys();
      if (others.length > 0) return 'more than one cache';
      const requests = await (await caches.open(name)).keys();
      return requests.map((request) => new URL(request.url).pathname).sort();
    });
    const files = readdirSync(site, { recursive: true, withFileTypes: true })
      .filter((entry) => entry.isFile())
      .map((entry) => `/${relative(site, join(entry.path, entry.name))}`)
      .filter((file) => file !== '/sw.js');
    assert.deepEqual(kept, ['/', ...files].sort());

    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await shownMonth(page, '2027-03');
    assert.equal(await page.textContent('#page-title'), 'Korean lunisolar calendar');

    await page.selectOption('#language', 'ko');
    await page.waitForFunction(() =>
      document.getElementById('page-title').textContent === '한국 음력 달력');
    assert.match(await page.textContent('#calendar h2'), /^2027년 3월/);

    await page.fill('#anniversary-day', '15');
    await page.fill('#anniversary-from', '2027');
    await page.fill('#anniversary-to', '2029');
    await page.click('#anniversary-form button[type="submit"]');
    await page.waitForSelector('#anniversary-ics:not([hidden])');
    const [download] = await Promise.all([page.waitForEvent('download'),
      page.click('#anniversary-ics')]);
    const ics = readFileSync(await download.path(), 'utf8');
    assert.match(ics, /^BEGIN:VCALENDAR\r\n/);
    assert.equal(ics.match(/^BEGIN:VEVENT\r$/gm)?.length, 3);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

// The page on a phone 360 CSS pixels wide, and for a screen reader: no month, in either
// language, scrolls sideways (the longest holiday names, six-week months, leap months); Korean
// breaks between words only, the holidays' names at 11 pixels at least; every control has an
// accessible name (chromium's own accessibility tree); the results are read out (aria-live);
// axe-core finds nothing, in either language, on a desktop and on a phone, light and dark.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  siteSession, clock, withPage, shownMonth, everyHoliday, axeViolations,
} from './harness.mjs';

const phone = { viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

const session = siteSession();

// An anniversary asked of the form: its dates listed.
async function askAnniversary(page, title) {
  await page.selectOption('#anniversary-month', '11');
  await page.setChecked('#anniversary-leap', true);
  await page.fill('#anniversary-day', '30');
  await page.fill('#anniversary-title', title);
  await page.fill('#anniversary-from', '2033');
  await page.fill('#anniversary-to', '2050');
  await page.press('#anniversary-to', 'Enter');
  await page.waitForSelector('#anniversary-dates li');
}


const widths = (page) => page.evaluate(() => ({
  scroll: document.scrollingElement.scrollWidth,
  client: document.scrollingElement.clientWidth,
}));

test('at 360 CSS pixels no month scrolls sideways, in Korean or in English', async () => {
  // Seollal and Chuseok with their substitute days, the most holidays in a month, six-week
  // months, the leap months of 2033, the table's first and last months.
  const months = ['2027-02', '2025-10', '2017-10', '2020-05', '2026-05', '2033-12', '2033-11',
                  '2023-04', '1881-01', '2051-02', '2024-06', '2037-09'];
  for (const lang of ['ko', 'en']) {
    await withPage(session, phone, `?lang=${lang}&date=2027-02-09&lunar=2033-11L-01`, async (page) => {
      for (const month of months) {
        await page.goto(session.site.url(`?lang=${lang}&month=${month}`));
        await shownMonth(page, month);
        const { scroll } = await widths(page);
        assert.ok(scroll <= 360, `${lang} ${month}: ${scroll} CSS pixels wide`);
      }
      // With a day's details, a lunar date's answer and an anniversary's dates shown.
      await page.goto(session.site.url(`?lang=${lang}&date=2027-02-09&lunar=2033-11L-01`));
      await page.waitForFunction(() => document.querySelector('#lunar-result')?.textContent.trim() !== '');
      await askAnniversary(page, lang === 'ko' ? '할아버지 제사 (음력 윤달, 다음 날에 지냄)'
                                               : 'Grandfather\'s memorial rite, kept on the next day');
      const { scroll } = await widths(page);
      assert.ok(scroll <= 360, `${lang}, the day, the lunar form and the anniversary shown: ${scroll} CSS pixels wide`);
    });
  }
});

// The roles of controls that a screen reader announces by name.
const controls = new Set(['button', 'checkbox', 'combobox', 'link', 'listbox', 'menuitem', 'radio',
                          'searchbox', 'slider', 'spinbutton', 'switch', 'tab', 'textbox', 'gridcell',
                          'DateTime', 'date', 'InputTime']);

// Where a line of text breaks inside a Korean word: between two hangul syllables or digits
// (keep-all breaks only at spaces and punctuation), each as "before|after".
const wordSplits = (page, selector = 'body') => page.evaluate((selector) => {
  const inWord = /[\p{Script=Hangul}\p{N}]/u;
  const splits = [];
  const walker = document.createTreeWalker(document.querySelector(selector), NodeFilter.SHOW_TEXT);
  const range = document.createRange();
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    let line = null;
    for (let i = 0; i < node.data.length; ++i) {
      range.setStart(node, i);
      range.setEnd(node, i + 1);
      const box = range.getClientRects()[0];
      if (box && line !== null && box.top > line + box.height / 2 &&
          inWord.test(node.data[i - 1]) && inWord.test(node.data[i])) {
        splits.push(`${node.data.slice(0, i)}|${node.data.slice(i)}`);
      }
      line = box ? box.top : null;
    }
  }
  return splits;
}, selector);

test('Korean breaks only between words, on a desktop and on a phone, the holidays at 11 pixels', async () => {
  // Months that show every holiday's name between them, few: the month that shows the most names
  // not yet shown, then the next.
  const namesOf = new Map();
  for (const [date, list] of everyHoliday()) {
    const month = date.slice(0, 7);
    if (!namesOf.has(month)) namesOf.set(month, new Set());
    for (const { korean } of list) namesOf.get(month).add(korean);
  }
  const unseen = new Set([...namesOf.values()].flatMap((names) => [...names]));
  assert.ok(unseen.size >= 30, `${unseen.size} names`);
  const months = [];
  while (unseen.size > 0) {
    const count = (month) => [...namesOf.get(month)].filter((name) => unseen.has(name)).length;
    const best = [...namesOf.keys()].reduce((a, b) => (count(b) > count(a) ? b : a));
    months.push(best);
    for (const name of namesOf.get(best)) unseen.delete(name);
  }
  for (const options of [{}, phone]) {
    const width = options.viewport?.width ?? 1280;
    await withPage(session, options, '?lang=ko', async (page) => {
      for (const month of months) {
        await page.goto(session.site.url(`?lang=ko&month=${month}`));
        await shownMonth(page, month);
        assert.deepEqual(await wordSplits(page, '#calendar'), [], `${width} pixels, ${month}`);
        if (options === phone) {
          const sizes = await page.$$eval('#calendar td .name', (names) =>
            names.map((name) => parseFloat(getComputedStyle(name).fontSize)));
          assert.ok(sizes.length > 0 && sizes.every((size) => size >= 11), `${month}: ${sizes}`);
        }
      }
      // The day's details and the forms, their answers shown.
      await page.goto(session.site.url('?lang=ko&date=2027-02-09&lunar=2033-11L-01'));
      await askAnniversary(page, '할아버지 제사 (음력 윤달, 다음 날에 지냄)');
      assert.deepEqual(await wordSplits(page), [], `${width} pixels, the details and the forms`);
    });
  }
});

test('a day tapped on a phone brings its details into view', async () => {
  await withPage(session, phone, '?month=2027-02', async (page) => {
    await page.tap('#calendar td[data-solar="2027-02-09"]');
    await page.waitForFunction(() => {
      const box = document.querySelector('#day-details').closest('section').getBoundingClientRect();
      return box.top >= 0 && box.top + 100 <= window.innerHeight;
    });
    assert.match(await page.locator('#day-details').innerText(), /2027-02-09/);
  });
});

// The page with a day selected, both forms answered and a line about a link it could not follow:
// each language at each width, and each of those in the light theme and in the dark.
test('axe-core finds nothing, in either language, at 1280 and 360 pixels, light and dark', async () => {
  for (const [lang, width, colorScheme] of [['ko', 1280, 'light'], ['en', 1280, 'dark'], ['ko', 360, 'dark'],
                                            ['en', 360, 'light']]) {
    const device = width === 360 ? phone : {};
    await withPage(session, { ...device, colorScheme }, `?lang=${lang}&date=2027-02-09&lunar=2033-11L-01&month=2027-13`, async (page) => {
      await page.waitForFunction(() => document.querySelector('#lunar-result')?.textContent.trim() !== '');
      await askAnniversary(page, '');
      assert.deepEqual(await axeViolations(page), [], `${lang}, ${width} pixels, ${colorScheme}`);
      // The dark theme is dark: the page's background, and the month's.
      const backgrounds = await page.evaluate(() => [document.documentElement, document.querySelector('.wall')]
        .map((element) => getComputedStyle(element).backgroundColor.match(/\d+/g).slice(0, 3).map(Number)));
      for (const rgb of backgrounds) {
        const light = Math.max(...rgb) > 128;
        assert.equal(light, colorScheme === 'light', `${lang}, ${width} pixels, ${colorScheme}: rgb(${rgb})`);
      }
    });
  }
});

test('every control has an accessible name, and the results are read out', async () => {
  for (const lang of ['ko', 'en']) {
    await withPage(session, phone, `?lang=${lang}&date=2033-12-22&lunar=2033-11L-01`, async (page, context) => {
      await page.waitForFunction(() => document.querySelector('#lunar-result')?.textContent.trim() !== '');
      await askAnniversary(page, '');
      const session = await context.newCDPSession(page);
      const { nodes } = await session.send('Accessibility.getFullAXTree');
      // A grid's cell is a control where it takes the focus (a day), not where it is blank.
      const focusable = (n) => n.properties?.some((p) => p.name === 'focusable' && p.value.value === true);
      const named = nodes.filter((n) => !n.ignored && controls.has(n.role?.value) &&
                                        (n.role.value !== 'gridcell' || focusable(n)));
      assert.ok(named.length >= 15, `${named.length} controls`);
      const unnamed = named.filter((n) => String(n.name?.value ?? '').trim() === '')
        .map((n) => `${n.role.value} (DOM node ${n.backendDOMNodeId})`);
      assert.deepEqual(unnamed, [], `${lang}: controls without a name`);
      // The form controls the page promises, each by its id, named.
      for (const id of ['language', 'previous-month', 'next-month', 'month-year', 'month-month', 'lunar-year',
                        'lunar-month', 'lunar-leap', 'lunar-day', 'anniversary-month', 'anniversary-leap',
                        'anniversary-day', 'anniversary-title', 'anniversary-keep-leap',
                        'anniversary-short-month', 'anniversary-from', 'anniversary-to', 'anniversary-ics']) {
        const { node } = await session.send('DOM.describeNode', {
          objectId: (await session.send('Runtime.evaluate', { expression: `document.getElementById('${id}')` })).result.objectId,
        });
        const { nodes: own } = await session.send('Accessibility.getPartialAXTree', {
          backendNodeId: node.backendNodeId, fetchRelatives: false,
        });
        const name = String(own[0]?.name?.value ?? '').trim();
        assert.notEqual(name, '', `${lang}: #${id} has no accessible name`);
      }
      // The two forms' buttons are told apart by their names.
      const buttons = await page.$$eval('form button[type="submit"]', (all) => all.map((b) => b.textContent.trim()));
      assert.equal(new Set(buttons).size, 2, `${lang}: ${buttons}`);
      for (const id of ['day-details', 'lunar-result', 'anniversary-message']) {
        assert.equal(await page.getAttribute(`#${id}`, 'aria-live'), 'polite', `#${id}`);
      }
      // The anniversary's summary is read out, not its dates one by one.
      assert.ok(await page.evaluate(() => document.querySelector('#anniversary-dates').closest('[aria-live]') === null),
                'the anniversary\'s dates are not in a live region');
      // The focus is visible: a focused control draws an outline or a ring.
      for (const id of ['next-month', 'lunar-year', 'anniversary-title']) {
        await page.focus(`#${id}`);
        const ring = await page.evaluate((i) => {
          const style = getComputedStyle(document.getElementById(i));
          return (style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) > 0) || style.boxShadow !== 'none';
        }, id);
        assert.ok(ring, `${lang}: the focus on #${id} is seen`);
      }
    });
  }
});

// The page on a phone 360 CSS pixels wide, and for a screen reader: no month, in either
// language, scrolls sideways (the longest holiday names, six-week months, leap months); every
// control has an accessible name (chromium's own accessibility tree); the results are read out
// (aria-live).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  siteSession, clock, withPage, shownMonth,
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

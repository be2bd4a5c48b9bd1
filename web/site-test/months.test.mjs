// The page's months against the C++ library: every day of every month opened here has the solar
// date, the lunar date and the holidays that the library gives for it, and the classes holiday,
// saturday, sunday and today where they apply (today under a fixed clock). The months: whole
// years at the start, in the middle and at the end of the table (walked with the next-month
// button), every month of Seollal and of Chuseok in the holiday years (chosen with the page's
// year and month fields), and a sample drawn with a fixed seed (each opened by its ?month= link).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  siteSession, clock, openPage, openMonth, shownMonth, everyDay, everyHoliday, monthDays, solarText,
} from './harness.mjs';

const days = everyDay();
const holidays = everyHoliday();
const today = '2027-02-09';
const weekdays = ['SUN', 'MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT'];
const monthText = (year, month) => solarText(year, month, 1).slice(0, 7);

const first = [...days.keys()][0];
const last = [...days.keys()].at(-1);
const firstYear = Number(first.slice(0, 4));
const lastYear = Number(last.slice(0, 4));

// What the library says of each day of a month, as the page's cells should carry it.
function expectedMonth(year, month) {
  const cells = [];
  for (let day = 1; day <= monthDays(year, month); ++day) {
    const solar = solarText(year, month, day);
    const entry = days.get(solar);
    const names = holidays.get(solar)?.map((h) => h.korean).join('; ') ?? null;
    const weekday = entry?.weekday ?? weekdays[new Date(Date.UTC(year, month - 1, day)).getUTCDay()];
    if (entry) assert.equal(entry.holiday, names !== null, `${solar}: the library's holidays`);
    const classes = [];
    if (names !== null) classes.push('holiday');
    if (weekday === 'SAT') classes.push('saturday');
    if (weekday === 'SUN') classes.push('sunday');
    if (solar === today) classes.push('today');
    cells.push({ solar, lunar: entry?.lunar ?? null, holiday: names, classes: classes.sort().join(' ') });
  }
  return cells;
}

async function shownCells(page) {
  return page.evaluate(() => {
    const calendar = document.querySelector('#calendar');
    return {
      sections: calendar.querySelectorAll('section.month').length,
      cells: [...calendar.querySelectorAll('td[data-solar]')].map((td) => ({
        solar: td.dataset.solar,
        lunar: td.getAttribute('data-lunar'),
        holiday: td.getAttribute('data-holiday'),
        classes: [...td.classList].filter((c) => ['holiday', 'saturday', 'sunday', 'today'].includes(c))
          .sort().join(' '),
      })),
    };
  });
}

let tab;
let compared = { months: 0, days: 0 };
const session = siteSession({
  start: async ({ browser }) => {
    tab = await openPage(browser, { clock });
  },
  end: async () => {
    await tab?.context.close();
    console.log(`compared ${compared.days} days of ${compared.months} months with the library`);
  },
});

async function compareShown(year, month) {
  const { sections, cells } = await shownCells(tab.page);
  assert.equal(sections, 1, `${monthText(year, month)}: one month in #calendar`);
  assert.deepEqual(cells, expectedMonth(year, month), `${monthText(year, month)}`);
  compared.months += 1;
  compared.days += cells.length;
}

async function openAndCompare(year, month) {
  const text = monthText(year, month);
  await openMonth(tab.page, session.site.url(`?month=${text}`));
  await shownMonth(tab.page, text);
  await compareShown(year, month);
}

// A whole year from its January, month after month with the next-month button.
async function walkYear(year) {
  await openAndCompare(year, 1);
  for (let month = 2; month <= 12; ++month) {
    await tab.page.click('#next-month');
    await shownMonth(tab.page, monthText(year, month));
    await compareShown(year, month);
    assert.ok(new URL(tab.page.url()).searchParams.get('month') === monthText(year, month),
              `the URL follows the month: ${tab.page.url()}`);
  }
}

test('with no month asked for, the page opens today\'s month and marks today', async () => {
  await openMonth(tab.page, session.site.url());
  await shownMonth(tab.page, '2027-02');
  await compareShown(2027, 2);
  const marked = await tab.page.$$eval('#calendar td.today', (cells) => cells.map((c) => c.dataset.solar));
  assert.deepEqual(marked, [today]);
  const current = await tab.page.$$eval('#calendar [aria-current]', (cells) => cells.map((c) => [c.dataset.solar, c.getAttribute('aria-current')]));
  assert.deepEqual(current, [[today, 'date']]);
  assert.deepEqual(tab.problems, []);
});

test('whole years at the start, in the middle and at the end of the table', async () => {
  for (const year of [firstYear, firstYear + 1, 1965, 1966, 2033, lastYear - 2, lastYear - 1]) {
    await walkYear(year);
  }
  for (let month = 1; month <= Number(last.slice(5, 7)); ++month) await openAndCompare(lastYear, month);
  await tab.page.click('#previous-month');
  // The month before the last: December of the year before when the last is a January.
  const lastMonth = Number(last.slice(5, 7));
  await shownMonth(tab.page, lastMonth > 1 ? monthText(lastYear, lastMonth - 1) : monthText(lastYear - 1, 12));
  assert.deepEqual(tab.problems, []);
});

test('every month of Seollal and of Chuseok in the holiday years, chosen with the year and month fields', async () => {
  const months = new Set();
  for (const [date, list] of holidays) {
    if (list.some((h) => h.english === 'Seollal' || h.english === 'Chuseok')) months.add(date.slice(0, 7));
  }
  assert.ok(months.size >= 100, `${months.size} months`);
  await openMonth(tab.page, session.site.url('?month=1991-01'));
  for (const month of months) {
    await tab.page.selectOption('#month-month', String(Number(month.slice(5, 7))));
    await tab.page.fill('#month-year', month.slice(0, 4));
    await tab.page.dispatchEvent('#month-year', 'change');
    await shownMonth(tab.page, month);
    await compareShown(Number(month.slice(0, 4)), Number(month.slice(5, 7)));
  }
  assert.deepEqual(tab.problems, []);
});

test('a sample of the table\'s months, drawn with a fixed seed', async () => {
  let seed = 20270209;
  const random = (n) => {
    seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
    return seed % n;
  };
  const span = (lastYear - firstYear) * 12 + Number(last.slice(5, 7));
  for (let k = 0; k < 40; ++k) {
    const index = random(span);
    await openAndCompare(firstYear + Math.floor(index / 12), 1 + (index % 12));
  }
  assert.deepEqual(tab.problems, []);
});

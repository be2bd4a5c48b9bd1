// What a link holds: ?month=, ?date= (a day selected, its details), ?lunar= (the lunar form
// filled and answered) and ?lang=; the language from the browser's languages and from the
// switch; and the changes made in the page written back into the URL.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  siteSession, clock, withPage, shownMonth, everyDay, everyHoliday, everyTerm, monthDays, solarText,
} from './harness.mjs';

const days = everyDay();
const holidays = everyHoliday();
const terms = everyTerm();

const session = siteSession();

// A page opened in a fresh context; the test's body runs with it, and nothing may go wrong in it.

const query = (page, name) => new URL(page.url()).searchParams.get(name);
const text = (page, selector) => page.locator(selector).innerText();

test('?date= opens the day\'s month, selects it and shows its lunar date and names', async () => {
  for (const date of ['2033-12-22', '1881-01-30', '2051-02-10', '2016-02-08']) {
    await withPage(session, {}, `?date=${date}`, async (page) => {
      await shownMonth(page, date.slice(0, 7));
      const selected = await page.$$eval('#calendar [aria-selected="true"]',
                                         (cells) => cells.map((c) => c.closest('[data-solar]')?.dataset.solar));
      assert.deepEqual(selected, [date]);
      assert.equal(await page.getAttribute('#day-details', 'aria-live'), 'polite');
      const details = await text(page, '#day-details');
      const day = days.get(date);
      assert.ok(details.includes(day.lunar), `${date}: ${day.lunar} in ${JSON.stringify(details)}`);
      for (const name of [day.yearName, day.monthName, day.dayName]) {
        for (const form of ['hangul', 'hanja', 'revisedRomanization']) {
          assert.ok(details.includes(name[form]), `${date}: ${name[form]} in ${JSON.stringify(details)}`);
        }
      }
      assert.ok(details.includes(day.yearName.animalEnglish),
                `${date}: the ${day.yearName.animalEnglish} in ${JSON.stringify(details)}`);
    });
  }
});

test('a selected holiday\'s details name its holidays in the page\'s language', async () => {
  for (const [lang, field] of [['ko', 'korean'], ['en', 'english']]) {
    for (const date of ['2027-02-09', '2025-10-06', '2033-12-25']) {
      await withPage(session, {}, `?date=${date}&lang=${lang}`, async (page) => {
        await shownMonth(page, date.slice(0, 7));
        const details = await text(page, '#day-details');
        for (const holiday of holidays.get(date)) {
          assert.ok(details.includes(holiday[field]), `${date} ${lang}: ${holiday[field]} in ${JSON.stringify(details)}`);
        }
      });
    }
  }
});

// Each day of the month shown clicked in turn, and its details read as rows: each <dt>'s text
// and the texts of the <dd>s after it, and the instants its <time>s name.
const everyDayDetails = (page) => page.$$eval('#calendar td[data-solar]', (cells) => cells.map((cell) => {
  cell.click();
  const rows = {};
  let last;
  for (const element of document.querySelectorAll('#day-details dl > *')) {
    if (element.tagName === 'DT') rows[(last = element.textContent)] = [];
    else rows[last].push(element.textContent);
  }
  const times = [...document.querySelectorAll('#day-details time')].map((time) => time.dateTime);
  return { date: cell.dataset.solar, rows, times };
}));

const termWords = {
  ko: {
    term: '절기', almanac: '절기 기준',
    termText: (t) => `${t.hangul}(${t.hanja}) ${t.time}`,
    names: (a) => `${a.year.hangul}년 ${a.month.hangul}월`,
    from: (time, names) => `${time}부터 ${names}`,
  },
  en: {
    term: 'Solar term', almanac: 'By the solar terms',
    termText: (t) => `${t.english} (${t.hangul} ${t.hanja}), ${t.time}`,
    names: (a) => `${a.year.revisedRomanization} year, ${a.month.revisedRomanization} month`,
    from: (time, names) => `from ${time}: ${names}`,
  },
};

test('a day\'s details give its solar term and time, and the year and month by the terms', async () => {
  const termOn = new Map(terms.map((t) => [t.date, t]));
  // The almanac's year and month at a day's midnight: those of the last term before it; none
  // after the table's last day.
  const lastDay = [...days.keys()].at(-1);
  const atMidnight = (date) => {
    if (date > lastDay) return null;
    let names = null;
    for (const t of terms) {
      if (t.date > date || (t.date === date && t.time !== '00:00')) break;
      names = t.at;
    }
    return names;
  };
  // Months of terms near midnight (1950 대한, 2030 우수), of UTC+8 (1911), of the terms' first and
  // last days (2051 우수 falls after the table's last), and of 2024's 입춘.
  for (const month of ['2024-02', '2030-02', '1950-01', '1911-12', '1881-01', '2051-02']) {
    const [year, number] = month.split('-').map(Number);
    for (const lang of ['ko', 'en']) {
      const words = termWords[lang];
      await withPage(session, {}, `?month=${month}&lang=${lang}`, async (page) => {
        await shownMonth(page, month);
        const shown = await everyDayDetails(page);
        assert.deepEqual(shown.map((d) => d.date),
          Array.from({ length: monthDays(year, number) }, (_, i) => solarText(year, number, i + 1)));
        for (const { date, rows, times } of shown) {
          const term = termOn.get(date);
          assert.deepEqual(rows[words.term], term ? [words.termText(term)] : undefined, `${date} ${lang}`);
          assert.deepEqual(times, term ? [date, term.instant] : [date], `${date} ${lang}`);
          const start = atMidnight(date);
          const expected = start ? [words.names(start)] : [];
          if (term?.sectional && term.time !== '00:00') expected.push(words.from(term.time, words.names(term.at)));
          assert.deepEqual(rows[words.almanac], expected.length > 0 ? expected : undefined, `${date} ${lang}`);
        }
      });
    }
  }
});

test('?lunar= fills the lunar form and shows the solar date', async () => {
  const cases = [
    { lunar: '2033-11L-01', year: 2033, month: 11, leap: true, day: 1, solar: '2033-12-22' },
    { lunar: '2033-11-01', year: 2033, month: 11, leap: false, day: 1, solar: '2033-11-22' },
    { lunar: '2016-01-01', year: 2016, month: 1, leap: false, day: 1, solar: '2016-02-08' },
    { lunar: '1881-01-01', year: 1881, month: 1, leap: false, day: 1, solar: '1881-01-30' },
  ];
  for (const c of cases) {
    await withPage(session, {}, `?lunar=${c.lunar}`, async (page) => {
      await page.waitForFunction((s) => document.querySelector('#lunar-result')?.textContent.includes(s), c.solar);
      assert.equal(await page.inputValue('#lunar-year'), String(c.year));
      assert.equal(await page.inputValue('#lunar-month'), String(c.month));
      assert.equal(await page.isChecked('#lunar-leap'), c.leap);
      assert.equal(await page.inputValue('#lunar-day'), String(c.day));
      assert.equal(await page.getAttribute('#lunar-result', 'aria-live'), 'polite');
      // The answer links to its day: followed, the day is selected in its month, and Back
      // returns to the month before.
      await page.click('#lunar-result a');
      await page.waitForSelector(`#calendar td[data-solar="${c.solar}"][aria-selected="true"]`);
      assert.equal(query(page, 'date'), c.solar);
      assert.equal(query(page, 'lunar'), c.lunar);
      await page.goBack();
      await shownMonth(page, '2027-02');
    });
  }
});

// A part of the link the page cannot follow: a line says what was asked and what the calendar
// holds, in the page's language, and the address leaves that part out; the line goes once the
// reader moves to another month. Lunar dates out of shape, of a month 13, of a year past the
// table's last and of a day the month lacks are all answered alike.
test('a link the page cannot follow says so in a line, and the address leaves it out', async () => {
  const lastLunarYear = Math.max(...[...days.values()].map((d) => d.lunarYear));
  const cases = [
    { query: 'lunar=9999-99-99', words: '링크의 음력 날짜(9999-99-99)는 달력에 없습니다' },
    { query: 'lunar=2027-13-01', words: '링크의 음력 날짜(2027-13-01)는 달력에 없습니다' },
    { query: `lunar=${lastLunarYear + 1}-01-01`, words: `링크의 음력 날짜(${lastLunarYear + 1}-01-01)는` },
    { query: 'lunar=2033-11L-30', words: '링크의 음력 날짜(2033-11L-30)는' },
    { query: 'month=2027-13&lang=ko', words: '링크의 달(2027-13)은 달력에 없습니다' },
    { query: 'date=2027-02-30', words: '링크의 날짜(2027-02-30)는 달력에 없습니다' },
    { query: 'lang=fr', words: '링크의 언어(fr)는 이 페이지에 없습니다' },
    { query: 'lunar=2027-13-01&lang=en', words: 'The link asks for the lunar date 2027-13-01, which the calendar does not hold' },
  ];
  for (const c of cases) {
    await withPage(session, {}, `?${c.query}`, async (page) => {
      const line = await text(page, '#link-fault');
      assert.ok(line.includes(c.words), `${c.query}: ${JSON.stringify(line)}`);
      const asked = new URLSearchParams(c.query);
      const kept = new URL(page.url()).searchParams;
      for (const [key, value] of asked) {
        assert.equal(kept.get(key), key === 'lang' && value !== 'fr' ? value : null, `${c.query}: ${page.url()}`);
      }
      assert.equal(await text(page, '#lunar-result'), '', c.query);
      await page.click('#next-month');
      await page.waitForSelector('#link-fault', { state: 'hidden' });
    });
  }
});

test('the language: the browser\'s first language the page has, or ?lang=', async () => {
  const cases = [
    { locale: 'ko-KR', url: '', lang: 'ko', title: '2027년 2월' },
    { locale: 'en-US', url: '', lang: 'en', title: 'February 2027' },
    { locale: 'ko-KR', url: '?lang=en', lang: 'en', title: 'February 2027' },
    { locale: 'en-US', url: '?lang=ko', lang: 'ko', title: '2027년 2월' },
  ];
  for (const c of cases) {
    await withPage(session, { locale: c.locale }, c.url, async (page) => {
      await shownMonth(page, '2027-02');
      assert.equal(await page.getAttribute('html', 'lang'), c.lang, JSON.stringify(c));
      assert.equal(await page.inputValue('#language'), c.lang);
      assert.equal((await text(page, '#calendar h2')).trim(), c.title);
    });
  }
});

test('the language switch changes the page\'s language and the URL, and a reload keeps it', async () => {
  await withPage(session, { locale: 'ko-KR' }, '?month=2033-12', async (page) => {
    await shownMonth(page, '2033-12');
    const cellsBefore = await page.$$eval('#calendar td[data-solar]', (cells) => cells.map((c) => c.dataset.lunar));
    await page.focus('#language');
    await page.selectOption('#language', 'en');
    await page.waitForFunction(() => document.documentElement.lang === 'en');
    await shownMonth(page, '2033-12');
    assert.equal((await text(page, '#calendar h2')).trim(), 'December 2033');
    assert.equal(query(page, 'lang'), 'en');
    assert.equal(query(page, 'month'), '2033-12');
    const cellsAfter = await page.$$eval('#calendar td[data-solar]', (cells) => cells.map((c) => c.dataset.lunar));
    assert.deepEqual(cellsAfter, cellsBefore);
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.equal(await page.getAttribute('html', 'lang'), 'en');
    await page.selectOption('#language', 'ko');
    await page.waitForFunction(() => document.documentElement.lang === 'ko');
    assert.equal((await text(page, '#calendar h2')).trim(), '2033년 12월');
    assert.equal(query(page, 'lang'), 'ko');
  });
});

test('the month changed, a day selected and the lunar form answered are written into the URL', async () => {
  await withPage(session, {}, '?month=2027-02', async (page) => {
    await shownMonth(page, '2027-02');
    await page.click('#next-month');
    await shownMonth(page, '2027-03');
    assert.equal(query(page, 'month'), '2027-03');
    await page.click('#previous-month');
    await page.click('#previous-month');
    await shownMonth(page, '2027-01');
    assert.equal(query(page, 'month'), '2027-01');
    await page.fill('#month-year', '2030');
    await page.selectOption('#month-month', '9');
    await shownMonth(page, '2030-09');
    assert.equal(query(page, 'month'), '2030-09');
    await page.click('#calendar td[data-solar="2030-09-12"]');
    await page.waitForSelector('#calendar td[data-solar="2030-09-12"][aria-selected="true"]');
    assert.equal(query(page, 'date'), '2030-09-12');
    assert.ok((await text(page, '#day-details')).includes(days.get('2030-09-12').lunar));
    const opened = page.url();
    await page.goto(opened);
    await page.waitForSelector('#calendar td[data-solar="2030-09-12"][aria-selected="true"]');
  });
});

test('each month changed is a step of the history: Back and Forward walk the months', async () => {
  await withPage(session, {}, '?month=2027-02', async (page) => {
    await page.click('#next-month');
    await shownMonth(page, '2027-03');
    await page.click('#calendar td[data-solar="2027-03-10"]');
    await page.selectOption('#month-month', '7');
    await shownMonth(page, '2027-07');
    await page.focus('#calendar td[tabindex="0"]');
    await page.keyboard.press('PageDown');
    await shownMonth(page, '2027-08');
    // A day selected in the month shown is no step of its own.
    for (const [step, month, date] of [['goBack', '2027-07', null], ['goBack', '2027-03', '2027-03-10'],
                                       ['goBack', '2027-02', null], ['goForward', '2027-03', '2027-03-10']]) {
      await page[step]();
      await shownMonth(page, month);
      assert.equal(query(page, 'date'), date, `${step} to ${month}`);
      const selected = await page.$$eval('#calendar [aria-selected="true"]', (cells) => cells.map((c) => c.dataset.solar));
      assert.deepEqual(selected, date ? [date] : [], `${step} to ${month}`);
    }
  });
});

test('the language switch keeps the forms, and answers them again in its language', async () => {
  await withPage(session, {}, '?lang=ko&lunar=2033-11L-01', async (page) => {
    await page.waitForFunction(() => document.querySelector('#lunar-result').textContent.includes('2033-12-22'));
    assert.ok((await text(page, '#lunar-result')).includes('목요일'));
    await page.selectOption('#anniversary-month', '11');
    await page.setChecked('#anniversary-leap', true);
    await page.fill('#anniversary-day', '30');
    await page.fill('#anniversary-title', '할머니 생신');
    await page.fill('#anniversary-from', '2033');
    await page.fill('#anniversary-to', '2045');
    await page.click('#anniversary-form button[type="submit"]');
    await page.waitForSelector('#anniversary-ics:not([hidden])');
    const dates = () => page.$$eval('#anniversary-dates li', (items) => items.map((li) => li.dataset.solar));
    const before = await dates();
    assert.equal(before.length, 13);
    await page.selectOption('#language', 'en');
    await page.waitForFunction(() => document.querySelector('#anniversary-message').textContent === '13 dates, 2033 to 2045');
    await page.waitForSelector('#anniversary-ics:not([hidden])');
    assert.deepEqual(await dates(), before);
    assert.equal(await text(page, '#lunar-result'), '2033-12-22, Thursday');
    assert.deepEqual([await page.inputValue('#lunar-year'), await page.inputValue('#lunar-month'),
                      await page.isChecked('#lunar-leap'), await page.inputValue('#anniversary-title')],
                     ['2033', '11', true, '할머니 생신']);
  });
});

test('a link the page cannot follow still opens a month, with nothing wrong in the console', async () => {
  for (const url of ['?month=1880-12', '?month=2051-03', '?month=abc', '?month=2027-13', '?month=-0001-01',
                     '?date=2027-02-30', '?date=1800-01-01', '?date=2027-02-09T00', '?lunar=2033-11L-30',
                     '?lunar=x', '?lunar=2033-13-01', '?lang=fr', '?month=2027-02&month=2033-12',
                     '?date=%00', '?lunar=%F0%9F%8C%95']) {
    await withPage(session, {}, url, async (page) => {
      const month = await page.getAttribute('#calendar', 'data-month');
      assert.match(month ?? '', /^\d{4}-\d{2}$/, url);
      const cells = await page.locator('#calendar td[data-solar]').count();
      assert.ok(cells >= 28, `${url}: ${cells} days shown`);
      assert.match(await page.getAttribute('html', 'lang'), /^(ko|en)$/);
    });
  }
});

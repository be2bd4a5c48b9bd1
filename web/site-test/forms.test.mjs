// The page with the keyboard alone: Tab from control to control, typing, the arrow keys on
// selects and on the month's grid, Space on checkboxes, Enter to submit. The lunar form (the
// leap month offered only where the year has it, a date that does not exist), the grid (arrows
// move a day or a week, Enter and Space select) and the anniversary form (its solar dates as the
// library keeps the date, and the calendar file offered).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  siteSession, clock, withPage, openMonth, everyDay, everyObservance,
} from './harness.mjs';

const days = everyDay();
const kept = everyObservance();

// The leap month of each lunar year, and the length of each of its months.
const leapMonths = new Map();
const lengths = new Map();
for (const day of days.values()) {
  leapMonths.set(day.lunarYear, day.leapMonth);
  lengths.set(`${day.lunarYear}-${day.lunarMonth}${day.leap ? 'L' : ''}`, day.monthDays);
}

// The table's lunar years, and the last that KASI published: the first year of a computed day,
// less one.
const lunarYears = [...days.values()].map((day) => day.lunarYear);
const firstYear = lunarYears.reduce((a, b) => Math.min(a, b));
const lastYear = lunarYears.reduce((a, b) => Math.max(a, b));
const lastPublished = [...days.values()].find((day) => day.computed).lunarYear - 1;
const solarOfLunar = new Map([...days].map(([solar, day]) => [day.lunar, solar]));

const session = siteSession();


const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');

// Tab (forwards) until the control `id` has the focus.
async function tabTo(page, id) {
  for (let k = 0; k < 200; ++k) {
    if ((await focused(page)) === id) return;
    await page.keyboard.press('Tab');
  }
  assert.fail(`Tab never reaches #${id}`);
}

// The focused field's text replaced by `value`, typed.
async function typeInto(page, id, value) {
  await tabTo(page, id);
  await page.keyboard.press('ControlOrMeta+A');
  await page.keyboard.press('Backspace');
  if (value !== '') await page.keyboard.type(String(value));
}

// The option `value` of the select `id`, chosen with Home and the down arrow.
async function choose(page, id, value) {
  await tabTo(page, id);
  await page.keyboard.press('Home');
  for (let k = 0; k < 40; ++k) {
    if ((await page.inputValue(`#${id}`)) === String(value)) return;
    await page.keyboard.press('ArrowDown');
  }
  assert.fail(`#${id} offers no ${value} to the keyboard`);
}

// The checkbox `id` brought to `checked` with Space, when it is offered.
async function tick(page, id, checked) {
  if ((await page.isChecked(`#${id}`)) === checked) return;
  await tabTo(page, id);
  await page.keyboard.press('Space');
  assert.equal(await page.isChecked(`#${id}`), checked, `#${id} after Space`);
}

const leapState = (page) => page.evaluate(() => {
  const box = document.querySelector('#lunar-leap');
  return { disabled: box.disabled, checked: box.checked, label: [...box.labels].map((l) => l.textContent).join(' ') };
});

test('the lunar form offers the leap month only for the year\'s leap month, and says which', async () => {
  await withPage(session, {}, '', async (page) => {
    for (const year of [1881, 1900, 1984, 2020, 2023, 2033, 2034, 2050, lastPublished + 1, lastYear]) {
      await typeInto(page, 'lunar-year', year);
      await tabTo(page, 'lunar-month');
      await page.keyboard.press('Home');
      for (let month = 1; month <= 12; ++month) {
        assert.equal(await page.inputValue('#lunar-month'), String(month));
        const state = await leapState(page);
        const leap = leapMonths.get(year);
        assert.equal(state.disabled, month !== leap, `${year}-${month}: leap month ${leap}`);
        assert.equal(state.checked, false, `${year}-${month}`);
        if (leap !== 0) assert.match(state.label, new RegExp(`(^|\\D)${leap}(\\D|$)`), `${year}: ${state.label}`);
        await page.keyboard.press('ArrowDown');
      }
    }
    // Checked, then a month the year does not repeat: unchecked and no longer offered.
    await typeInto(page, 'lunar-year', 2033);
    await choose(page, 'lunar-month', 11);
    await tick(page, 'lunar-leap', true);
    await choose(page, 'lunar-month', 12);
    assert.deepEqual({ ...(await leapState(page)), label: '' }, { disabled: true, checked: false, label: '' });
  });
});

// A lunar date typed into the form and submitted with Enter: what #lunar-result says.
async function convert(page, { year, month, leap, day }) {
  await typeInto(page, 'lunar-year', year);
  await choose(page, 'lunar-month', month);
  await tick(page, 'lunar-leap', leap);
  await typeInto(page, 'lunar-day', day);
  await page.evaluate(() => {
    window.resultWritten = false;
    new MutationObserver((_, observer) => {
      window.resultWritten = true;
      observer.disconnect();
    }).observe(document.querySelector('#lunar-result'), { childList: true, characterData: true, subtree: true });
  });
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.resultWritten, null, { timeout: 5000 });
  return page.locator('#lunar-result').innerText();
}

test('the lunar form by keyboard: a solar date and its weekday, or no such date', async () => {
  await withPage(session, {}, '', async (page) => {
    assert.equal(await page.getAttribute('#lunar-result', 'aria-live'), 'polite');
    const weekdays = { ko: ['일', '월', '화', '수', '목', '금', '토'] };
    const cases = [
      { year: 2033, month: 11, leap: true, day: 1, solar: '2033-12-22' },
      { year: 2033, month: 11, leap: false, day: 1, solar: '2033-11-22' },
      { year: 2016, month: 1, leap: false, day: 1, solar: '2016-02-08' },
      { year: 2050, month: 12, leap: false, day: 29, solar: '2051-02-10' },
      { year: 1881, month: 1, leap: false, day: 1, solar: '1881-01-30' },
      { year: 2051, month: 1, leap: false, day: 1, solar: solarOfLunar.get('2051-01-01') },
      { year: lastYear, month: 12, leap: false, day: 1, solar: solarOfLunar.get(`${lastYear}-12-01`) },
    ];
    for (const c of cases) {
      const result = await convert(page, c);
      assert.ok(result.includes(c.solar), `${JSON.stringify(c)}: ${JSON.stringify(result)}`);
      const weekday = new Date(`${c.solar}T00:00:00Z`).getUTCDay();
      assert.ok(result.includes(weekdays.ko[weekday]), `the weekday in ${JSON.stringify(result)}`);
      const shown = new URL(page.url()).searchParams.get('lunar');
      assert.equal(shown, days.get(c.solar).lunar, 'the URL holds the lunar date');
    }
    // Dates that do not exist: day 30 of a short month, a day past 30, a year the table lacks.
    assert.equal(lengths.get('2033-11L'), 29);
    const short = [...lengths].find(([month, n]) => month.startsWith('2027-') && !month.endsWith('L') && n === 29)[0];
    for (const c of [
      { year: 2027, month: Number.parseInt(short.slice(5), 10), leap: false, day: 30 },
      { year: firstYear - 1, month: 5, leap: false, day: 1 },
      { year: lastYear + 1, month: 1, leap: false, day: 1 },
      { year: 2033, month: 11, leap: true, day: 30 },
    ]) {
      const result = await convert(page, c);
      assert.ok(result.trim() !== '', `${JSON.stringify(c)}: something is said`);
      // The date asked may be named, as the library writes it (or unpadded), and no other date:
      // no solar date, and not the regular month's day for a leap month's.
      const leap = c.leap ? 'L' : '';
      const pad = (n) => String(n).padStart(2, '0');
      let rest = result;
      for (const asked of [`${c.year}-${pad(c.month)}${leap}-${pad(c.day)}`, `${c.year}-${c.month}${leap}-${c.day}`]) {
        rest = rest.split(asked).join('');
      }
      assert.doesNotMatch(rest, /\d{4}-\d{1,2}-\d{1,2}/, `${JSON.stringify(c)}: ${JSON.stringify(result)} names another date`);
    }
  });
});

// A lunar date of a computed year says so where it is shown, in the page's language: the day's
// details and the lunar form's answer; a published one does not.
const computedWords = {
  en: `This lunar date is computed: KASI publishes the lunar calendar to ${lastPublished}.`,
  ko: `이 음력 날짜는 계산한 것입니다: 한국천문연구원은 음력을 ${lastPublished}년까지 발표합니다.`,
};

test('a lunar date of a computed year is marked computed, in the details and the form', async () => {
  // The table's first and last days, and the last published day and the first computed one.
  const solars = [...days.keys()];
  const turn = solars.findIndex((solar) => days.get(solar).computed);
  const shown = [solars[0], solars[turn - 1], solars[turn], solars[solars.length - 1]];
  for (const lang of ['en', 'ko']) {
    await withPage(session, {}, `?lang=${lang}`, async (page) => {
      for (const solar of shown) {
        const day = days.get(solar);
        const expected = day.computed ? [computedWords[lang]] : [];
        await openMonth(page, session.site.url(`?lang=${lang}&date=${solar}`));
        const marked = await page.locator('#day-details .computed').allInnerTexts();
        assert.deepEqual(marked, expected, `the details of ${solar}`);
        const [year, month] = day.lunar.split('-');
        const result = await convert(page, {
          year: day.lunarYear, month: Number.parseInt(month, 10), leap: day.leap, day: day.lunarDay,
        });
        assert.ok(result.includes(solar), `${day.lunar}: ${JSON.stringify(result)}`);
        assert.deepEqual(await page.locator('#lunar-result .computed').allInnerTexts(), expected,
          `the lunar form's answer for ${day.lunar} (${year})`);
      }
    });
  }
});

const cellOf = (page) => page.evaluate(() => document.activeElement?.closest('[data-solar]')?.dataset.solar ?? '');
const plus = (date, n) => new Date(Date.parse(`${date}T00:00:00Z`) + n * 86_400_000).toISOString().slice(0, 10);

test('the month\'s grid by keyboard: arrows move a day or a week, Enter and Space select', async () => {
  await withPage(session, {}, '?date=2027-02-10', async (page) => {
    let start = '';
    for (let k = 0; k < 200 && start === ''; ++k) {
      await page.keyboard.press('Tab');
      start = await cellOf(page);
    }
    assert.match(start, /^2027-02-/, 'Tab reaches a day of the month');
    assert.ok(Number(start.slice(8)) <= 20, `the first day focused: ${start}`);
    for (const [key, shift] of [['ArrowRight', 1], ['ArrowDown', 8], ['ArrowLeft', 7], ['ArrowUp', 0], ['ArrowDown', 7]]) {
      await page.keyboard.press(key);
      assert.equal(await cellOf(page), plus(start, shift), `${key} from ${start}`);
    }
    const target = plus(start, 7);
    await page.keyboard.press('Enter');
    await page.waitForSelector(`#calendar [data-solar="${target}"][aria-selected="true"]`);
    assert.equal(new URL(page.url()).searchParams.get('date'), target);
    assert.ok((await page.locator('#day-details').innerText()).includes(days.get(target).lunar));
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press(' ');
    await page.waitForSelector(`#calendar [data-solar="${plus(target, -1)}"][aria-selected="true"]`);
    assert.equal(await page.locator('#calendar [aria-selected="true"]').count(), 1);
    assert.ok((await page.locator('#day-details').innerText()).includes(days.get(plus(target, -1)).lunar));
    // Home and End: the first and last day of the week in the month; with Ctrl, of the month.
    // February 2027 runs from a Monday to a Sunday.
    for (const [key, day] of [['Control+End', '2027-02-28'], ['Home', '2027-02-28'], ['Control+Home', '2027-02-01'],
                              ['Home', '2027-02-01'], ['End', '2027-02-06'], ['ArrowDown', '2027-02-13'],
                              ['Home', '2027-02-07'], ['End', '2027-02-13']]) {
      await page.keyboard.press(key);
      assert.equal(await cellOf(page), day, key);
    }
  });
});

// A fault said of a form goes once its fields no longer have it, and is said in the page's
// language, again when the language changes.
test('a form\'s fault speaks the page\'s language and goes once the field is mended', async () => {
  await withPage(session, {}, '?lang=ko', async (page) => {
    const forms = [
      { field: 'lunar-day', line: '#lunar-result' },
      { field: 'anniversary-day', line: '#anniversary-day-fault' },
    ];
    for (const { field, line } of forms) {
      await typeInto(page, field, 31);
      await page.keyboard.press('Enter');
      await page.waitForFunction((l) => document.querySelector(l).textContent !== '', line);
      assert.equal(await page.locator(line).innerText(), '일은 1에서 30 사이의 수여야 합니다.', field);
      await page.selectOption('#language', 'en');
      await page.waitForFunction((l) => document.querySelector(l).textContent.startsWith('The day'), line);
      assert.equal(await page.locator(line).innerText(), 'The day must be a number from 1 to 30.', field);
      await typeInto(page, field, 3);
      await page.waitForFunction((l) => document.querySelector(l).textContent === '', line);
      await page.selectOption('#language', 'ko');
      await page.waitForFunction(() => document.documentElement.lang === 'ko');
      assert.equal(await page.locator(line).innerText(), '', field);
    }
  });
});

// An anniversary typed into its form; the solar dates listed against the library's.
async function anniversary(page, a) {
  await choose(page, 'anniversary-month', a.month);
  await tick(page, 'anniversary-leap', a.leap);
  await typeInto(page, 'anniversary-day', a.day);
  await typeInto(page, 'anniversary-title', a.title);
  await tick(page, 'anniversary-keep-leap', a.keepLeap);
  await choose(page, 'anniversary-short-month', a.shortMonth);
  await tick(page, 'anniversary-eve', a.eve ?? false);
  await typeInto(page, 'anniversary-from', a.from);
  await typeInto(page, 'anniversary-to', a.to);
  await typeInto(page, 'anniversary-remind', a.remind ?? '');
  await page.keyboard.press('Enter');
}

function expectedDates(a) {
  const dates = [];
  for (let year = a.from; year <= a.to; ++year) {
    const key = `${a.month}${a.leap ? 'L' : ''}-${a.day} ${year} ${a.keepLeap ? 'keep' : ''} ${a.shortMonth}`;
    assert.ok(kept.has(key), key);
    if (kept.get(key)) dates.push(kept.get(key).solar);
  }
  return dates;
}

test('the anniversary form by keyboard: its solar dates, year after year, and a calendar file', async () => {
  await withPage(session, {}, '', async (page) => {
    for (const a of [
      { month: 11, leap: true, day: 30, title: '할머니 생신', keepLeap: true, shortMonth: 'next', from: 2033, to: 2045 },
      { month: 11, leap: true, day: 30, title: '', keepLeap: false, shortMonth: 'last', from: 2033, to: 2045 },
      { month: 3, leap: false, day: 15, title: 'Grandfather', keepLeap: false, shortMonth: 'last', from: 2027, to: 2030 },
      { month: 12, leap: false, day: 30, title: '', keepLeap: false, shortMonth: 'next', from: 2040, to: 2050 },
      { month: 1, leap: false, day: 1, title: '', keepLeap: false, shortMonth: 'last', from: 1881, to: 2050 },
    ]) {
      await anniversary(page, a);
      const expected = expectedDates(a);
      await page.waitForFunction((n) => document.querySelectorAll('#anniversary-dates li').length === n,
                                 expected.length).catch(() => {});
      const shown = await page.$$eval('#anniversary-dates li', (items) => items.map((li) => li.dataset.solar));
      assert.deepEqual(shown, expected, JSON.stringify(a));
      // The calendar file is made after the dates are listed (ical.js loads on first use): the
      // link shows once it is ready.
      await page.waitForFunction(() => !document.querySelector('#anniversary-ics').hidden);
      const link = await page.evaluate(() => {
        const a = document.querySelector('#anniversary-ics');
        return { download: a.getAttribute('download'), href: a.getAttribute('href') };
      });
      assert.match(link.download ?? '', /\.ics$/);
      assert.match(link.href ?? '', /^blob:/);
      assert.equal(await page.getAttribute('#anniversary-message', 'aria-live'), 'polite',
                   'the summary is read out when it changes');
    }
  });
});

// A title that shows nothing (white space and Unicode's default-ignorable characters alone) is
// refused as the program refuses it, and no date is listed; a title of white space alone is no
// title, and the default one is taken.
test('the anniversary form refuses a title that shows nothing', async () => {
  await withPage(session, {}, '?lang=en', async (page) => {
    const a = { month: 3, leap: false, day: 15, keepLeap: false, shortMonth: 'last', from: 2027, to: 2030 };
    for (const title of ['\u200b', '\u200e\u200f', '\u00ad', '\u3164', '\u2060\ufe0f', 'a\u200b ']) {
      await page.evaluate(() => { document.querySelector('#anniversary-message').textContent = ''; });
      await anniversary(page, { ...a, title });
      await page.waitForFunction(() => document.querySelector('#anniversary-message').textContent !== '' ||
                                       !document.querySelector('#anniversary-title-fault').hidden);
      const message = await page.locator('#anniversary-title-fault').innerText();
      const listed = await page.locator('#anniversary-dates li').count();
      if (title.startsWith('a')) {
        assert.equal(listed, expectedDates(a).length, JSON.stringify(title));
      } else {
        assert.equal(message, 'the title is blank', JSON.stringify(title));
        assert.equal(listed, 0, JSON.stringify(title));
        assert.ok(await page.locator('#anniversary-ics').isHidden(), JSON.stringify(title));
      }
    }
  });
});

// Each field of the anniversary's form that is wrong says so in its own line, beside it, in the
// page's language, the field marked invalid and its line its description; no date is listed
// while one is wrong, and a line goes when its fault does.
const fieldFaults = (page) => page.evaluate(() => Object.fromEntries(
  ['day', 'title', 'from', 'to', 'remind'].map((field) => {
    const input = document.querySelector(`#anniversary-${field}`);
    const line = document.querySelector(`#anniversary-${field}-fault`);
    const described = (input.getAttribute('aria-describedby') ?? '').split(' ').includes(line.id);
    const invalid = input.getAttribute('aria-invalid') === 'true';
    const shown = line.hidden ? '' : line.textContent;
    return [field, described && invalid === (shown !== '') ? shown : `${shown} (aria ${described} ${invalid})`];
  })));

const faultWords = {
  en: {
    day: 'The day must be a number from 1 to 30.',
    blank: 'the title is blank',
    long: 'the title is longer than 65536 bytes',
    from: `The first year must be one of ${firstYear} to ${lastYear}.`,
    to: `The last year must be one of ${firstYear} to ${lastYear}.`,
    order: 'The last year must not come before the first.',
    remind: (value) => `The reminder ${value} is not a number and a unit, d, h or m (1d, 9h, 30m).`,
    early: (value) => `The reminder ${value} is more than 366 days before the day.`,
  },
  ko: {
    day: '일은 1에서 30 사이의 수여야 합니다.',
    blank: '제목이 공백뿐입니다',
    long: '제목이 65536바이트보다 깁니다',
    from: `첫 해는 음력 ${firstYear}년에서 ${lastYear}년 사이여야 합니다.`,
    to: `마지막 해는 음력 ${firstYear}년에서 ${lastYear}년 사이여야 합니다.`,
    order: '마지막 해는 첫 해보다 앞설 수 없습니다.',
    remind: (value) => `알림 ${value}는 숫자와 단위 d, h, m이 아닙니다 (1d, 9h, 30m).`,
    early: (value) => `알림 ${value}는 그날보다 366일 넘게 앞섭니다.`,
  },
};

test('each wrong field of the anniversary form says what is wrong with it, beside it', async () => {
  for (const lang of ['en', 'ko']) {
    await withPage(session, {}, `?lang=${lang}`, async (page) => {
      const w = faultWords[lang];
      const a = { month: 3, leap: false, day: 15, title: '', keepLeap: false, shortMonth: 'last', from: 2027, to: 2030 };
      const none = { day: '', title: '', from: '', to: '', remind: '' };
      const submitted = async (b) => {
        await page.evaluate(() => { document.querySelector('#anniversary-dates').replaceChildren(); });
        await anniversary(page, b);
        await page.waitForFunction(() => document.querySelector('#anniversary-dates li') !== null ||
          [...document.querySelectorAll('.field-fault')].some((line) => !line.hidden));
        return { faults: await fieldFaults(page), listed: await page.locator('#anniversary-dates li').count() };
      };
      let found = await submitted({ ...a, day: 31, title: '\u200b', from: 1800, to: lastYear + 1, remind: '1d, 2x' });
      assert.deepEqual(found.faults, { day: w.day, title: w.blank, from: w.from, to: w.to, remind: w.remind('"2x"') });
      assert.equal(found.listed, 0);
      assert.ok(await page.locator('#anniversary-ics').isHidden());
      found = await submitted({ ...a, title: 'Grandmother', from: 2030, to: 2027, remind: '367d' });
      assert.deepEqual(found.faults, { ...none, to: w.order, remind: w.early('"367d"') });
      assert.equal(found.listed, 0);
      // A title longer than the program takes, set whole (typing it would take minutes).
      await page.fill('#anniversary-title', 'x'.repeat(65537));
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => !document.querySelector('#anniversary-title-fault').hidden);
      assert.deepEqual((await fieldFaults(page)).title, w.long);
      found = await submitted({ ...a, title: '', remind: '1d, 9h' });
      assert.deepEqual(found.faults, none);
      assert.equal(found.listed, 4);
      // The longest title the program takes is taken.
      await page.evaluate(() => { document.querySelector('#anniversary-dates').replaceChildren(); });
      await page.fill('#anniversary-title', 'x'.repeat(65536));
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.querySelector('#anniversary-dates li') !== null);
      assert.deepEqual(await fieldFaults(page), none);
    });
  }
});

test('the months before and after by keyboard: Enter and Space on their buttons', async () => {
  await withPage(session, {}, '?month=2027-02', async (page) => {
    await tabTo(page, 'next-month');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#calendar[data-month="2027-03"]');
    await page.keyboard.press(' ');
    await page.waitForSelector('#calendar[data-month="2027-04"]');
    assert.equal(await focused(page), 'next-month', 'the focus stays on the button');
    await page.keyboard.press('Shift+Tab');
    for (let k = 0; k < 10 && (await focused(page)) !== 'previous-month'; ++k) await page.keyboard.press('Shift+Tab');
    assert.equal(await focused(page), 'previous-month');
    for (const month of ['2027-03', '2027-02', '2027-01', '2026-12']) {
      await page.keyboard.press('Enter');
      await page.waitForSelector(`#calendar[data-month="${month}"]`);
    }
    assert.equal(new URL(page.url()).searchParams.get('month'), '2026-12');
  });
});

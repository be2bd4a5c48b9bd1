// The calendar's web page: the month as a Korean family's wall calendar, a day's lunar date and
// names, a lunar date's solar date, and an anniversary's solar dates with a calendar file. Every
// date comes from the calendar's C++, the package korean-lunisolar's API (calendar.js) over the
// page's one WebAssembly module (page.wasm), which also makes the month's markup (the C++ month
// view) and an anniversary's dates and events (lunar-anniversary's C++); the words come from the
// programs' catalogue (texts/LANG.json). The address holds what is shown: ?month=2027-02,
// ?date=2033-12-22, ?lunar=2033-11L-01, ?lang=ko|en.
import { calendarOf } from './calendar.js';
import { textsOf } from './texts.js';
import { monthTexts, monthViewOf, fill } from './month-view.js';

const LANGUAGES = ['ko', 'en'];
// The months the calendar shows: those that hold a day of the table.
const FIRST_MONTH = { year: 1881, month: 1 };
const LAST_MONTH = { year: 2051, month: 2 };
const WEEKDAYS = ['SUN', 'MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT'];

const $ = (id) => document.getElementById(id);
const two = (n) => String(n).padStart(2, '0');
const solarText = (d) => `${String(d.year).padStart(4, '0')}-${two(d.month)}-${two(d.day)}`;
const monthText = (m) => `${String(m.year).padStart(4, '0')}-${two(m.month)}`;
const monthIndex = (m) => m.year * 12 + m.month - 1;
const monthAt = (index) => ({ year: Math.floor(index / 12), month: (index % 12) + 1 });
const inMonths = (m) =>
  monthIndex(m) >= monthIndex(FIRST_MONTH) && monthIndex(m) <= monthIndex(LAST_MONTH);

function parseMonth(text) {
  const match = /^(\d{4})-(\d{2})$/.exec(text ?? '');
  if (!match) return null;
  const m = { year: Number(match[1]), month: Number(match[2]) };
  return m.month >= 1 && m.month <= 12 && inMonths(m) ? m : null;
}

function parseSolar(text) {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text ?? '');
  if (!match) return null;
  const d = { year: Number(match[1]), month: Number(match[2]), day: Number(match[3]) };
  const date = new Date(Date.UTC(d.year, d.month - 1, d.day));
  if (date.getUTCMonth() !== d.month - 1 || date.getUTCDate() !== d.day) return null;
  return inMonths(d) ? d : null;
}

// A lunar date in a link, written as the library writes one (2033-11L-01), whether or not the
// calendar holds it: a link to a date that does not exist is answered as the form answers it.
function parseLunarLink(text) {
  const match = /^(\d{4})-(\d{2})(L?)-(\d{2})$/.exec(text ?? '');
  if (!match) return null;
  const lunar = { year: Number(match[1]), month: Number(match[2]), day: Number(match[4]),
                  leap: match[3] === 'L' };
  return lunar.month >= 1 && lunar.month <= 12 ? lunar : null;
}

// The page's own words, each a message of the catalogue under the context "page".
function pageWords(texts) {
  const { translated } = texts;
  return {
    title: translated('page', 'Korean lunisolar calendar'),
    language: translated('page', 'Language'),
    months: translated('page', 'Months'),
    previousMonth: translated('page', 'Previous month'),
    nextMonth: translated('page', 'Next month'),
    month: translated('page', 'Month'),
    calendarHint: translated('page', 'Tap a day, or move with the arrow keys and press Enter, to see its lunar date and names.'),
    dayHeading: translated('page', 'The day'),
    lunarHeading: translated('page', 'From a lunar date'),
    lunarYear: translated('page', 'Lunar year'),
    lunarMonth: translated('page', 'Month'),
    lunarDay: translated('page', 'Day'),
    lunarSubmit: translated('page', 'Show the solar date'),
    leapMonth: translated('page', 'Leap month'),
    leapOf: translated('page', 'leap month {month} in {year}'),
    noLeapIn: translated('page', '{year} has no leap month'),
    monthNumber: translated('page', 'month {month}'),
    anniversaryHeading: translated('page', 'An anniversary'),
    anniversaryMonth: translated('page', 'Lunar month'),
    anniversaryLeap: translated('page', 'Leap month'),
    anniversaryDay: translated('page', 'Day'),
    anniversaryTitle: translated('page', 'Title'),
    keepLeap: translated('page', 'Keep a leap-month date in the leap month, in the years that have it'),
    shortMonth: translated('page', 'Day 30 of a 29-day month'),
    shortMonthLast: translated('page', 'on its last day, the 29th'),
    shortMonthNext: translated('page', 'on the day after, the 1st of the next month'),
    eve: translated('page', 'Keep it on the eve, the solar day before'),
    // TRANSLATORS: 1d, 9h and 30m as lunar-anniversary's --remind takes them: days, hours, minutes
    remind: translated('page', 'Reminders in the calendar file, before the day: 1d, 9h, 30m'),
    fromYear: translated('page', 'From the lunar year'),
    toYear: translated('page', 'To the lunar year'),
    anniversarySubmit: translated('page', 'Show its solar dates'),
    download: translated('page', 'Download the calendar file (.ics)'),
    solarDate: translated('page', 'Solar date'),
    lunarDate: translated('page', 'Lunar date'),
    yearName: translated('page', 'Year'),
    monthName: translated('page', 'Month'),
    dayName: translated('page', 'Day'),
    holidays: translated('page', 'Holidays'),
    solarTerm: translated('page', 'Solar term'),
    almanac: translated('page', 'By the solar terms'),
    // TRANSLATORS: a solar term and its time in Korea's calendar time: "Beginning of Spring (입춘 立春), 17:27"
    termWords: translated('page', '{english} ({hangul} {hanja}), {time}'),
    // TRANSLATORS: the almanac's sexagenary year and month, the Korean in hangul: "갑진년 병인월"
    almanacWords: translated('page', '{year_romanized} year, {month_romanized} month'),
    // TRANSLATORS: the almanac's year and month from a 절's minute on: "from 17:27: Gapjin year, Byeongin month"
    almanacFrom: translated('page', 'from {time}: {names}'),
    noHoliday: translated('page', 'none'),
    notInTable: translated('page', 'The calendar holds no lunar date for this day.'),
    lunarWords: translated('page', 'lunar year {year}, month {month}, day {day}'),
    lunarLeapWords: translated('page', 'lunar year {year}, leap month {month}, day {day}'),
    yearWords: translated('page', '{hangul} ({hanja}), {romanized}: the year of the {animal} ({animal_hangul})'),
    cycleWords: translated('page', '{hangul} ({hanja}), {romanized}'),
    solarWeekday: translated('page', '{date}, {weekday}'),
    noSuchDate: translated('page', 'There is no such lunar date: {date}.'),
    outsideYears: translated('page', 'The lunar year must be one of {first} to {last}.'),
    badDay: translated('page', 'The day must be a number from 1 to 30.'),
    badFrom: translated('page', 'The first year must be one of {first} to {last}.'),
    badTo: translated('page', 'The last year must be one of {first} to {last}.'),
    badOrder: translated('page', 'The last year must not come before the first.'),
    badReminder: translated('page', 'The reminder {value} is not a number and a unit, d, h or m (1d, 9h, 30m).'),
    earlyReminder: translated('page', 'The reminder {value} is more than 366 days before the day.'),
    noDates: translated('page', 'The anniversary has no day in these years.'),
    anniversaryLine: translated('page', '{date}, {weekday}: lunar {lunar}'),
    anniversaryCount: translated('page', '{count} dates, {from} to {to}'),
    weekdays: [
      translated('page', 'Sunday'),
      translated('page', 'Monday'),
      translated('page', 'Tuesday'),
      translated('page', 'Wednesday'),
      translated('page', 'Thursday'),
      translated('page', 'Friday'),
      translated('page', 'Saturday'),
    ],
  };
}

// The language: ?lang= if the page has it, else the first of the browser's languages that it
// has; English, the messages themselves, when none is.
function chosenLanguage(params) {
  const asked = params.get('lang');
  if (LANGUAGES.includes(asked)) return asked;
  for (const tag of navigator.languages ?? [navigator.language]) {
    const primary = String(tag).toLowerCase().split('-')[0];
    if (LANGUAGES.includes(primary)) return primary;
  }
  return 'en';
}

async function catalogueOf(language) {
  if (language === 'en') return undefined;
  const response = await fetch(`texts/${language}.json`);
  if (!response.ok) throw new Error(`texts/${language}.json: ${response.status}`);
  return response.json();
}

// The page's WebAssembly module, fetched and instantiated once. It imports the anniversaries'
// page.translate, which answers for anniversary.js once the anniversaries' form has loaded it.
let translate = () => 0;
const moduleImports = { page: { translate: (...args) => translate(...args) } };
async function pageModule() {
  const response = await fetch('page.wasm');
  if (!response.ok) throw new Error(`page.wasm: ${response.status}`);
  const { instance } = WebAssembly.instantiateStreaming &&
      response.headers.get('Content-Type') === 'application/wasm'
    ? await WebAssembly.instantiateStreaming(response, moduleImports)
    : await WebAssembly.instantiate(await response.arrayBuffer(), moduleImports);
  // A module that derives its tables as it starts does so once, before any other call.
  instance.exports._initialize?.();
  return instance;
}

const catalogues = new Map();
function catalogue(language) {
  if (!catalogues.has(language)) catalogues.set(language, catalogueOf(language));
  return catalogues.get(language);
}

const params = new URLSearchParams(location.search);
const started = {
  module: pageModule(),
  texts: catalogue(chosenLanguage(params)),
};
// The forms show before the page is ready to answer them: sent meanwhile, they stay (sent as a
// plain form, they would load the page again).
for (const form of document.forms) {
  form.addEventListener('submit', (event) => {
    if (document.documentElement.dataset.ready !== 'true') event.preventDefault();
  });
}

const state = {
  cal: null,
  view: null,
  texts: null,
  words: null,
  language: 'en',
  shown: null,      // the month shown
  selected: null,   // the solar date selected
  focused: null,    // the day whose cell takes the focus in the grid
  today: null,
  icsUrl: null,
};

function todayDate() {
  const now = new Date();
  return { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() };
}

// The address: what is shown, written back with replaceState.
function writeAddress(changes) {
  const url = new URL(location.href);
  for (const [key, value] of Object.entries(changes)) {
    if (value === null) url.searchParams.delete(key);
    else url.searchParams.set(key, value);
  }
  history.replaceState(null, '', url);
}

function weekdayName(date) {
  const day = state.cal.calendarDay(date.year, date.month, date.day);
  const index = day ? WEEKDAYS.indexOf(day.weekday)
    : new Date(Date.UTC(date.year, date.month - 1, date.day)).getUTCDay();
  return state.words.weekdays[index];
}

// The page's words in its language, on every element that names one.
function applyWords() {
  const { words } = state;
  document.documentElement.lang = state.language;
  document.title = words.title;
  for (const element of document.querySelectorAll('[data-word]')) {
    element.textContent = words[element.dataset.word];
  }
  for (const element of document.querySelectorAll('[data-label-word]')) {
    element.setAttribute('aria-label', words[element.dataset.labelWord]);
  }
  $('language').value = state.language;
  for (const id of ['lunar-month', 'anniversary-month']) {
    const select = $(id);
    const value = select.value || '1';
    select.replaceChildren();
    for (let month = 1; month <= 12; ++month) {
      const option = document.createElement('option');
      option.value = String(month);
      option.textContent = fill(words.monthNumber, { month: String(month) });
      select.append(option);
    }
    select.value = value;
  }
  updateLeap();
}

// --- The month -------------------------------------------------------------------------------

function cells() {
  return [...$('calendar').querySelectorAll('td[data-solar]')];
}

function cellOf(date) {
  return $('calendar').querySelector(`td[data-solar="${solarText(date)}"]`);
}

function showMonth(month, { focus = null } = {}) {
  const { cal, view, texts } = state;
  state.shown = month;
  const markup = view.html(month.year, month.month, state.today,
    monthTexts(texts, cal, month.year, month.month));
  const calendar = $('calendar');
  calendar.innerHTML = markup;
  calendar.dataset.month = monthText(month);
  const table = calendar.querySelector('table');
  const heading = calendar.querySelector('h2');
  if (heading) heading.id = 'month-title';
  if (table) {
    table.setAttribute('role', 'grid');
    table.setAttribute('aria-labelledby', 'month-title');
  }
  // The grid takes the focus at one day: the selected one, today, or the first.
  const days = cells();
  const inMonth = (d) => d && d.year === month.year && d.month === month.month;
  const at = [focus, state.selected, state.today].find(inMonth) ?? { ...month, day: 1 };
  state.focused = at;
  // Each day read out whole: its date and weekday, its lunar date, its holidays.
  const entries = new Map(cal.calendarMonth(month.year, month.month)
    .map((entry) => [solarText(entry.solar), entry]));
  const holidayNames = new Map();
  for (const holiday of cal.holidays(month.year)) {
    if (holiday.date.month !== month.month) continue;
    const key = solarText(holiday.date);
    const name = state.language === 'ko' ? holiday.korean : holiday.english;
    holidayNames.set(key, [...(holidayNames.get(key) ?? []), name]);
  }
  for (const cell of days) {
    const date = parseSolar(cell.dataset.solar);
    const entry = entries.get(cell.dataset.solar);
    const label = [fill(state.words.solarWeekday,
      { date: cell.dataset.solar, weekday: date ? weekdayName(date) : '' })];
    if (entry) label.push(lunarWords(entry.lunar));
    label.push(...(holidayNames.get(cell.dataset.solar) ?? []));
    cell.setAttribute('aria-label', label.join('; '));
    const selected = state.selected !== null && cell.dataset.solar === solarText(state.selected);
    cell.setAttribute('aria-selected', selected ? 'true' : 'false');
    cell.tabIndex = cell.dataset.solar === solarText(at) ? 0 : -1;
  }
  $('month-picker').value = monthText(month);
  $('previous-month').disabled = monthIndex(month) <= monthIndex(FIRST_MONTH);
  $('next-month').disabled = monthIndex(month) >= monthIndex(LAST_MONTH);
  $('month-status').textContent = heading ? heading.textContent : '';
  if (focus) cellOf(at)?.focus();
}

function moveMonth(step) {
  const next = monthAt(monthIndex(state.shown) + step);
  if (!inMonths(next)) return;
  showMonth(next);
  writeAddress({ month: monthText(next), date: null });
}

function selectDay(date) {
  if (state.shown.year !== date.year || state.shown.month !== date.month) {
    state.selected = date;
    showMonth({ year: date.year, month: date.month }, { focus: date });
  } else {
    state.selected = date;
    for (const cell of cells()) {
      const selected = cell.dataset.solar === solarText(date);
      cell.setAttribute('aria-selected', selected ? 'true' : 'false');
      cell.tabIndex = selected ? 0 : -1;
    }
    state.focused = date;
  }
  showDetails(date);
  writeAddress({ date: solarText(date), month: null });
}

function moveFocus(days) {
  const from = state.focused;
  const utc = new Date(Date.UTC(from.year, from.month - 1, from.day + days));
  const to = { year: utc.getUTCFullYear(), month: utc.getUTCMonth() + 1, day: utc.getUTCDate() };
  if (!inMonths(to)) return;
  if (to.year !== state.shown.year || to.month !== state.shown.month) {
    showMonth({ year: to.year, month: to.month }, { focus: to });
    writeAddress({ month: monthText(to), date: null });
    return;
  }
  for (const cell of cells()) cell.tabIndex = cell.dataset.solar === solarText(to) ? 0 : -1;
  state.focused = to;
  cellOf(to)?.focus();
}

function onCalendarKey(event) {
  const cell = event.target.closest?.('td[data-solar]');
  if (!cell) return;
  const steps = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -7, ArrowDown: 7 };
  if (event.key in steps) {
    event.preventDefault();
    moveFocus(steps[event.key]);
  } else if (event.key === 'Enter' || event.key === ' ') {
    event.preventDefault();
    selectDay(parseSolar(cell.dataset.solar));
  } else if (event.key === 'PageUp' || event.key === 'PageDown') {
    // The same day of the month before or after, or its last day when the month is shorter.
    event.preventDefault();
    const month = monthAt(monthIndex(state.shown) + (event.key === 'PageUp' ? -1 : 1));
    if (!inMonths(month)) return;
    const length = new Date(Date.UTC(month.year, month.month, 0)).getUTCDate();
    showMonth(month, { focus: { ...month, day: Math.min(state.focused.day, length) } });
    writeAddress({ month: monthText(month), date: null });
  }
}

// --- A day's details -------------------------------------------------------------------------

function names(words, pattern, name) {
  return fill(pattern, {
    hangul: name.hangul,
    hanja: name.hanja,
    // In the Revised Romanization, and the animal by its usual English name.
    romanized: name.revisedRomanization,
    animal: name.animalEnglish ?? '',
    animal_hangul: name.animalHangul ?? '',
  });
}

function lunarWords(lunar) {
  const { words } = state;
  return fill(lunar.leap ? words.lunarLeapWords : words.lunarWords, {
    year: String(lunar.year),
    month: String(lunar.month),
    day: String(lunar.day),
  });
}

function detailRow(list, term, ...values) {
  const dt = document.createElement('dt');
  dt.textContent = term;
  list.append(dt);
  for (const value of values) {
    const dd = document.createElement('dd');
    if (value instanceof Node) dd.append(value);
    else dd.textContent = value;
    list.append(dd);
  }
}

const clockText = (time) => `${two(time.hour)}:${two(time.minute)}`;

// The almanac's year and month: 갑진년 병인월, Gapjin year, Byeongin month.
function almanacWords(found) {
  const { yearName: y, monthName: m } = found;
  return fill(state.words.almanacWords, {
    year_romanized: y.revisedRomanization, year_hangul: y.hangul, year_hanja: y.hanja,
    month_romanized: m.revisedRomanization, month_hangul: m.hangul, month_hanja: m.hanja,
  });
}

// The day's solar term with its time, and the almanac's year and month by the terms: those at
// the day's start, and on a day whose 절 falls after midnight, those from its minute on.
function termDetails(list, date) {
  const { cal, words } = state;
  const found = cal.solarTermOn(date.year, date.month, date.day);
  if (found) {
    const time = document.createElement('time');
    time.dateTime = found.instant.toISOString();
    time.textContent = fill(words.termWords, {
      hangul: found.term.hangul,
      hanja: found.term.hanja,
      english: found.term.english,
      time: clockText(found.time),
    });
    detailRow(list, words.solarTerm, time);
  }
  const start = cal.almanacNames(date.year, date.month, date.day, 0, 0);
  const turns = found?.term.sectional && (found.time.hour > 0 || found.time.minute > 0)
    ? cal.almanacNames(date.year, date.month, date.day, found.time.hour, found.time.minute)
    : null;
  const values = [];
  if (start) values.push(almanacWords(start));
  if (turns) values.push(fill(words.almanacFrom, { time: clockText(found.time), names: almanacWords(turns) }));
  if (values.length > 0) detailRow(list, words.almanac, ...values);
}

function showDetails(date) {
  const { cal, words } = state;
  const details = $('day-details');
  const list = document.createElement('dl');
  const day = cal.calendarDay(date.year, date.month, date.day);
  const time = document.createElement('time');
  time.dateTime = solarText(date);
  time.textContent = fill(words.solarWeekday, { date: solarText(date), weekday: weekdayName(date) });
  detailRow(list, words.solarDate, time);
  if (day) {
    const text = cal.formatLunar(day.lunar);
    const form = document.createElement('span');
    form.className = 'lunar-form';
    form.textContent = text;
    detailRow(list, words.lunarDate, form, lunarWords(day.lunar));
    detailRow(list, words.yearName, names(words, words.yearWords, day.yearName));
    detailRow(list, words.monthName, names(words, words.cycleWords, day.monthName));
    detailRow(list, words.dayName, names(words, words.cycleWords, day.dayName));
  } else {
    detailRow(list, words.lunarDate, words.notInTable);
  }
  termDetails(list, date);
  const holidays = cal.holidays(date.year).filter(
    (h) => h.date.month === date.month && h.date.day === date.day);
  const named = holidays.map((h) => (state.language === 'ko' ? h.korean : h.english));
  detailRow(list, words.holidays, ...(named.length > 0 ? named : [words.noHoliday]));
  details.replaceChildren(list);
}

// --- A lunar date's solar date ---------------------------------------------------------------

function numberOf(id) {
  const text = $(id).value.trim();
  return /^-?\d+$/.test(text) ? Number(text) : NaN;
}

function updateLeap() {
  const { cal, words } = state;
  if (!cal || !words) return;
  const year = numberOf('lunar-year');
  const month = Number($('lunar-month').value);
  const leap = Number.isInteger(year) ? cal.leapMonth(year) : 0;
  const box = $('lunar-leap');
  const offered = leap !== 0 && leap === month;
  box.disabled = !offered;
  if (!offered) box.checked = false;
  const which = !Number.isInteger(year) || year < cal.firstLunarYear || year > cal.lastLunarYear
    ? ''
    : leap === 0
      ? fill(words.noLeapIn, { year: String(year) })
      : fill(words.leapOf, { year: String(year), month: String(leap) });
  $('lunar-leap-label').textContent = which ? `${words.leapMonth} (${which})` : words.leapMonth;
}

function showLunar(lunar) {
  const { cal, words } = state;
  const result = $('lunar-result');
  if (lunar.year < cal.firstLunarYear || lunar.year > cal.lastLunarYear) {
    result.textContent = fill(words.outsideYears,
      { first: String(cal.firstLunarYear), last: String(cal.lastLunarYear) });
    return null;
  }
  if (!Number.isInteger(lunar.day) || lunar.day < 1 || lunar.day > 30) {
    result.textContent = words.badDay;
    return null;
  }
  const solar = cal.toSolar(lunar.year, lunar.month, lunar.day, lunar.leap);
  // The package writes only the dates that exist; one that does not, in the same form.
  const text = cal.formatLunar(lunar) ??
    `${String(lunar.year).padStart(4, '0')}-${two(lunar.month)}${lunar.leap ? 'L' : ''}-${two(lunar.day)}`;
  if (!solar) {
    result.textContent = fill(words.noSuchDate, { date: text });
    return null;
  }
  result.replaceChildren();
  const time = document.createElement('time');
  time.dateTime = solarText(solar);
  time.textContent = fill(words.solarWeekday, { date: solarText(solar), weekday: weekdayName(solar) });
  result.append(time);
  return text;
}

function fillLunarForm(lunar) {
  $('lunar-year').value = String(lunar.year);
  $('lunar-month').value = String(lunar.month);
  updateLeap();
  $('lunar-leap').checked = lunar.leap && !$('lunar-leap').disabled;
  $('lunar-day').value = String(lunar.day);
}

function onLunarSubmit(event) {
  event.preventDefault();
  const lunar = {
    year: numberOf('lunar-year'),
    month: Number($('lunar-month').value),
    day: numberOf('lunar-day'),
    leap: $('lunar-leap').checked,
  };
  if (!Number.isInteger(lunar.year)) lunar.year = 0;
  const text = showLunar(lunar);
  writeAddress({ lunar: text && state.cal.parseLunar(text) ? text : null });
}

// --- An anniversary --------------------------------------------------------------------------

let ical;
function icalModule() {
  ical ??= import('./vendor/ical.js').then((module) => module.default);
  return ical;
}

// The anniversaries over the page's module, their script loaded when the form is first sent.
let anniversaries;
function anniversariesModule() {
  anniversaries ??= import('./anniversary.js').then(({ anniversariesOf }) =>
    anniversariesOf(async (imports) => {
      translate = imports.page.translate;
      return started.module;
    }));
  return anniversaries;
}

function fileName(title) {
  // Letters (hangul among them) and digits; a run of anything else, one hyphen.
  const name = title.trim().replace(/[^\p{L}\p{N}_]+/gu, '-').replace(/^-+|-+$/g, '');
  return `${name || 'anniversary'}.ics`;
}

// Each field of the anniversary's form with what is wrong with it, its own line beside it: the
// faults of `faults` ({ field: message }) shown, every other field's hidden.
const ANNIVERSARY_FIELDS = ['day', 'title', 'from', 'to', 'remind'];
function showFieldFaults(faults) {
  for (const field of ANNIVERSARY_FIELDS) {
    const input = $(`anniversary-${field}`);
    const line = $(`anniversary-${field}-fault`);
    const fault = faults[field] ?? '';
    line.textContent = fault;
    line.hidden = fault === '';
    if (fault === '') input.removeAttribute('aria-invalid');
    else input.setAttribute('aria-invalid', 'true');
  }
}

// The reminders as the form takes them: lunar-anniversary's --remind, but with spaces around
// the commas allowed, and none when the field is empty.
function remindersOf(made, text) {
  const items = text.split(',').map((item) => item.trim());
  if (items.length === 1 && items[0] === '') return { minutes: [] };
  return made.reminders(state.texts, items.join(','));
}

async function onAnniversarySubmit(event) {
  event.preventDefault();
  const { cal, words } = state;
  const message = $('anniversary-message');
  const list = $('anniversary-dates');
  const link = $('anniversary-ics');
  const anniversary = {
    month: Number($('anniversary-month').value),
    day: numberOf('anniversary-day'),
    leap: $('anniversary-leap').checked,
    title: $('anniversary-title').value.trim(),
  };
  const customs = {
    keepLeap: $('anniversary-keep-leap').checked,
    shortMonth: $('anniversary-short-month').value === 'next' ? 'next' : 'last',
    eve: $('anniversary-eve').checked,
  };
  const years = { from: numberOf('anniversary-from'), to: numberOf('anniversary-to') };
  list.replaceChildren();
  message.textContent = '';
  link.hidden = true;
  if (state.icsUrl) {
    URL.revokeObjectURL(state.icsUrl);
    state.icsUrl = null;
  }
  const made = await anniversariesModule();
  // Every field that is wrong says so, each in its own line; no date is listed until none is.
  const faults = {};
  if (!Number.isInteger(anniversary.day) || anniversary.day < 1 || anniversary.day > 30) {
    faults.day = words.badDay;
  }
  // A title that calendar readers would drop or show deceptively, or longer than the program
  // takes, is refused as the program refuses it.
  const titleFault = anniversary.title === '' ? '' : made.titleFault(state.texts, anniversary.title);
  if (titleFault !== '') faults.title = titleFault;
  const first = cal.firstLunarYear;
  const last = cal.lastLunarYear;
  const range = { first: String(first), last: String(last) };
  const inRange = (year) => Number.isInteger(year) && year >= first && year <= last;
  if (!inRange(years.from)) faults.from = fill(words.badFrom, range);
  if (!inRange(years.to)) faults.to = fill(words.badTo, range);
  else if (inRange(years.from) && years.from > years.to) faults.to = words.badOrder;
  const reminders = remindersOf(made, $('anniversary-remind').value);
  if (reminders.fault) {
    const pattern = reminders.fault === 'too_early' ? words.earlyReminder : words.badReminder;
    faults.remind = fill(pattern, { value: reminders.value ?? '' });
  }
  showFieldFaults(faults);
  if (Object.keys(faults).length > 0) return;

  const dates = made.dates(anniversary, customs, years, state.texts);
  if (dates.length === 0) {
    message.textContent = words.noDates;
    return;
  }
  for (const date of dates) {
    const item = document.createElement('li');
    item.dataset.solar = solarText(date.solar);
    item.textContent = fill(words.anniversaryLine, {
      date: solarText(date.solar),
      weekday: weekdayName(date.solar),
      lunar: cal.formatLunar(date.kept) ?? '',
    });
    // Why the day is not the asked date's, in the program's words.
    if (date.moved !== '') {
      const why = document.createElement('span');
      why.className = 'moved';
      why.textContent = date.moved;
      item.append(' ', why);
    }
    list.append(item);
  }
  message.textContent = fill(words.anniversaryCount, {
    count: String(dates.length),
    from: String(years.from),
    to: String(years.to),
  });
  const ICAL = await icalModule();
  const text = made.calendar(ICAL, state.texts, anniversary, customs, years,
    { stamp: new Date(), reminders: reminders.minutes });
  state.icsUrl = URL.createObjectURL(new Blob([text], { type: 'text/calendar;charset=utf-8' }));
  link.href = state.icsUrl;
  link.download = fileName(anniversary.title);
  link.hidden = false;
}

// --- The page --------------------------------------------------------------------------------

async function useLanguage(language) {
  state.language = language;
  state.texts = textsOf(await catalogue(language));
  state.words = pageWords(state.texts);
  applyWords();
}

async function switchLanguage() {
  const language = $('language').value;
  if (!LANGUAGES.includes(language)) return;
  await useLanguage(language);
  writeAddress({ lang: language });
  showMonth(state.shown);
  if (state.selected) showDetails(state.selected);
  const lunar = parseLunarLink(new URLSearchParams(location.search).get('lunar'));
  if (lunar) showLunar(lunar);
  else $('lunar-result').textContent = '';
  $('anniversary-message').textContent = '';
  $('anniversary-dates').replaceChildren();
  $('anniversary-ics').hidden = true;
  showFieldFaults({});
}

async function start() {
  // The words first, as soon as they come: the page shows its frame meanwhile.
  state.language = chosenLanguage(params);
  state.texts = textsOf(await started.texts);
  state.words = pageWords(state.texts);
  applyWords();
  const instance = await started.module;
  const cal = calendarOf(instance);
  state.cal = cal;
  state.view = monthViewOf(instance);
  state.today = todayDate();

  const lunarYear = cal.toLunar(state.today.year, state.today.month, state.today.day)?.year ??
    state.today.year;
  const thisYear = Math.min(Math.max(lunarYear, cal.firstLunarYear), cal.lastLunarYear);
  $('lunar-year').value = String(thisYear);
  $('lunar-day').value = '1';
  $('anniversary-day').value = '1';
  $('anniversary-from').value = String(thisYear);
  $('anniversary-to').value = String(Math.min(thisYear + 9, cal.lastLunarYear));
  updateLeap();

  // What the address asks for: a day, or a month, or this month (the nearest the calendar
  // shows).
  const date = parseSolar(params.get('date'));
  let month = parseMonth(params.get('month'));
  if (date) {
    state.selected = date;
    month = { year: date.year, month: date.month };
  }
  if (!month) {
    const index = Math.min(Math.max(monthIndex(state.today), monthIndex(FIRST_MONTH)),
      monthIndex(LAST_MONTH));
    month = monthAt(index);
  }
  showMonth(month);
  performance.mark('month-shown');
  if (date) showDetails(date);
  const lunar = parseLunarLink(params.get('lunar'));
  if (lunar) {
    fillLunarForm(lunar);
    showLunar(lunar);
  }

  $('previous-month').addEventListener('click', () => moveMonth(-1));
  $('next-month').addEventListener('click', () => moveMonth(1));
  $('month-picker').addEventListener('change', () => {
    const picked = parseMonth($('month-picker').value);
    if (!picked) return;
    showMonth(picked);
    writeAddress({ month: monthText(picked), date: null });
  });
  const calendar = $('calendar');
  calendar.addEventListener('click', (event) => {
    const cell = event.target.closest?.('td[data-solar]');
    if (cell) selectDay(parseSolar(cell.dataset.solar));
  });
  calendar.addEventListener('keydown', onCalendarKey);
  $('language').addEventListener('change', () => {
    switchLanguage().catch(reportFault);
  });
  $('lunar-year').addEventListener('input', updateLeap);
  $('lunar-month').addEventListener('change', updateLeap);
  $('lunar-form').addEventListener('submit', onLunarSubmit);
  $('anniversary-form').addEventListener('submit', (event) => {
    onAnniversarySubmit(event).catch(reportFault);
  });
  document.documentElement.dataset.ready = 'true';
  // Kept for use with no network from now on, where the browser lets a page keep itself (over
  // https, or from localhost); where it does not, or refuses, the page works as it did online.
  navigator.serviceWorker?.register('sw.js').catch(() => {});
}

// A fault of the page itself: said on the page, where a reader sees it.
function reportFault(error) {
  const status = $('month-status');
  status.classList.remove('visually-hidden');
  status.textContent = String(error?.message ?? error);
}

start().catch(reportFault);

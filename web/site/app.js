// The calendar's web page: the month as a Korean family's wall calendar, a day's lunar date and
// names, a lunar date's solar date, and an anniversary's solar dates with a calendar file. Every
// date comes from the calendar's C++, the package korean-lunisolar's API (calendar.js) over the
// page's one WebAssembly module (page.wasm), which also makes the month's markup (the C++ month
// view) and an anniversary's dates and events (lunar-anniversary's C++); the words come from the
// programs' catalogue (texts/LANG.json). The address holds what is shown: ?month=2027-02,
// ?date=2033-12-22, ?lunar=2033-11L-01, ?lang=ko|en.
import { calendarOf } from './calendar.js';
import { textsOf } from './texts.js';
import { monthNames, monthTexts, monthViewOf, fill } from './month-view.js';

const LANGUAGES = ['ko', 'en'];
// The months the calendar shows: those that hold a day of the table, from the package's first
// and last days once it is loaded (as are the year fields' bounds, which index.html leaves open
// above).
let FIRST_MONTH = null;
let LAST_MONTH = null;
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

// A lunar date in a link, written as the library writes one (2033-11L-01), when the calendar
// holds it.
function parseLunarLink(text) {
  const lunar = typeof text === 'string' ? state.cal.parseLunar(text) : null;
  return lunar && state.cal.toSolar(lunar.year, lunar.month, lunar.day, lunar.leap) ? lunar : null;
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
    shownYear: translated('page', 'Year of the month shown'),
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
    // TRANSLATORS: said of a lunar date after the last year that KASI (한국천문연구원) published
    computed: translated('page', 'This lunar date is computed: KASI publishes the lunar calendar to {last}.'),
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
    // A link's part that the page cannot follow, said once the page has left it out.
    linkMonth: translated('page', 'The link asks for the month {month}, which the calendar does not show: it shows {first} to {last}.'),
    linkDate: translated('page', 'The link asks for the day {date}, which the calendar does not show: it shows {first} to {last}.'),
    linkLunar: translated('page', 'The link asks for the lunar date {date}, which the calendar does not hold: it holds the lunar years {first} to {last}.'),
    linkLanguage: translated('page', 'The link asks for the language {language}, which the page does not have.'),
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
  lunarAsked: null, // the lunar date the lunar form last answered, for its answer in each language
  linkFaults: [],   // what the page could not follow in the link it was opened with
  selected: null,   // the solar date selected
  focused: null,    // the day whose cell takes the focus in the grid
  today: null,
  icsUrl: null,
  anniversaryAnswered: false, // the anniversary form answered, to be answered again in another language
};

function todayDate() {
  const now = new Date();
  return { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() };
}

// The address: what is shown, written back; a new entry of the history for another month (so
// that Back steps through the months seen), the same entry for anything else.
function addressWith(changes) {
  const url = new URL(location.href);
  for (const [key, value] of Object.entries(changes)) {
    if (value === null) url.searchParams.delete(key);
    else url.searchParams.set(key, value);
  }
  return url;
}

function writeAddress(changes, { newMonth = false } = {}) {
  const url = addressWith(changes);
  if (url.href === location.href) return;
  if (newMonth) history.pushState(null, '', url);
  else history.replaceState(null, '', url);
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
  const names = monthNames(state.texts);
  for (const id of ['lunar-month', 'anniversary-month', 'month-month']) {
    const select = $(id);
    const value = select.value || '1';
    select.replaceChildren();
    for (let month = 1; month <= 12; ++month) {
      const option = document.createElement('option');
      option.value = String(month);
      option.textContent = id === 'month-month' ? names[month - 1]
        : fill(words.monthNumber, { month: String(month) });
      select.append(option);
    }
    select.value = value;
  }
  updateLeap();
  showLinkFaults();
}

// --- What the link asks for ------------------------------------------------------------------

// A link's part as the line about it quotes it: at most 40 characters.
const quoted = (text) => (text.length > 40 ? `${text.slice(0, 40)}…` : text);

function showLinkFaults() {
  const { cal, words } = state;
  const line = $('link-fault');
  if (!cal) return;
  const span = {
    month: { first: monthText(FIRST_MONTH), last: monthText(LAST_MONTH) },
    date: { first: solarText(cal.firstSolarDay), last: solarText(cal.lastSolarDay) },
    lunar: { first: String(cal.firstLunarYear), last: String(cal.lastLunarYear) },
  };
  const sentences = state.linkFaults.map(({ key, value }) => {
    if (key === 'lang') return fill(words.linkLanguage, { language: quoted(value) });
    if (key === 'month') return fill(words.linkMonth, { ...span.month, month: quoted(value) });
    return fill(key === 'date' ? words.linkDate : words.linkLunar, { ...span[key], date: quoted(value) });
  });
  line.textContent = sentences.join(' ');
  line.hidden = sentences.length === 0;
}

// The parts of the address that the page cannot follow, said in a line and left out of the
// address; the line goes once the reader moves on.
function takeLinkFaults(params, follows) {
  state.linkFaults = [];
  for (const [key, follow] of Object.entries(follows)) {
    const value = params.get(key);
    if (value !== null && !follow(value)) state.linkFaults.push({ key, value });
  }
  if (state.linkFaults.length > 0) {
    writeAddress(Object.fromEntries(state.linkFaults.map(({ key }) => [key, null])));
  }
  showLinkFaults();
}

function clearLinkFaults() {
  if (state.linkFaults.length === 0) return;
  state.linkFaults = [];
  showLinkFaults();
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
  // Each day read out whole: what the cell shows (the day, the lunar day, the holidays and the
  // solar term), then its date and weekday and its lunar date in words.
  const entries = new Map(cal.calendarMonth(month.year, month.month)
    .map((entry) => [solarText(entry.solar), entry]));
  for (const cell of days) {
    const date = parseSolar(cell.dataset.solar);
    const entry = entries.get(cell.dataset.solar);
    // The cell's parts are blocks, one under another: a space between each, as a reader of its
    // text (a screen reader, a search) takes it, changes nothing seen.
    const parts = [...cell.children];
    for (const part of parts.slice(1)) part.before(' ');
    const label = [parts.map((part) => part.textContent).join(' '),
      fill(state.words.solarWeekday, { date: cell.dataset.solar, weekday: date ? weekdayName(date) : '' })];
    if (entry) label.push(lunarWords(entry.lunar));
    cell.setAttribute('aria-label', label.join('; '));
    const selected = state.selected !== null && cell.dataset.solar === solarText(state.selected);
    cell.setAttribute('aria-selected', selected ? 'true' : 'false');
    if (cell.classList.contains('today')) cell.setAttribute('aria-current', 'date');
    cell.tabIndex = cell.dataset.solar === solarText(at) ? 0 : -1;
  }
  $('month-year').value = String(month.year);
  $('month-month').value = String(month.month);
  $('previous-month').disabled = monthIndex(month) <= monthIndex(FIRST_MONTH);
  $('next-month').disabled = monthIndex(month) >= monthIndex(LAST_MONTH);
  $('month-status').textContent = heading ? heading.textContent : '';
  if (focus) cellOf(at)?.focus();
}

// Another month shown, a new entry of the history.
function changeMonth(month, options) {
  showMonth(month, options);
  writeAddress({ month: monthText(month), date: null }, { newMonth: true });
  clearLinkFaults();
}

function moveMonth(step) {
  const next = monthAt(monthIndex(state.shown) + step);
  if (inMonths(next)) changeMonth(next);
}

// The month of the page's year and month fields; a year the calendar does not show puts back the
// year shown, a month past its last day the last month.
function onMonthChosen() {
  const year = numberOf('month-year');
  const month = Number($('month-month').value);
  if (!Number.isInteger(year) || year < FIRST_MONTH.year || year > LAST_MONTH.year) {
    $('month-year').value = String(state.shown.year);
    return;
  }
  const index = Math.min(Math.max(monthIndex({ year, month }), monthIndex(FIRST_MONTH)),
    monthIndex(LAST_MONTH));
  const chosen = monthAt(index);
  if (monthIndex(chosen) !== monthIndex(state.shown)) changeMonth(chosen);
  else $('month-month').value = String(chosen.month);
}

function selectDay(date) {
  const otherMonth = state.shown.year !== date.year || state.shown.month !== date.month;
  if (otherMonth) {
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
  writeAddress({ date: solarText(date), month: null }, { newMonth: otherMonth });
  clearLinkFaults();
}

function moveFocus(days) {
  const from = state.focused;
  const utc = new Date(Date.UTC(from.year, from.month - 1, from.day + days));
  const to = { year: utc.getUTCFullYear(), month: utc.getUTCMonth() + 1, day: utc.getUTCDate() };
  if (!inMonths(to)) return;
  if (to.year !== state.shown.year || to.month !== state.shown.month) {
    changeMonth({ year: to.year, month: to.month }, { focus: to });
    return;
  }
  for (const cell of cells()) cell.tabIndex = cell.dataset.solar === solarText(to) ? 0 : -1;
  state.focused = to;
  cellOf(to)?.focus();
}

// Home and End: the first and last day of the focused day's week in the month; with Ctrl, of
// the month.
function weekEnd(key, control) {
  const { year, month, day } = state.focused;
  const length = new Date(Date.UTC(year, month, 0)).getUTCDate();
  if (control) return key === 'Home' ? 1 - day : length - day;
  const weekday = new Date(Date.UTC(year, month - 1, day)).getUTCDay();
  return key === 'Home' ? Math.max(-weekday, 1 - day) : Math.min(6 - weekday, length - day);
}

function onCalendarKey(event) {
  const cell = event.target.closest?.('td[data-solar]');
  if (!cell) return;
  const steps = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -7, ArrowDown: 7 };
  if (event.key in steps) {
    event.preventDefault();
    moveFocus(steps[event.key]);
  } else if (event.key === 'Home' || event.key === 'End') {
    event.preventDefault();
    moveFocus(weekEnd(event.key, event.ctrlKey || event.metaKey));
  } else if (event.key === 'Enter' || event.key === ' ') {
    event.preventDefault();
    selectDay(parseSolar(cell.dataset.solar));
  } else if (event.key === 'PageUp' || event.key === 'PageDown') {
    // The same day of the month before or after, or its last day when the month is shorter.
    event.preventDefault();
    const month = monthAt(monthIndex(state.shown) + (event.key === 'PageUp' ? -1 : 1));
    if (!inMonths(month)) return;
    const length = new Date(Date.UTC(month.year, month.month, 0)).getUTCDate();
    changeMonth(month, { focus: { ...month, day: Math.min(state.focused.day, length) } });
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

// The line that says a lunar date of a computed year is computed, not published.
function computedLine() {
  const { cal, words } = state;
  const line = document.createElement('span');
  line.className = 'computed';
  line.textContent = fill(words.computed, { last: String(cal.lastPublishedLunarYear) });
  return line;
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
    const computed = cal.isComputed(day.lunar) ? [computedLine()] : [];
    detailRow(list, words.lunarDate, form, lunarWords(day.lunar), ...computed);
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

// What is wrong with the lunar date `lunar` as the form asks for it, or '' when it exists.
function lunarFault(lunar) {
  const { cal, words } = state;
  if (lunar.year < cal.firstLunarYear || lunar.year > cal.lastLunarYear) {
    return fill(words.outsideYears,
      { first: String(cal.firstLunarYear), last: String(cal.lastLunarYear) });
  }
  if (!Number.isInteger(lunar.day) || lunar.day < 1 || lunar.day > 30) return words.badDay;
  if (!cal.toSolar(lunar.year, lunar.month, lunar.day, lunar.leap)) {
    // The package writes only the dates that exist; one that does not, in the same form.
    const text = `${String(lunar.year).padStart(4, '0')}-${two(lunar.month)}${lunar.leap ? 'L' : ''}-${two(lunar.day)}`;
    return fill(words.noSuchDate, { date: text });
  }
  return '';
}

// The lunar form's answer: the solar date and its weekday, a link to the day in the calendar; or
// what is wrong, until the form's fields no longer have it wrong. Gives the lunar date's text
// form, or null.
function showLunar(lunar) {
  const { cal, words } = state;
  const result = $('lunar-result');
  state.lunarAsked = lunar;
  const fault = lunarFault(lunar);
  result.classList.toggle('fault', fault !== '');
  if (fault !== '') {
    result.textContent = fault;
    return null;
  }
  const solar = cal.toSolar(lunar.year, lunar.month, lunar.day, lunar.leap);
  const link = document.createElement('a');
  link.href = addressWith({ date: solarText(solar), month: null }).href;
  link.addEventListener('click', (event) => {
    // A click with a key held (a new tab, a new window) is the browser's.
    if (event.button !== 0 || event.ctrlKey || event.metaKey || event.shiftKey || event.altKey) return;
    event.preventDefault();
    selectDay(solar);
  });
  const time = document.createElement('time');
  time.dateTime = solarText(solar);
  time.textContent = fill(words.solarWeekday, { date: solarText(solar), weekday: weekdayName(solar) });
  link.append(time);
  result.replaceChildren(link);
  if (cal.isComputed(lunar)) result.append(document.createElement('br'), computedLine());
  return cal.formatLunar(lunar);
}

function lunarOfForm() {
  const year = numberOf('lunar-year');
  return {
    year: Number.isInteger(year) ? year : 0,
    month: Number($('lunar-month').value),
    day: numberOf('lunar-day'),
    leap: $('lunar-leap').checked,
  };
}

// A field changed: a fault said of the form goes once the fields no longer have it.
function onLunarEdited() {
  updateLeap();
  const result = $('lunar-result');
  if (result.classList.contains('fault') && lunarFault(lunarOfForm()) === '') {
    result.classList.remove('fault');
    result.textContent = '';
    state.lunarAsked = null;
  }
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
  writeAddress({ lunar: showLunar(lunarOfForm()) });
  clearLinkFaults();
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
const shownFieldFaults = () => ANNIVERSARY_FIELDS.filter((field) => !$(`anniversary-${field}-fault`).hidden);

// The reminders as the form takes them: lunar-anniversary's --remind, but with spaces around
// the commas allowed, and none when the field is empty.
function remindersOf(made, text) {
  const items = text.split(',').map((item) => item.trim());
  if (items.length === 1 && items[0] === '') return { minutes: [] };
  return made.reminders(state.texts, items.join(','));
}

// The anniversary form's fields.
function anniversaryOfForm() {
  return {
    anniversary: {
      month: Number($('anniversary-month').value),
      day: numberOf('anniversary-day'),
      leap: $('anniversary-leap').checked,
      title: $('anniversary-title').value.trim(),
    },
    customs: {
      keepLeap: $('anniversary-keep-leap').checked,
      shortMonth: $('anniversary-short-month').value === 'next' ? 'next' : 'last',
      eve: $('anniversary-eve').checked,
    },
    years: { from: numberOf('anniversary-from'), to: numberOf('anniversary-to') },
    remind: $('anniversary-remind').value,
  };
}

// What is wrong with each of the anniversary form's fields ({ field: message }, none for a
// good one), every field looked at, and the reminders read.
async function anniversaryFaults({ anniversary, years, remind }) {
  const { cal, words } = state;
  const made = await anniversariesModule();
  const faults = {};
  if (!Number.isInteger(anniversary.day) || anniversary.day < 1 || anniversary.day > 30) {
    faults.day = words.badDay;
  }
  // A title that calendar readers would drop or show deceptively, or longer than the program
  // takes, is refused as the program refuses it, before any date is listed.
  const titleFault = anniversary.title === '' ? '' : made.titleFault(state.texts, anniversary.title);
  if (titleFault !== '') faults.title = titleFault;
  const first = cal.firstLunarYear;
  const last = cal.lastLunarYear;
  const range = { first: String(first), last: String(last) };
  const inRange = (year) => Number.isInteger(year) && year >= first && year <= last;
  if (!inRange(years.from)) faults.from = fill(words.badFrom, range);
  if (!inRange(years.to)) faults.to = fill(words.badTo, range);
  else if (inRange(years.from) && years.from > years.to) faults.to = words.badOrder;
  const reminders = remindersOf(made, remind);
  if (reminders.fault) {
    const pattern = reminders.fault === 'too_early' ? words.earlyReminder : words.badReminder;
    faults.remind = fill(pattern, { value: reminders.value ?? '' });
  }
  return { faults, reminders: reminders.minutes ?? [] };
}

async function onAnniversarySubmit(event) {
  event?.preventDefault();
  const { cal, words } = state;
  const message = $('anniversary-message');
  const list = $('anniversary-dates');
  const link = $('anniversary-ics');
  const asked = anniversaryOfForm();
  const { anniversary, customs, years } = asked;
  state.anniversaryAnswered = true;
  list.replaceChildren();
  message.textContent = '';
  link.hidden = true;
  if (state.icsUrl) {
    URL.revokeObjectURL(state.icsUrl);
    state.icsUrl = null;
  }
  // Every field that is wrong says so, each in its own line beside it; no date is listed until
  // none is.
  const { faults, reminders } = await anniversaryFaults(asked);
  showFieldFaults(faults);
  if (Object.keys(faults).length > 0) {
    // Sent by the reader: the first wrong field takes the focus, and its fault is read with it.
    if (event) $(`anniversary-${ANNIVERSARY_FIELDS.find((field) => faults[field])}`).focus();
    return;
  }
  const made = await anniversariesModule();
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
  // The live region reads this line alone: the count and the years, not every date.
  message.textContent = fill(words.anniversaryCount, {
    count: String(dates.length),
    from: String(years.from),
    to: String(years.to),
  });
  const ICAL = await icalModule();
  const text = made.calendar(ICAL, state.texts, anniversary, customs, years,
    { stamp: new Date(), reminders });
  state.icsUrl = URL.createObjectURL(new Blob([text], { type: 'text/calendar;charset=utf-8' }));
  link.href = state.icsUrl;
  link.download = fileName(anniversary.title);
  link.hidden = false;
}

// A field changed: a fault said of a field goes once the field no longer has it (a new one is
// said when the form is sent).
async function onAnniversaryEdited() {
  const shown = shownFieldFaults();
  if (shown.length === 0) return;
  const { faults } = await anniversaryFaults(anniversaryOfForm());
  const still = Object.fromEntries(shownFieldFaults().filter((field) => faults[field] !== undefined)
    .map((field) => [field, faults[field]]));
  showFieldFaults(still);
  if (Object.keys(still).length === 0) state.anniversaryAnswered = false;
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
  // The forms keep what they hold, and what they answered is answered again in this language.
  if (state.lunarAsked) showLunar(state.lunarAsked);
  if (state.anniversaryAnswered) await onAnniversarySubmit();
}

// What the address asks for: a day, or a month, or this month (the nearest the calendar
// shows).
function followAddress(params) {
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
  if (date) showDetails(date);
}

// Back and Forward: the month (and the day) of that entry, in the language the page has now.
function onHistoryStep() {
  followAddress(new URLSearchParams(location.search));
  clearLinkFaults();
  if (new URLSearchParams(location.search).has('lang')) writeAddress({ lang: state.language });
}

// A day tapped or clicked: its details brought into view where they are not beside the month
// (on a phone, below it).
function onCalendarClick(event) {
  const cell = event.target.closest?.('td[data-solar]');
  if (!cell) return;
  selectDay(parseSolar(cell.dataset.solar));
  const panel = $('day-details').closest('section');
  const box = panel.getBoundingClientRect();
  if (box.top < 0 || box.bottom > window.innerHeight) {
    const still = matchMedia('(prefers-reduced-motion: reduce)').matches;
    panel.scrollIntoView({ block: 'nearest', behavior: still ? 'auto' : 'smooth' });
  }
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
  const monthOf = (d) => ({ year: d.year, month: d.month });
  FIRST_MONTH = monthOf(cal.firstSolarDay);
  LAST_MONTH = monthOf(cal.lastSolarDay);
  $('month-year').min = String(FIRST_MONTH.year);
  $('month-year').max = String(LAST_MONTH.year);
  for (const id of ['lunar-year', 'anniversary-from', 'anniversary-to']) {
    $(id).min = String(cal.firstLunarYear);
    $(id).max = String(cal.lastLunarYear);
  }

  const lunarYear = cal.toLunar(state.today.year, state.today.month, state.today.day)?.year ??
    state.today.year;
  const thisYear = Math.min(Math.max(lunarYear, cal.firstLunarYear), cal.lastLunarYear);
  $('lunar-year').value = String(thisYear);
  $('lunar-day').value = '1';
  $('anniversary-day').value = '1';
  $('anniversary-from').value = String(thisYear);
  $('anniversary-to').value = String(Math.min(thisYear + 9, cal.lastLunarYear));
  updateLeap();

  followAddress(params);
  performance.mark('month-shown');
  takeLinkFaults(params, {
    month: (value) => parseMonth(value) !== null,
    date: (value) => parseSolar(value) !== null,
    lunar: (value) => parseLunarLink(value) !== null,
    lang: (value) => LANGUAGES.includes(value),
  });
  const lunar = parseLunarLink(params.get('lunar'));
  if (lunar) {
    fillLunarForm(lunar);
    showLunar(lunar);
  }

  $('previous-month').addEventListener('click', () => moveMonth(-1));
  $('next-month').addEventListener('click', () => moveMonth(1));
  $('month-year').addEventListener('change', onMonthChosen);
  $('month-month').addEventListener('change', onMonthChosen);
  window.addEventListener('popstate', onHistoryStep);
  const calendar = $('calendar');
  calendar.addEventListener('click', onCalendarClick);
  calendar.addEventListener('keydown', onCalendarKey);
  $('language').addEventListener('change', () => {
    switchLanguage().catch(reportFault);
  });
  $('lunar-form').addEventListener('input', onLunarEdited);
  $('lunar-form').addEventListener('submit', onLunarSubmit);
  $('anniversary-form').addEventListener('submit', (event) => {
    onAnniversarySubmit(event).catch(reportFault);
  });
  $('anniversary-form').addEventListener('input', () => {
    onAnniversaryEdited().catch(reportFault);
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

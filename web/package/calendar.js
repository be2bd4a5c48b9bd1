// The package's API over the calendar's WebAssembly module: the arguments checked, the packed
// numbers the module gives back unpacked into plain objects, the names looked up in the texts
// the module holds.

const NONE = -1;
// A day's calendar entry in the module's memory, and room for a month of them.
const DAY_FIELDS = 11;
const MONTH_DAYS = 31;

function shown(value) {
  if (typeof value === 'string') return JSON.stringify(value);
  if (typeof value === 'bigint') return `${value}n`;
  if (typeof value === 'symbol') return value.toString();
  if (value === null) return 'null';
  if (typeof value === 'object') return Array.isArray(value) ? 'an array' : 'an object';
  if (typeof value === 'function') return 'a function';
  return String(value);
}

// A TypeError that names the function and the argument.
function refused(fn, name, what, value) {
  return new TypeError(
    value === undefined
      ? `${fn}: ${name} is missing (${what})`
      : `${fn}: ${name} must be ${what}, not ${shown(value)}`,
  );
}

function integer(fn, name, value) {
  if (typeof value === 'number' && Number.isInteger(value)) return value;
  throw refused(fn, name, 'an integer', value);
}

function leapMark(fn, name, value) {
  if (value === undefined) return false;
  if (typeof value === 'boolean') return value;
  throw refused(fn, name, 'a boolean', value);
}

// Whether a number reaches the module as itself: WebAssembly takes 32-bit integers, and wraps
// any other number round (2016 + 2 ** 32 would arrive as 2016). The calendar holds no day so
// far out, so such a number gives what a date that does not exist gives.
const fits = (n) => (n | 0) === n;

function unpackLunar(n) {
  return { year: n >> 10, month: (n >> 6) & 15, day: (n >> 1) & 31, leap: (n & 1) === 1 };
}

function unpackSolar(n) {
  return { year: n >> 9, month: (n >> 5) & 15, day: n & 31 };
}

export function calendarOf(instance) {
  const m = instance.exports;
  const memory = m.memory.buffer;
  const entries = new Int32Array(memory, m.entries(), DAY_FIELDS * MONTH_DAYS);

  // For each place of the sexagenary cycle its five texts, then the weekdays from Sunday.
  const texts = new TextDecoder()
    .decode(new Uint8Array(memory, m.texts(), m.texts_size()))
    .split('\0');
  const yearNames = [];
  const names = [];
  for (let place = 0; place < 60; ++place) {
    const [romanized, hangul, hanja, animal, animalHangul] = texts.slice(5 * place, 5 * place + 5);
    names.push(Object.freeze({ romanized, hangul, hanja }));
    yearNames.push(Object.freeze({ romanized, hangul, hanja, animal, animalHangul }));
  }
  const weekdays = texts.slice(300, 307);

  function entryAt(i) {
    const at = i * DAY_FIELDS;
    return {
      solar: { year: entries[at], month: entries[at + 1], day: entries[at + 2] },
      lunar: {
        year: entries[at + 3],
        month: entries[at + 4],
        day: entries[at + 5],
        leap: entries[at + 6] === 1,
      },
      weekday: weekdays[entries[at + 7]],
      yearName: yearNames[entries[at + 8]],
      monthName: names[entries[at + 9]],
      dayName: names[entries[at + 10]],
    };
  }

  const calendar = {
    firstLunarYear: m.first_lunar_year(),
    lastLunarYear: m.last_lunar_year(),
    firstSolarDay: Object.freeze(unpackSolar(m.first_solar_day())),
    lastSolarDay: Object.freeze(unpackSolar(m.last_solar_day())),

    toLunar(year, month, day) {
      integer('toLunar', 'year', year);
      integer('toLunar', 'month', month);
      integer('toLunar', 'day', day);
      if (!fits(year) || !fits(month) || !fits(day)) return null;
      const n = m.to_lunar(year, month, day);
      return n === NONE ? null : unpackLunar(n);
    },

    toSolar(year, month, day, leap) {
      integer('toSolar', 'year', year);
      integer('toSolar', 'month', month);
      integer('toSolar', 'day', day);
      const isLeap = leapMark('toSolar', 'leap', leap);
      if (!fits(year) || !fits(month) || !fits(day)) return null;
      const n = m.to_solar(year, month, day, isLeap ? 1 : 0);
      return n === NONE ? null : unpackSolar(n);
    },

    calendarDay(year, month, day) {
      integer('calendarDay', 'year', year);
      integer('calendarDay', 'month', month);
      integer('calendarDay', 'day', day);
      if (!fits(year) || !fits(month) || !fits(day)) return null;
      return m.calendar_day(year, month, day) === 1 ? entryAt(0) : null;
    },

    calendarMonth(year, month) {
      integer('calendarMonth', 'year', year);
      integer('calendarMonth', 'month', month);
      if (!fits(year) || !fits(month)) return [];
      const count = m.calendar_month(year, month);
      const days = new Array(count);
      for (let i = 0; i < count; ++i) days[i] = entryAt(i);
      return days;
    },

    leapMonth(year) {
      integer('leapMonth', 'year', year);
      return fits(year) ? m.leap_month(year) : 0;
    },

    lunarMonthDays(year, month, leap) {
      integer('lunarMonthDays', 'year', year);
      integer('lunarMonthDays', 'month', month);
      const isLeap = leapMark('lunarMonthDays', 'leap', leap);
      if (!fits(year) || !fits(month)) return 0;
      return m.lunar_month_days(year, month, isLeap ? 1 : 0);
    },
  };
  return Object.freeze(calendar);
}

// An anniversary on the page: its solar dates year after year, by the customs the family keeps,
// and the calendar file of them, the same events as `lunar-anniversary --ics` writes for it. The
// dates, the events (their UIDs, titles and descriptions) and the checks of a title are made by
// lunar-anniversary's own C++, compiled to WebAssembly (page.wasm); here they are written
// out with Mozilla's ical.js, as the program writes them with libical. Nothing is imported: the
// page hands in the module, ical.js (`ICAL`) and its texts (textsOf() of texts.js), and node's
// tests the same.
//
//   anniversary: { month, day, leap, title }   title '' (or none): the default title
//   customs:     { keepLeap, shortMonth, eve }  keepLeap and shortMonth as cal.observance takes
//                                               them, by default the common ones (regular
//                                               month, the 29th); eve: kept on the solar day
//                                               before, as lunar-anniversary --eve keeps it
//   years:       { from, to }                   lunar years, both included

// The texts when none are given: the catalogue's messages themselves, English.
const english = {
  language: 'en',
  tr: (message) => message,
};

// The product identifier, as the package's programs give theirs: "-//korean-lunisolar//NAME
// MAJOR.MINOR//EN".
export const productId = '-//korean-lunisolar//page 1.2//EN';

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The UTF-8 of `text`, a lone surrogate (which UTF-8 cannot hold) as the three bytes that would
// encode it, which are no UTF-8: the module finds the text not UTF-8 at that byte, as the program
// finds a title's bytes that are none.
function utf8Of(text) {
  const pieces = text.split(/(\p{Cs})/u);
  if (pieces.length === 1) return encoder.encode(text);
  const bytes = [];
  for (const [i, piece] of pieces.entries()) {
    if (i % 2 === 0) {
      for (const byte of encoder.encode(piece)) bytes.push(byte);
    } else {
      const c = piece.charCodeAt(0);
      bytes.push(0xe0 | (c >> 12), 0x80 | ((c >> 6) & 0x3f), 0x80 | (c & 0x3f));
    }
  }
  return Uint8Array.from(bytes);
}

// The octets of a code point in UTF-8 (a lone surrogate is written as U+FFFD, three).
function utf8Length(codePoint) {
  if (codePoint < 0x80) return 1;
  if (codePoint < 0x800) return 2;
  if (codePoint < 0x10000) return 3;
  return 4;
}

// The calendar's lines folded as RFC 5545 asks: at most 75 octets a line before its CRLF, each
// continuation after a CRLF and a space, never inside a character. ical.js folds by octets too,
// but puts 75 after the space of a continuation: its folds are taken out and made again.
function refolded(text) {
  const lines = text.replace(/\r\n /g, '').split('\r\n');
  let out = '';
  for (const line of lines) {
    if (line === '') continue;
    let room = 75;
    let used = 0;
    let start = 0;
    let at = 0;
    for (const character of line) {
      const length = utf8Length(character.codePointAt(0));
      if (used + length > room) {
        out += `${line.slice(start, at)}\r\n `;
        start = at;
        used = 0;
        room = 74;
      }
      used += length;
      at += character.length;
    }
    out += `${line.slice(start)}\r\n`;
  }
  return out;
}

// A number the module takes for a year: the lunar years of the table are looked at alone,
// however wide the span.
const yearOf = (year) => Math.min(Math.max(year, -(2 ** 31)), 2 ** 31 - 1);

// The anniversaries over page.wasm: `instantiate(imports)` gives an instance of it with
// `imports`. What it gives:
//   titleFault(texts, title)   what makes `title` (or a calendar's name) one that
//       lunar-anniversary refuses, in the texts' language, as the program says it: empty, blank
//       (nothing that shows), a control character other than a tab or a newline, a character that hides or moves the
//       text around it, or no whole text (a lone surrogate, which UTF-8 cannot hold); the byte
//       counted from 1 in UTF-8. "" for a good title.
//   reminders(texts, text)   the reminders of `text` as lunar-anniversary --remind reads them
//       ("1d,7d,9h"): { minutes: [1440, ...] }, how long before the day each comes, in the order
//       given, each once; or { fault, value }, fault 'empty', 'not_a_time' or 'too_early' and
//       value the reminder at fault, quoted as the program quotes it.
//   dates(anniversary, customs, years)   the solar dates of `anniversary` in the lunar years of
//       `years`: one entry { lunarYear, solar, kept, leapMove, dayMove, eve, moved } for each
//       year in which it has a day, `moved` saying, in the texts' language (dates(..., texts)),
//       why the day is not the asked date's ("month 2 has 29 days this year: kept on the 29th"),
//       '' where it is (none for a year outside the table, nor for day 30 of the table's last
//       month kept on the day after, which lies past its end). Years that are not integers
//       throw a TypeError.
//   calendar(ICAL, texts, anniversary, customs, years, options)   the iCalendar file (RFC 5545)
//       of those dates: an all-day event for each, stamped `options.stamp` (a Date), in a
//       calendar named `options.calendarName` (by default "Lunar anniversaries" in the texts'
//       language), each event with a reminder (VALARM) for each of `options.reminders`, minutes
//       before the day as reminders() gives them. "" when the years hold no date, as a calendar holds at least one event. A
//       title or a name that the program refuses (see titleFault) throws a RangeError that says
//       why.
export async function anniversariesOf(instantiate) {
  let texts = english;
  let m;
  const bytesAt = (at, length) => new Uint8Array(m.memory.buffer, at, length);
  const imports = {
    page: {
      // The catalogue's message at `message` in the texts' language, written at `into` when it
      // fits in `room` bytes: its length.
      translate(message, length, into, room) {
        const text = encoder.encode(texts.tr(decoder.decode(bytesAt(message, length))));
        if (text.length <= room) bytesAt(into, text.length).set(text);
        return text.length;
      },
    },
  };
  m = (await instantiate(imports)).exports;

  // The input written, the pieces one after the other.
  const write = (...pieces) => {
    const length = pieces.reduce((sum, piece) => sum + piece.length, 0);
    let at = m.input(length);
    for (const piece of pieces) {
      bytesAt(at, piece.length).set(piece);
      at += piece.length;
    }
  };
  // The module's answer, after the memory may have grown: read through a new view.
  const result = (length) => decoder.decode(bytesAt(m.result(), length));

  function titleFault(words, title) {
    texts = words ?? english;
    const bytes = utf8Of(title);
    write(bytes);
    return result(m.title_fault(bytes.length));
  }

  // { name, events }: the module's calendar of the anniversary in `years`.
  function made(words, anniversary, customs, years, calendarName) {
    for (const [what, year] of [['years.from', years?.from], ['years.to', years?.to]]) {
      if (!Number.isInteger(year)) throw new TypeError(`anniversaries: ${what} is not an integer`);
    }
    for (const what of ['month', 'day']) {
      if (!Number.isInteger(anniversary[what])) {
        throw new TypeError(`anniversaries: anniversary.${what} is not an integer`);
      }
    }
    texts = words;
    const title = utf8Of(anniversary.title ?? '');
    const name = calendarName === undefined ? new Uint8Array() : utf8Of(calendarName);
    write(title, name);
    const day = anniversary.day >= 1 && anniversary.day <= 30 ? anniversary.day : 0;
    const flags = (anniversary.leap ? 1 : 0) | (customs?.keepLeap ? 2 : 0) |
      (customs?.shortMonth === 'next' ? 4 : 0) | (customs?.eve ? 8 : 0);
    const length = m.anniversary_calendar(
      anniversary.month >= 1 && anniversary.month <= 12 ? anniversary.month : 0, day, flags,
      yearOf(years.from), yearOf(years.to), title.length,
      calendarName === undefined ? -1 : name.length,
    );
    return JSON.parse(result(length));
  }

  function dates(anniversary, customs, years, words) {
    const { events } = made(words ?? english, { ...anniversary, title: '' }, customs, years);
    return events.map(({ lunarYear, solar, kept, leapMove, dayMove, eve, moved }) =>
      ({ lunarYear, solar, kept, leapMove, dayMove, eve, moved }));
  }

  function reminders(words, text) {
    texts = words ?? english;
    const bytes = utf8Of(text);
    write(bytes);
    return JSON.parse(result(m.reminders(bytes.length)));
  }

  function calendar(ICAL, words, anniversary, customs, years, options) {
    const stamp = options?.stamp;
    if (!(stamp instanceof Date) || Number.isNaN(stamp.getTime())) {
      throw new TypeError('anniversaries.calendar: options.stamp is not a valid Date');
    }
    const before = options.reminders ?? [];
    if (!Array.isArray(before) || !before.every((n) => Number.isInteger(n) && n >= 0)) {
      throw new TypeError('anniversaries.calendar: options.reminders is not a list of minutes');
    }
    for (const [what, text] of [
      ['anniversary.title', anniversary.title || undefined],
      ['options.calendarName', options.calendarName],
    ]) {
      const fault = text === undefined ? '' : titleFault(words, text);
      if (fault !== '') throw new RangeError(`anniversaries.calendar: ${what}: ${fault}`);
    }
    const { name, events } = made(words ?? english, anniversary, customs, years,
      options.calendarName);
    if (events.length === 0) return '';

    const calendar = new ICAL.Component('vcalendar');
    calendar.addPropertyWithValue('version', '2.0');
    calendar.addPropertyWithValue('prodid', productId);
    // X-WR-CALNAME is TEXT, escaped as SUMMARY is; an X- property's value is written as it is
    // given ('unknown'), so it is escaped here by ical.js's own TEXT type.
    const escaped = ICAL.design.icalendar.value.text.toICAL(name);
    calendar.addProperty(new ICAL.Property(['x-wr-calname', {}, 'unknown', escaped]));
    const stamped = ICAL.Time.fromJSDate(stamp, true);
    const dayOf = ({ year, month, day }) => ICAL.Time.fromData({ year, month, day, isDate: true });
    for (const day of events) {
      const component = new ICAL.Component('vevent');
      const event = new ICAL.Event(component);
      event.uid = day.uid;
      component.addPropertyWithValue('dtstamp', stamped);
      const start = dayOf(day.solar);
      const end = start.clone();
      end.adjust(1, 0, 0, 0);
      event.startDate = start;
      event.endDate = end;
      event.summary = day.summary;
      event.description = day.description;
      if (day.transparent) component.addPropertyWithValue('transp', 'TRANSPARENT');
      if (day.category !== '') component.addPropertyWithValue('categories', day.category);
      // A reminder that long before the day's start, as the program writes it: TRIGGER:-P1D,
      // -PT9H, -PT1H30M, the days apart from the hours and minutes.
      for (const minutes of before) {
        const alarm = new ICAL.Component('valarm');
        alarm.addPropertyWithValue('action', 'DISPLAY');
        alarm.addPropertyWithValue('description', day.summary);
        alarm.addPropertyWithValue('trigger', new ICAL.Duration({
          isNegative: minutes > 0,
          days: Math.floor(minutes / 1440),
          hours: Math.floor((minutes % 1440) / 60),
          minutes: minutes % 60,
        }));
        component.addSubcomponent(alarm);
      }
      calendar.addSubcomponent(component);
    }
    return refolded(calendar.toString());
  }

  return { titleFault, reminders, dates, calendar };
}

// An anniversary on the page: its solar dates year after year, by the customs the family keeps,
// and the calendar file of them, the same events as `lunar-anniversary --ics` writes for it.
// Nothing is imported: the page hands in the calendar (`cal`, the package korean-lunisolar),
// Mozilla's ical.js (`ICAL`) and its texts (textsOf() of texts.js), and node's tests the same.
//
//   anniversary: { month, day, leap, title }   title '' (or none): the default title
//   customs:     { keepLeap, shortMonth }       as cal.observance takes them; by default the
//                                               common ones (regular month, the 29th)
//   years:       { from, to }                   lunar years, both included

// The texts when none are given: the catalogue's messages themselves, English.
const english = {
  language: 'en',
  tr: (message) => message,
};

// `pattern` with each "{name}" of `values` replaced by its value; other braces stay as they are.
function fill(pattern, values) {
  return pattern.replace(/\{([^{}]*)\}/g, (whole, name) =>
    Object.hasOwn(values, name) ? values[name] : whole,
  );
}

function customsOf(customs) {
  return {
    keepLeap: customs?.keepLeap ?? false,
    shortMonth: customs?.shortMonth ?? 'last',
  };
}

// The solar dates of `anniversary` in the lunar years of `years`: one entry for each year in
// which it has a day (none for a year outside the table, nor for day 30 of the table's last
// month kept on the day after, which lies past its end). Years that are not integers throw a
// TypeError; only the table's years are looked at, however wide the span.
export function anniversaryDates(cal, anniversary, customs, years) {
  for (const [what, year] of [['years.from', years?.from], ['years.to', years?.to]]) {
    if (!Number.isInteger(year)) throw new TypeError(`anniversaryDates: ${what} is not an integer`);
  }
  const asked = { month: anniversary.month, day: anniversary.day, leap: anniversary.leap ?? false };
  const kept = customsOf(customs);
  const dates = [];
  const last = Math.min(years.to, cal.lastLunarYear);
  for (let lunarYear = Math.max(years.from, cal.firstLunarYear); lunarYear <= last; ++lunarYear) {
    const found = cal.observance(asked, lunarYear, kept);
    if (found === null) continue;
    dates.push({
      lunarYear,
      solar: found.solar,
      kept: found.kept,
      leapMove: found.leapMove,
      dayMove: found.dayMove,
    });
  }
  return dates;
}

// The title an anniversary given none has, in English, as its events' UIDs are made of it:
// "lunar 3-15", "lunar leap 4-2".
function defaultTitle({ month, day, leap }) {
  return `${leap ? 'lunar leap' : 'lunar'} ${month}-${day}`;
}

// The title as the calendar shows it: a default title in the texts' language.
function shownTitle(texts, anniversary) {
  if (anniversary.title) return anniversary.title;
  // The catalogue's message, so that the Korean one is found.
  const pattern = anniversary.leap
    ? texts.tr('lunar leap {month}-{day}')
    : texts.tr('lunar {month}-{day}');
  return fill(pattern, { month: String(anniversary.month), day: String(anniversary.day) });
}

// Which custom moved a date away from the asked one ("" when none did).
function customText(texts, anniversary, date) {
  const month = String(anniversary.month);
  const notes = [];
  if (date.leapMove === 'regular_month') {
    notes.push(texts.tr('leap month kept in the regular month'));
  } else if (date.leapMove === 'no_leap_month') {
    const pattern = texts.tr('no leap month {month} this year: kept in the regular month');
    notes.push(fill(pattern, { month }));
  }
  if (date.dayMove !== 'none') {
    const inLeapMonth = anniversary.leap && date.leapMove === 'none';
    const last = date.dayMove === 'last_day';
    const pattern = inLeapMonth
      ? last
        ? texts.tr('leap month {month} has 29 days this year: kept on the 29th')
        : texts.tr('leap month {month} has 29 days this year: kept on the next day')
      : last
        ? texts.tr('month {month} has 29 days this year: kept on the 29th')
        : texts.tr('month {month} has 29 days this year: kept on the next day');
    notes.push(fill(pattern, { month }));
  }
  return notes.join('; ');
}

// "2033-11L-01": the lunar date a day is kept on.
function lunarDateText({ year, month, day, leap }) {
  const two = (n) => String(n).padStart(2, '0');
  return `${String(year).padStart(4, '0')}-${two(month)}${leap ? 'L' : ''}-${two(day)}`;
}

// The DESCRIPTION: the lunar date the day is kept on and, on a second line, which custom moved
// it, if one did.
function description(texts, anniversary, date) {
  const text = fill(texts.tr('lunar {date}'), { date: lunarDateText(date.kept) });
  const moved = customText(texts, anniversary, date);
  return moved === '' ? text : `${text}\n${moved}`;
}

const encoder = new TextEncoder();

// The part of an event's UID that stays from year to year: 64-bit FNV-1a over the title (the
// English default title when none was given), the month, the day and the customs that can move
// that date (the leap-month custom for a leap-month date, the short-month one for day 30), in
// hexadecimal. Calendars that import the file again then update its events.
function uidHash(anniversary, customs) {
  const title = anniversary.title || defaultTitle(anniversary);
  let key = `${title}\x1f${anniversary.month}\x1f${anniversary.day}`;
  if (anniversary.leap) key += customs.keepLeap ? '\x1fleap\x1fkeep-leap' : '\x1fleap';
  if (anniversary.day === 30) key += `\x1fshort-month=${customs.shortMonth}`;
  const mask = (1n << 64n) - 1n;
  let hash = 0xcbf29ce484222325n;
  for (const byte of encoder.encode(key)) {
    hash = ((hash ^ BigInt(byte)) * 0x100000001b3n) & mask;
  }
  return hash.toString(16).padStart(16, '0');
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

// The product identifier, as the package's programs give theirs: "-//korean-lunisolar//NAME
// MAJOR.MINOR//EN".
export const productId = '-//korean-lunisolar//page 1.2//EN';

// A text value as libical writes an X- property's: backslashes and newlines escaped, commas and
// semicolons as they are.
function xText(value) {
  return value.replace(/[\\\n]/g, (c) => (c === '\n' ? '\\n' : '\\\\'));
}

// The C0 and C1 controls and DEL.
const isControl = (c) => c < 0x20 || (c >= 0x7f && c <= 0x9f);

// White space, which alone makes no title: Unicode's White_Space but for the controls.
const isSpace = (c) =>
  c === 0x20 || c === 0x09 || c === 0x0a || c === 0xa0 || c === 0x1680 ||
  (c >= 0x2000 && c <= 0x200a) || c === 0x202f || c === 0x205f || c === 0x3000;

// Characters that a calendar shows as nothing, or that move or hide the text around them: the
// message that names them, or null for any other character.
function deceiving(texts, c) {
  if (c === 0xfeff) {
    return texts.tr('the title holds the byte order mark {character} at byte {byte}');
  }
  if ((c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069)) {
    return texts.tr('the title holds the bidirectional control {character} at byte {byte}');
  }
  if (c === 0x2028) {
    return texts.tr('the title holds the line separator {character} at byte {byte}');
  }
  if (c === 0x2029) {
    return texts.tr('the title holds the paragraph separator {character} at byte {byte}');
  }
  if ((c >= 0xfdd0 && c <= 0xfdef) || (c & 0xfffe) === 0xfffe) {
    return texts.tr('the title holds the non-character {character} at byte {byte}');
  }
  return null;
}

// What makes `title` (or a calendar's name) one that lunar-anniversary refuses, in the texts'
// language, as the program says it: empty, blank, a control character other than a tab or a
// newline, a character that hides or moves the text around it, or no whole text (a lone
// surrogate, which UTF-8 cannot hold); the byte counted from 1 in UTF-8. "" for a good title.
export function titleFault(texts, title) {
  const words = texts ?? english;
  if (title === '') return words.tr('the title is empty');
  let blank = true;
  let byte = 1;
  for (const character of title) {
    const c = character.codePointAt(0);
    const at = { byte: String(byte) };
    if (c >= 0xd800 && c <= 0xdfff) {
      return fill(words.tr('the title is not valid UTF-8 at byte {byte}'), at);
    }
    const name = `U+${c.toString(16).toUpperCase().padStart(4, '0')}`;
    if (isControl(c) && c !== 0x0a && c !== 0x09) {
      const pattern = words.tr('the title holds the control character {character} at byte {byte}');
      return fill(pattern, { ...at, character: name });
    }
    const pattern = deceiving(words, c);
    if (pattern !== null) return fill(pattern, { ...at, character: name });
    blank = blank && isSpace(c);
    byte += utf8Length(c);
  }
  return blank ? words.tr('the title is blank') : '';
}

// The iCalendar file (RFC 5545) of the anniversary's dates in `years`: an all-day event for
// each, transparent, in the category ANNIVERSARY, stamped `options.stamp` (a Date), in a
// calendar named `options.calendarName` (by default "Lunar anniversaries" in the texts'
// language). "" when the years hold no date, as a calendar holds at least one event. A title or
// a name that the program refuses (see titleFault) throws a RangeError that says why.
export function anniversaryCalendar(ICAL, cal, texts, anniversary, customs, years, options) {
  const words = texts ?? english;
  const stamp = options?.stamp;
  if (!(stamp instanceof Date) || Number.isNaN(stamp.getTime())) {
    throw new TypeError('anniversaryCalendar: options.stamp is not a valid Date');
  }
  for (const [what, text] of [
    ['anniversary.title', anniversary.title || undefined],
    ['options.calendarName', options.calendarName],
  ]) {
    const fault = text === undefined ? '' : titleFault(words, text);
    if (fault !== '') throw new RangeError(`anniversaryCalendar: ${what}: ${fault}`);
  }
  const dates = anniversaryDates(cal, anniversary, customs, years);
  if (dates.length === 0) return '';

  const hash = uidHash(anniversary, customsOf(customs));
  const summary = shownTitle(words, anniversary);
  const name = options.calendarName ?? words.tr('Lunar anniversaries');

  const calendar = new ICAL.Component('vcalendar');
  calendar.addPropertyWithValue('version', '2.0');
  calendar.addPropertyWithValue('prodid', productId);
  // An X- property's value is written as it is given ('unknown'): escaped here.
  calendar.addProperty(new ICAL.Property(['x-wr-calname', {}, 'unknown', xText(name)]));
  const stamped = ICAL.Time.fromJSDate(stamp, true);
  const dayOf = ({ year, month, day }) => ICAL.Time.fromData({ year, month, day, isDate: true });
  for (const date of dates) {
    const component = new ICAL.Component('vevent');
    const event = new ICAL.Event(component);
    event.uid = `lunar-anniversary-${date.lunarYear}-${hash}@korean-lunisolar.invalid`;
    component.addPropertyWithValue('dtstamp', stamped);
    const start = dayOf(date.solar);
    const end = start.clone();
    end.adjust(1, 0, 0, 0);
    event.startDate = start;
    event.endDate = end;
    event.summary = summary;
    event.description = description(words, anniversary, date);
    component.addPropertyWithValue('transp', 'TRANSPARENT');
    component.addPropertyWithValue('categories', 'ANNIVERSARY');
    calendar.addSubcomponent(component);
  }
  return refolded(calendar.toString());
}

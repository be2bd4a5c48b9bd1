// The month as a wall calendar: the markup that lunar-cal --html prints for a month, made by the
// same C++ compiled to WebAssembly (the page's module, page.wasm), with the texts that lunar-cal takes from
// its catalogue made here from the page's catalogue in the same way.

// `pattern` with each "{name}" of `values` replaced by its value; other braces stay as they are.
export function fill(pattern, values) {
  let text = '';
  let rest = pattern;
  for (;;) {
    const open = rest.indexOf('{');
    if (open < 0) return text + rest;
    text += rest.slice(0, open);
    rest = rest.slice(open);
    const close = rest.indexOf('}');
    const name = close < 0 ? undefined : rest.slice(1, close);
    if (name !== undefined && Object.hasOwn(values, name)) {
      text += values[name];
      rest = rest.slice(close + 1);
    } else {
      text += '{';
      rest = rest.slice(1);
    }
  }
}

// The year's names on a wall calendar are those of the lunar year that bears the solar year's
// number. The sexagenary cycle comes round every sixty years, so a year past the table's last
// (2101, whose January the calendar still shows) is named as the one sixty before.
function yearName(cal, year) {
  const day = cal.calendarDay(year, 6, 1) ?? cal.calendarDay(year - 60, 6, 1);
  return day?.yearName;
}

// The months' names as lunar-cal takes them from its catalogue: January, 1월.
export function monthNames({ tr }) {
  return [tr('January'), tr('February'), tr('March'), tr('April'), tr('May'), tr('June'),
    tr('July'), tr('August'), tr('September'), tr('October'), tr('November'), tr('December')];
}

// The texts of a month's markup, as lunar-cal makes them from its catalogue: `texts` from
// textsOf(), `cal` the calendar package.
export function monthTexts(texts, cal, year, month) {
  const { tr } = texts;
  const title = fill(tr('{month_name} {year}'), {
    month_name: monthNames(texts)[month - 1] ?? '',
    month: String(month),
    year: String(year),
  });
  const name = yearName(cal, year);
  const yearLine = name === undefined ? '' : fill(tr('{revised_romanization} ({animal_english})  Dangi {dangi}'), {
    revised_romanization: name.revisedRomanization,
    animal_english: name.animalEnglish,
    romanized: name.romanized,
    animal: name.animal,
    hangul: name.hangul,
    hanja: name.hanja,
    animal_hangul: name.animalHangul,
    dangi: String(year + 2333),
  });
  return {
    title,
    yearLine,
    weekdays: [tr('Su'), tr('Mo'), tr('Tu'), tr('We'), tr('Th'), tr('Fr'), tr('Sa')],
    leapMark: tr('L'),
    // Under the year's line in a month of computed lunar dates, as lunar-cal prints it.
    computedNote: tr('computed lunar dates'),
    koreanNames: fill(tr('{english}'), { korean: 'k', english: 'e' }) === 'k',
  };
}

// The month view over an instance of page.wasm: html(year, month, today, texts) gives the
// month's <section class="month"> ('' for a month outside the calendar), today a solar date
// { year, month, day } or null, texts from monthTexts().
export function monthViewOf(instance) {
  const m = instance.exports;
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const room = m.month_texts_room();
  return {
    html(year, month, today, texts) {
      const fields = [texts.title, texts.yearLine, ...texts.weekdays, texts.leapMark, texts.computedNote];
      const bytes = encoder.encode(fields.map((field) => `${field}\0`).join(''));
      if (bytes.length > room) return '';
      new Uint8Array(m.memory.buffer, m.month_texts(), room).set(bytes);
      const packed = today ? (today.year << 9) | (today.month << 5) | today.day : -1;
      const length = m.month_html(year, month, packed, bytes.length, texts.koreanNames ? 1 : 0);
      // The memory may have grown while the markup was made: read it through a new view.
      return decoder.decode(new Uint8Array(m.memory.buffer, m.month_markup(), length));
    },
  };
}

// The page's texts from the programs' message catalogues: of a .mo file (as msgfmt made it from
// po/LANG.po), the messages that the page asks for (messages.mjs: its scripts, in SCRIPTS, and
// the C++ of the anniversaries' module, in MODULE_SOURCE...), written out as JSON, which the page
// loads with its language before it shows its month.
//   node catalogue.mjs LANG IN.mo OUT.json SCRIPTS MODULE_SOURCE...
//
// The JSON is { "language": LANG, "messages": { KEY: TEXT | [TEXT, ...] } }, where KEY is the
// message as gettext keys it: "context\u0004message" for a message with a context, and
// "one\u0000many" (the texts a list, one for each plural form) for one with plural forms.
import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { askedMessages } from './messages.mjs';

// The messages of a .mo file: its table of originals beside its table of translations, each
// entry a length and an offset, in the byte order its magic number shows.
export function readMo(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const magic = view.getUint32(0, true);
  let little;
  if (magic === 0x950412de) little = true;
  else if (magic === 0xde120495) little = false;
  else throw new Error('not a message catalogue (.mo)');
  const word = (at) => view.getUint32(at, little);
  const count = word(8);
  const originals = word(12);
  const translations = word(16);
  const decoder = new TextDecoder('utf-8', { fatal: true });
  const string = (table, i) => {
    const length = word(table + 8 * i);
    const offset = word(table + 8 * i + 4);
    if (offset + length > bytes.byteLength) throw new Error('a message runs past the end of the file');
    return decoder.decode(bytes.subarray(offset, offset + length));
  };
  const messages = {};
  for (let i = 0; i < count; ++i) {
    const key = string(originals, i);
    if (key === '') continue; // the catalogue's header
    const text = string(translations, i);
    messages[key] = key.includes('\u0000') ? text.split('\u0000') : text;
  }
  return messages;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [language, input, output, scripts, ...moduleSources] = process.argv.slice(2);
  if (!scripts) {
    process.stderr.write('usage: node catalogue.mjs LANG IN.mo OUT.json SCRIPTS MODULE_SOURCE...\n');
    process.exit(2);
  }
  const asked = askedMessages(scripts, moduleSources);
  const messages = Object.fromEntries(
    Object.entries(readMo(readFileSync(input))).filter(([key]) => asked.has(key)));
  writeFileSync(output, `${JSON.stringify({ language, messages })}\n`);
}

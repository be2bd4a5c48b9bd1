// Writes the calendar's WebAssembly module into a JavaScript module, module.js, so that the
// package compiles it synchronously in any host, and bundlers take it in as plain code with no
// asset of their own to place and fetch:
//   node embed.mjs korean-lunisolar.wasm module.js
// The module's bytes are the characters of one string, each byte b as the character b ^ 64
// (index.js undoes it): the bytes the module holds most, 0 and the small numbers, become
// printable ASCII of one UTF-8 byte, and the string gzips within 1 kB of the module itself
// (base64 would add 12 kB). Only a backslash, a double quote and the line ends are escaped;
// any other character, a control character included, may stand in a string literal as itself.
import { readFileSync, writeFileSync } from 'node:fs';

const [input, output] = process.argv.slice(2);
const escapes = { '\\': '\\\\', '"': '\\"', '\n': '\\n', '\r': '\\r' };
let text = '';
for (const byte of readFileSync(input)) {
  const c = String.fromCharCode(byte ^ 64);
  text += escapes[c] ?? c;
}
writeFileSync(
  output,
  '// The calendar\'s WebAssembly module, each byte b as the character b ^ 64 (made by the build).\n' +
    `export default "${text}";\n`,
);

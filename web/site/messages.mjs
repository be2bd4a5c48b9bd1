// The messages of the catalogue that the page asks for: each that the page's scripts (the .js
// files of a folder) name with tr('...') or translated('context', '...'), and each that the C++ of
// the anniversaries' module names with tr("...") (the message perhaps in pieces that the compiler
// joins: "a" "b") and asks the page for. A map from each message, keyed as the page's texts key
// it ("context\u0004message" for one with a context), to the file that names it.
import { readFileSync, readdirSync } from 'node:fs';
import { basename, join } from 'node:path';

const string = String.raw`'((?:[^'\\]|\\.)*)'`;
const lookups = new RegExp(String.raw`\b(?:tr\(\s*${string}|translated\(\s*${string}\s*,\s*${string})`, 'g');
const unquoted = (text) => text.replace(/\\(.)/g, '$1');

const piece = String.raw`"((?:[^"\\]|\\.)*)"`;
const cppLookups = new RegExp(String.raw`\btr\(\s*((?:${piece}\s*)+)\)`, 'g');
const cppMessage = (pieces) => [...pieces.matchAll(new RegExp(piece, 'g'))]
  .map((match) => unquoted(match[1])).join('');

export function askedMessages(scripts, moduleSources) {
  const keys = new Map();
  for (const file of readdirSync(scripts).filter((f) => f.endsWith('.js'))) {
    const source = readFileSync(join(scripts, file), 'utf8');
    for (const match of source.matchAll(lookups)) {
      const key = match[1] !== undefined
        ? unquoted(match[1])
        : `${unquoted(match[2])}\u0004${unquoted(match[3])}`;
      keys.set(key, file);
    }
  }
  for (const file of moduleSources) {
    for (const match of readFileSync(file, 'utf8').matchAll(cppLookups)) {
      keys.set(cppMessage(match[1]), basename(file));
    }
  }
  return keys;
}

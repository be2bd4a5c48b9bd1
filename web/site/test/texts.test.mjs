// Every word the page looks up is in the Korean catalogue: each message that the page's scripts
// name with tr('...') or translated('context', '...'), and each that the C++ of the
// anniversaries' module names with tr("...") and asks the page for, has a translation in
// texts/ko.json (made from po/ko.po), so that no Korean page shows an English word.
//   SITE=BUILD/web/site SOURCES=web/site MODULE_SOURCES=FILE.cpp:... node --test texts.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { basename, join } from 'node:path';

const site = process.env.SITE;
const sources = process.env.SOURCES;
assert.ok(site && sources, 'SITE and SOURCES name the built site and the page\'s scripts');

const { messages } = JSON.parse(readFileSync(join(site, 'texts/ko.json'), 'utf8'));
const string = String.raw`'((?:[^'\\]|\\.)*)'`;
const lookups = new RegExp(String.raw`\b(?:tr\(\s*${string}|translated\(\s*${string}\s*,\s*${string})`, 'g');
const unquoted = (text) => text.replace(/\\(.)/g, '$1');

// tr("...") in C++, the message perhaps in pieces that the compiler joins: "a" "b".
const piece = String.raw`"((?:[^"\\]|\\.)*)"`;
const cppLookups = new RegExp(String.raw`\btr\(\s*((?:${piece}\s*)+)\)`, 'g');
const cppMessage = (pieces) => [...pieces.matchAll(new RegExp(piece, 'g'))]
  .map((match) => unquoted(match[1])).join('');

function asked() {
  const keys = new Map();
  for (const file of readdirSync(sources).filter((f) => f.endsWith('.js'))) {
    const source = readFileSync(join(sources, file), 'utf8');
    for (const match of source.matchAll(lookups)) {
      const key = match[1] !== undefined
        ? unquoted(match[1])
        : `${unquoted(match[2])}\u0004${unquoted(match[3])}`;
      keys.set(key, file);
    }
  }
  for (const file of (process.env.MODULE_SOURCES ?? '').split(':').filter((f) => f !== '')) {
    for (const match of readFileSync(file, 'utf8').matchAll(cppLookups)) {
      keys.set(cppMessage(match[1]), basename(file));
    }
  }
  return keys;
}

test('the page looks its words up under the context "page", and lunar-cal\'s as lunar-cal does', () => {
  const keys = [...asked().keys()];
  assert.ok(keys.filter((k) => k.startsWith('page\u0004')).length >= 30);
  for (const message of ['January', 'Su', 'L', '{month_name} {year}', '{english}']) {
    assert.ok(keys.includes(message), message);
  }
});

test('the anniversaries\' module asks for lunar-anniversary\'s texts', () => {
  const keys = [...asked().keys()];
  for (const message of ['lunar {month}-{day}', 'lunar {date}', 'Lunar anniversaries',
    'leap month {month} has 29 days this year: kept on the next day',
    'the title holds the bidirectional control {character} at byte {byte}']) {
    assert.ok(keys.includes(message), message);
  }
});

test('every message the page uses has its Korean translation', () => {
  const missing = [...asked()]
    .filter(([key]) => typeof messages[key] !== 'string' || messages[key] === '')
    .map(([key, file]) => `${file}: ${key.replace('\u0004', ' | ')}`);
  assert.deepEqual(missing, []);
});

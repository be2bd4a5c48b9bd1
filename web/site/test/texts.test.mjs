// Every word the page looks up is in the Korean catalogue: each message that the page's scripts
// name with tr('...') or translated('context', '...') has a translation in texts/ko.json (made
// from po/ko.po), so that no Korean page shows an English word.
//   SITE=BUILD/web/site SOURCES=web/site node --test texts.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';

const site = process.env.SITE;
const sources = process.env.SOURCES;
assert.ok(site && sources, 'SITE and SOURCES name the built site and the page\'s scripts');

const { messages } = JSON.parse(readFileSync(join(site, 'texts/ko.json'), 'utf8'));
const string = String.raw`'((?:[^'\\]|\\.)*)'`;
const lookups = new RegExp(String.raw`\b(?:tr\(\s*${string}|translated\(\s*${string}\s*,\s*${string})`, 'g');
const unquoted = (text) => text.replace(/\\(.)/g, '$1');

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
  return keys;
}

test('the page looks its words up under the context "page", and lunar-cal\'s as lunar-cal does', () => {
  const keys = [...asked().keys()];
  assert.ok(keys.filter((k) => k.startsWith('page\u0004')).length >= 30);
  for (const message of ['January', 'Su', 'L', '{month_name} {year}', '{english}']) {
    assert.ok(keys.includes(message), message);
  }
});

test('every message the page uses has its Korean translation', () => {
  const missing = [...asked()]
    .filter(([key]) => typeof messages[key] !== 'string' || messages[key] === '')
    .map(([key, file]) => `${file}: ${key.replace('\u0004', ' | ')}`);
  assert.deepEqual(missing, []);
});

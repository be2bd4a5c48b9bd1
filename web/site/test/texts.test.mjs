// Every word the page looks up is in the Korean catalogue: each message that the page's scripts
// name with tr('...') or translated('context', '...'), and each that the C++ of the
// anniversaries' module names with tr("...") and asks the page for, has a translation in
// texts/ko.json (made from po/ko.po), so that no Korean page shows an English word; and the
// texts hold nothing else, for the page loads them before it shows its month.
//   SITE=BUILD/web/site SOURCES=web/site MODULE_SOURCES=FILE.cpp:... node --test texts.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { askedMessages } from '../messages.mjs';

const site = process.env.SITE;
const sources = process.env.SOURCES;
assert.ok(site && sources, 'SITE and SOURCES name the built site and the page\'s scripts');

const { messages } = JSON.parse(readFileSync(join(site, 'texts/ko.json'), 'utf8'));
const moduleSources = (process.env.MODULE_SOURCES ?? '').split(':').filter((f) => f !== '');
const asked = () => askedMessages(sources, moduleSources);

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

test('the page\'s texts hold the messages it asks for and no others', () => {
  const keys = asked();
  const others = Object.keys(messages).filter((key) => !keys.has(key));
  assert.deepEqual(others, []);
});

// The calendar for node: the module read from the file beside this one.
import { readFile } from 'node:fs/promises';
import { calendarOf } from './calendar.js';

let loading;

// The calendar, loaded once: every call gives the same one (after a failure, a call loads it
// anew).
export default function load() {
  loading ??= readFile(new URL('./korean-lunisolar.wasm', import.meta.url))
    .then((bytes) => WebAssembly.instantiate(bytes, {}))
    .then(({ instance }) => calendarOf(instance))
    .catch((error) => {
      loading = undefined;  // a later call tries again
      throw error;
    });
  return loading;
}

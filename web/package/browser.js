// The calendar for browsers (and any host with fetch): the module fetched from beside this file.
import { calendarOf } from './calendar.js';

let loading;

async function instantiate() {
  const url = new URL('./korean-lunisolar.wasm', import.meta.url);
  const response = await fetch(url);
  if (!response.ok) throw new Error(`korean-lunisolar: ${url} gave ${response.status}`);
  // Compiled as it arrives when the server names its type; read whole when it does not.
  if (WebAssembly.instantiateStreaming &&
      response.headers.get('Content-Type') === 'application/wasm') {
    return (await WebAssembly.instantiateStreaming(response, {})).instance;
  }
  return (await WebAssembly.instantiate(await response.arrayBuffer(), {})).instance;
}

// The calendar, loaded once: every call gives the same one (after a failure, a call loads it
// anew).
export default function load() {
  loading ??= instantiate()
    .then(calendarOf)
    .catch((error) => {
      loading = undefined;  // a later call tries again
      throw error;
    });
  return loading;
}

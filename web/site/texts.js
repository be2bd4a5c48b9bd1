// The page's words in its language, looked up as the programs look theirs up: tr(message),
// ntr(one, many, n) and translated(context, message), each giving the message itself (English)
// where the catalogue has none.
export function textsOf(catalogue) {
  const messages = catalogue?.messages ?? {};
  const language = catalogue?.language ?? 'en';
  const tr = (message) => {
    const text = messages[message];
    return typeof text === 'string' && text !== '' ? text : message;
  };
  const translated = (context, message) => {
    const text = messages[`${context}\u0004${message}`];
    return typeof text === 'string' && text !== '' ? text : message;
  };
  // Korean has one form for every number; English, one for 1 and one for the rest.
  const ntr = (one, many, n) => {
    const forms = messages[`${one}\u0000${many}`];
    if (Array.isArray(forms) && forms.length > 0 && forms.every((form) => form !== '')) {
      return forms.length === 1 ? forms[0] : forms[n === 1 ? 0 : 1];
    }
    return n === 1 ? one : many;
  };
  return { language, tr, ntr, translated };
}

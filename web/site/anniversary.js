// A stand-in until the anniversary's own module arrives: the same two functions, which find no
// dates and make no calendar.
export function anniversaryDates() {
  return [];
}

export function anniversaryCalendar() {
  return '';
}

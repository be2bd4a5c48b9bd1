#!/usr/bin/python3
"""lunar-cal's solar terms, 1881-2101: the list, tab-separated, gives each year's 24 terms in
their order (2101's up to the calendar's last day), each with its date and time in Korea's
calendar time, its hangul, hanja and English names and the Sun's longitude, and it holds every
minute that KASI published (but the three records that KASI itself has wrong); the same as an
iCalendar file keeps RFC 5545's line rules and is read back, event for event, by Python's
icalendar and by khal, each term an event of an instant in UTC (the time less 8 hours before
1912, 9 from then); its UIDs are the year and the term, the same whatever the language and the
years asked for. The list is the same in both languages; the calendar's names are the
language's.

    lunar_cal_terms.py PATH-TO-LUNAR-CAL KASI-SOLAR-TERMS-TSV
"""
import datetime
import os
import shutil
import subprocess
import sys

import icalendar

from khal_listing import khal_list

CAL, KASI = sys.argv[1], sys.argv[2]
failures = []

# The terms from 소한, each with its names; the longitude is 285 + 15 a term, round the circle.
NAMES = [("소한", "小寒", "Minor Cold"), ("대한", "大寒", "Major Cold"),
         ("입춘", "立春", "Beginning of Spring"), ("우수", "雨水", "Rain Water"),
         ("경칩", "驚蟄", "Awakening of Insects"), ("춘분", "春分", "Spring Equinox"),
         ("청명", "淸明", "Pure Brightness"), ("곡우", "穀雨", "Grain Rain"),
         ("입하", "立夏", "Beginning of Summer"), ("소만", "小滿", "Grain Full"),
         ("망종", "芒種", "Grain in Ear"), ("하지", "夏至", "Summer Solstice"),
         ("소서", "小暑", "Minor Heat"), ("대서", "大暑", "Major Heat"),
         ("입추", "立秋", "Beginning of Autumn"), ("처서", "處暑", "End of Heat"),
         ("백로", "白露", "White Dew"), ("추분", "秋分", "Autumn Equinox"),
         ("한로", "寒露", "Cold Dew"), ("상강", "霜降", "Frost's Descent"),
         ("입동", "立冬", "Beginning of Winter"), ("소설", "小雪", "Minor Snow"),
         ("대설", "大雪", "Major Snow"), ("동지", "冬至", "Winter Solstice")]
LAST_DAY = datetime.date(2101, 1, 28)  # the calendar's last day
CALENDAR_NAME = {"en": "The 24 solar terms", "ko": "24절기"}
LONGITUDE = {"en": "the Sun at ecliptic longitude {}°", "ko": "태양 황경 {}°"}


def run(arguments, language):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANGUAGE"}
    env["LANG"] = "ko_KR.UTF-8" if language == "ko" else "C.UTF-8"
    env["SOURCE_DATE_EPOCH"] = "1800000000"
    done = subprocess.run([CAL] + arguments, env=env, capture_output=True, check=False)
    if done.returncode != 0 or done.stderr:
        failures.append(f"{arguments} {language}: status {done.returncode}, {done.stderr!r}")
    return done.stdout


def offset(day):
    return datetime.timedelta(hours=8 if day.year < 1912 else 9)


# The list: its lines, in order, each year's terms 14 to 17 days apart.
terms = []  # (year, index, local datetime)
listed = {}
for language in ("en", "ko"):
    listed[language] = run(["--terms", "--from", "1881", "--to", "2101"], language).decode()
if listed["en"] != listed["ko"]:
    failures.append("the list depends on the language")
lines = listed["en"].splitlines()
if len(lines) != 220 * 24 + 2:
    failures.append(f"{len(lines)} terms, not {220 * 24 + 2}")
for number, line in enumerate(lines):
    year, index = 1881 + number // 24, number % 24
    fields = line.split("\t")
    if len(fields) != 6:
        failures.append(f"line {number + 1}: {line!r}")
        continue
    when = datetime.datetime.fromisoformat(f"{fields[0]}T{fields[1]}")
    want = (*NAMES[index], str((285 + 15 * index) % 360))
    if tuple(fields[2:]) != want or when.year != year:
        failures.append(f"line {number + 1}: {line!r}, not {year}'s {want}")
    if terms and terms[-1][0] == year and not 14 <= (when - terms[-1][2]).days <= 17:
        failures.append(f"line {number + 1}: {when} after {terms[-1][2]}")
    if when.date() > LAST_DAY:
        failures.append(f"line {number + 1}: {when} is past the calendar's last day")
    terms.append((year, index, when))
if terms and terms[-1][:2] != (2101, 1):
    failures.append(f"the list ends with {terms[-1]}")

# Every minute that KASI published, but the three it has wrong (a fourth field says why).
by_minute = {(when, NAMES[index][0]) for _, index, when in terms}
kasi = 0
with open(KASI, encoding="utf-8") as f:
    for line in f:
        if line.startswith("#") or not line.strip():
            continue
        fields = line.rstrip("\n").split("\t")
        if len(fields) > 3:
            continue
        kasi += 1
        when = datetime.datetime.fromisoformat(fields[0])
        if (when, fields[1]) not in by_minute:
            failures.append(f"KASI's {fields[0]} {fields[1]} is not listed")
if kasi != 463:
    failures.append(f"{kasi} of KASI's records, not 463")

# A year, and a range, list exactly their lines.
for arguments, first, last in ((["--terms", "2024"], 2024, 2024), (["--terms=1911"], 1911, 1911),
                               (["--terms", "--from", "1911", "--to", "1912"], 1911, 1912),
                               (["--terms", "--to", "2101"], 2101, 2101)):
    got = run(arguments, "en").decode().splitlines()
    want = [line for (year, _, _), line in zip(terms, lines) if first <= year <= last]
    if got != want:
        failures.append(f"{arguments}: {len(got)} lines, not the {len(want)} of those years")

uids = {}
for language in ("en", "ko"):
    data = run(["--terms", "--from", "1881", "--to", "2101", "--ics"], language)
    if not data.endswith(b"\r\n"):
        failures.append(f"{language}: the calendar does not end in CRLF")
    for number, line in enumerate(data.split(b"\r\n")[:-1], 1):
        if len(line) > 75 or b"\r" in line or b"\n" in line:
            failures.append(f"{language}: line {number} breaks the rules: {line!r}")
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            failures.append(f"{language}: line {number} is folded inside a character")
        if line.startswith(b"DTSTART") and not (line.startswith(b"DTSTART:") and
                                                line.endswith(b"Z")):
            failures.append(f"{language}: line {number} is not a time in UTC: {line!r}")
    calendar = icalendar.Calendar.from_ical(data)
    if str(calendar.get("X-WR-CALNAME")) != CALENDAR_NAME[language]:
        failures.append(f"{language}: the calendar's name is {calendar.get('X-WR-CALNAME')!r}")
    events = list(calendar.walk("VEVENT"))
    if len(events) != len(terms):
        failures.append(f"{language}: {len(events)} events for {len(terms)} terms")
    for event, (year, index, when) in zip(events, terms):
        hangul, hanja, english = NAMES[index]
        summary, other = (hangul, english) if language == "ko" else (english, hangul)
        longitude = (285 + 15 * index) % 360
        start = (when - offset(when)).replace(tzinfo=datetime.timezone.utc)
        got = (event.decoded("DTSTART"), "DTEND" in event, "DURATION" in event,
               str(event["SUMMARY"]), str(event["DESCRIPTION"]), str(event["TRANSP"]),
               str(event["UID"]))
        want = (start, False, False, summary,
                f"{other} {hanja}\n{LONGITUDE[language].format(longitude)}", "TRANSPARENT",
                f"{year}-{longitude:03}@solar-terms.korean-lunisolar")
        if got != want:
            failures.append(f"{language} {year} {hangul}: read back {got}, not {want}")
    uids[language] = [str(e["UID"]) for e in events]
    if len(set(uids[language])) != len(events):
        failures.append(f"{language}: UIDs repeat")

    # khal imports it and lists each term of 2024 at its minute in UTC.
    if shutil.which("khal") is None:
        failures.append("khal is not installed")
        continue
    records, complaint = khal_list(run(["--terms", "2024", "--ics"], language), "start",
                                   "2024-01-01", "2024-12-31")
    if complaint:
        failures.append(f"{language}: khal import: {complaint}")
    wanted_2024 = sorted(((when - offset(when)).strftime("%Y-%m-%d %H:%M"),
                          NAMES[index][0 if language == "ko" else 2], uid)
                         for (year, index, when), uid in zip(terms, uids[language])
                         if year == 2024)
    if records != wanted_2024:
        missing = sorted(set(wanted_2024) - set(records))
        extra = sorted(set(records) - set(wanted_2024))
        failures.append(f"{language}: khal lists 2024 without {missing}, with {extra}")

if uids.get("en") != uids.get("ko"):
    failures.append("the UIDs depend on the language")

for failure in failures[:30]:
    print(failure)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)

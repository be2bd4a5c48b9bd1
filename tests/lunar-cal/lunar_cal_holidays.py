#!/usr/bin/python3
"""lunar-cal's holidays, 1991-2100: the list, tab-separated, is every holiday that the library's
expected list holds, with its weekday in the output's language; the same as an iCalendar file
keeps RFC 5545's line rules and is read back, event for event, by Python's icalendar and by
khal; its UIDs are the same whatever the language. Each event's description tells what its
summary does not, never the summary again: the name in the other language, the lunar date (as
KASI's months give it, and after 2050 the computed months) and the kind.

    lunar_cal_holidays.py PATH-TO-LUNAR-CAL EXPECTED-TSV KASI-MONTHS-TSV COMPUTED-MONTHS-H
"""
import datetime
import os
import re
import shutil
import subprocess
import sys

import icalendar

from khal_listing import khal_list

CAL, EXPECTED, KASI_MONTHS, COMPUTED_MONTHS = sys.argv[1:5]
failures = []
WEEKDAYS = {"en": ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"],
            "ko": ["월", "화", "수", "목", "금", "토", "일"]}
LUNAR = {"en": "lunar", "ko": "음력"}
KINDS = {"en": {"regular": "yearly public holiday", "substitute": "substitute holiday",
                "election": "election day", "designated": "day designated by the government"},
         "ko": {"regular": "해마다 쉬는 공휴일", "substitute": "대체공휴일", "election": "선거일",
                "designated": "정부가 지정한 공휴일"}}


def run(arguments, language, check=True):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANGUAGE"}
    env["LANG"] = "ko_KR.UTF-8" if language == "ko" else "C.UTF-8"
    env["SOURCE_DATE_EPOCH"] = "1800000000"
    done = subprocess.run([CAL] + arguments, env=env, capture_output=True, check=False)
    if check and (done.returncode != 0 or done.stderr):
        failures.append(f"{arguments} {language}: status {done.returncode}, {done.stderr!r}")
    return done.stdout


expected = []
with open(EXPECTED, encoding="utf-8") as f:
    for line in f:
        if line.startswith("#") or not line.strip():
            continue
        date, kind, korean, english = line.rstrip("\n").split("\t")
        expected.append((datetime.date.fromisoformat(date), kind, korean, english))

# KASI's months: the first solar day of each, and its lunar year, month and leap mark.
months = []
with open(KASI_MONTHS, encoding="utf-8") as f:
    for line in f:
        if line.startswith("#") or not line.strip():
            continue
        year, month, leap, _, first = line.rstrip("\n").split("\t")
        months.append((datetime.date.fromisoformat(first), int(year), int(month), leap == "1"))

# The file ends on solar 2050-12-31, in lunar 2050-11; the table's 2050-12 begins on 2051-01-13.
months.append((datetime.date(2051, 1, 13), 2050, 12, False))

# The computed months of 2051-2100, from their rows: each year's first day, then its months'
# codes (1 and 2 regular months of 29 and 30 days, 3 and 4 leap months, 0 none).
with open(COMPUTED_MONTHS, encoding="utf-8") as f:
    for year, codes, first in re.findall(r'^ {4}\{(\d{4}), "([0-4]{13})"\}, {2}// (\S+)$',
                                         f.read(), re.M):
        day, number = datetime.date.fromisoformat(first), 0
        for code in codes:
            if code == "0":
                continue
            number += 0 if code in "34" else 1
            months.append((day, int(year), number, code in "34"))
            day += datetime.timedelta(days=30 if code in "24" else 29)


def lunar_text(day):
    first, year, month, leap = max(m for m in months if m[0] <= day)
    return f"{year:04}-{month:02}{'L' if leap else ''}-{(day - first).days + 1:02}"


uids = {}
for language in ("en", "ko"):
    listed = run(["--holidays", "--from", "1991", "--to", "2100"], language).decode("utf-8")
    wanted = "".join(f"{d.isoformat()}\t{WEEKDAYS[language][d.weekday()]}\t{kind}\t{ko}\t{en}\n"
                     for d, kind, ko, en in expected)
    if listed != wanted:
        got, want = listed.splitlines(), wanted.splitlines()
        first = next((i for i, (a, b) in enumerate(zip(got, want)) if a != b), min(len(got), len(want)))
        failures.append(f"{language}: the list departs at line {first + 1}: "
                        f"{got[first:first + 1]} for {want[first:first + 1]}")

    data = run(["--holidays", "--from", "1991", "--to", "2100", "--ics"], language)
    # RFC 5545's lines: CRLF ends, at most 75 octets, folds between UTF-8 characters.
    if not data.endswith(b"\r\n"):
        failures.append(f"{language}: the calendar does not end in CRLF")
    for number, line in enumerate(data.split(b"\r\n")[:-1], 1):
        if len(line) > 75 or b"\r" in line or b"\n" in line:
            failures.append(f"{language}: line {number} breaks the rules: {line!r}")
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            failures.append(f"{language}: line {number} is folded inside a character")
    calendar = icalendar.Calendar.from_ical(data)
    name = "대한민국 공휴일" if language == "ko" else "Public holidays of Korea"
    if str(calendar.get("X-WR-CALNAME")) != name:
        failures.append(f"{language}: the calendar's name is {calendar.get('X-WR-CALNAME')!r}")
    events = list(calendar.walk("VEVENT"))
    if len(events) != len(expected):
        failures.append(f"{language}: {len(events)} events for {len(expected)} holidays")
    for event, (day, kind, korean, english) in zip(events, expected):
        summary, other = (korean, english) if language == "ko" else (english, korean)
        description = f"{other}\n{LUNAR[language]} {lunar_text(day)}\n{KINDS[language][kind]}"
        got = (event.decoded("DTSTART"), event.decoded("DTEND"), str(event["SUMMARY"]),
               str(event["DESCRIPTION"]), str(event["TRANSP"]),
               [str(c) for c in event["CATEGORIES"].cats])
        want = (day, day + datetime.timedelta(days=1), summary, description,
                "TRANSPARENT", ["HOLIDAY"])
        if got != want:
            failures.append(f"{language} {day}: read back {got}, not {want}")
        if summary in str(event["DESCRIPTION"]):
            failures.append(f"{language} {day}: the description repeats the summary {summary!r}")
    uids[language] = [str(e["UID"]) for e in events]
    if len(set(uids[language])) != len(events):
        failures.append(f"{language}: UIDs repeat")

    # khal imports it and lists every event on its day.
    if shutil.which("khal") is None:
        failures.append("khal is not installed")
        continue
    records, complaint = khal_list(data, "start-date", "2025-01-01", "2025-12-31")
    if complaint:
        failures.append(f"{language}: khal import: {complaint}")
    wanted_2025 = sorted((d.isoformat(), korean if language == "ko" else english, uid)
                         for (d, _, korean, english), uid in zip(expected, uids[language])
                         if d.year == 2025)
    if records != wanted_2025:
        missing = sorted(set(wanted_2025) - set(records))
        extra = sorted(set(records) - set(wanted_2025))
        failures.append(f"{language}: khal lists 2025 without {missing}, with {extra}")

if uids.get("en") != uids.get("ko"):
    failures.append("the UIDs depend on the language")

for failure in failures[:30]:
    print(failure)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)

#!/usr/bin/python3
"""A calendar file as Python's icalendar reads it, printed as JSON for the browser suites:
the calendar's properties, each event's properties (as icalendar writes each value back, after
its parameters), and
the faults of its lines against iCalendar's rules (CRLF endings, at most 75 octets a line, a
line break never inside a character, no empty line, folded lines going on after a space).

    read_ics.py FILE
"""
import json
import sys

import icalendar


def line_faults(data):
    faults = []
    if not data.endswith(b"\r\n"):
        faults.append("the file does not end with CRLF")
    lines = data.split(b"\r\n")
    if lines and lines[-1] == b"":
        lines.pop()
    for number, line in enumerate(lines, 1):
        if b"\r" in line or b"\n" in line:
            faults.append(f"line {number}: a bare CR or LF")
        if len(line) > 75:
            faults.append(f"line {number}: {len(line)} octets")
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            faults.append(f"line {number}: broken inside a character")
        if line == b"" or line == b" ":
            faults.append(f"line {number}: empty")
        if line.startswith(b"\t"):
            faults.append(f"line {number}: folded with a tab")
    return faults


def properties(component):
    found = {}
    for name, value in component.property_items(recursive=False):
        if name in ("BEGIN", "END"):
            continue
        values = value if isinstance(value, list) else [value]
        for v in values:
            text = v.to_ical().decode("utf-8")
            params = getattr(v, "params", {})
            for key in sorted(params):
                text = f"{key}={params[key]};{text}"
            found.setdefault(name, []).append(text)
    return found


def main():
    with open(sys.argv[1], "rb") as file:
        data = file.read()
    calendar = icalendar.Calendar.from_ical(data)
    events = []
    for event in calendar.walk("VEVENT"):
        events.append({
            "properties": properties(event),
            "alarms": [properties(alarm) for alarm in event.walk("VALARM")],
        })
    others = sorted({c.name for c in calendar.subcomponents} - {"VEVENT"})
    json.dump({
        "calendar": properties(calendar),
        "events": events,
        "others": others,
        "lines": line_faults(data),
    }, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()

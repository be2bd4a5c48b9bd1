#!/usr/bin/python3
"""lunar-cal's months line up on a terminal: every line measured by Unicode's East Asian widths
(hangul and hanja two columns), the days of every week in the same columns as the weekdays over
them, a solar term's mark right after its day and nowhere else, each lunar day under its solar
day and set apart from it, as many months side by side as
the width holds and no line wider, in English and in Korean: on a pipe (80 columns), on
terminals of several widths and in the widths that COLUMNS asks for; and a width below a
month's refused in one line.

    lunar_cal_layout.py PATH-TO-LUNAR-CAL
"""
import datetime
import fcntl
import os
import pty
import re
import struct
import subprocess
import sys
import termios
import unicodedata

CAL = sys.argv[1]
failures = []


def width(text):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def right_edges(line):
    """The display column after each word of the line."""
    edges, column, inside = [], 0, False
    for c in line:
        if c == " ":
            if inside:
                edges.append(column)
            inside = False
        else:
            inside = True
        column += width(c)
    if inside:
        edges.append(column)
    return edges


def environment(language):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANGUAGE"}
    env["LANG"] = "ko_KR.UTF-8" if language == "ko" else "C.UTF-8"
    env.pop("NO_COLOR", None)
    return env


def run_on_pipe(arguments, language, columns=None):
    env = environment(language)
    env.pop("COLUMNS", None)
    if columns is not None:
        env["COLUMNS"] = str(columns)
    return subprocess.run([CAL] + arguments, env=env, capture_output=True, text=True, check=False)


def on_pipe(arguments, language, columns=None):
    done = run_on_pipe(arguments, language, columns)
    if done.returncode != 0:
        failures.append(f"{arguments} {language}: status {done.returncode}: {done.stderr}")
    return done.stdout


def on_terminal(arguments, language, columns):
    main, sub = pty.openpty()
    fcntl.ioctl(sub, termios.TIOCSWINSZ, struct.pack("HHHH", 50, columns, 0, 0))
    env = environment(language)
    env.pop("COLUMNS", None)
    child = subprocess.Popen([CAL] + arguments, env=env, stdin=sub,
                             stdout=sub, stderr=sub, close_fds=True)
    os.close(sub)
    chunks = []
    while True:
        try:
            chunk = os.read(main, 65536)
        except OSError:
            break
        if not chunk:
            break
        chunks.append(chunk)
    status = child.wait()
    os.close(main)
    return status, b"".join(chunks).decode("utf-8").replace("\r\n", "\n")


def months_of(first_year, first_month, count):
    y, m = first_year, first_month
    for _ in range(count):
        yield y, m
        m += 1
        if m == 13:
            y, m = y + 1, 1


def weeks(year, month, monday):
    first = datetime.date(year, month, 1)
    lead = first.weekday() if monday else (first.weekday() + 1) % 7
    days = ((first.replace(day=28) + datetime.timedelta(days=4)).replace(day=1) - first).days
    return (lead + days + 6) // 7


WEEKDAYS = set("Su Mo Tu We Th Fr Sa".split()) | set("일 월 화 수 목 금 토".split())
# A lunar day is never a bare number, which would read as another week's day: "(25)", a month's
# first day "12.1", a leap month's first day "L11" or "윤11".
LUNAR_DAY = re.compile(r"\(\d{1,2}\)|\d{1,2}\.1|(L|윤)\d{1,2}")
TERM_MARK = "*"  # after the day of a solar term, in the column after its digits
MONTH = 34  # the columns of a month: seven places of five, the last one's blank left out
GAP = 3


def words(line):
    return line.split()


def check_rows(text, months, monday, language, columns, label):
    """Every row of months: the titles, the weekdays, then the weeks, two lines each."""
    per_row = max(1, (columns + GAP) // (MONTH + GAP))
    step = MONTH + GAP
    lines = text.split("\n")
    headers = [i for i, line in enumerate(lines) if line.split() and set(line.split()) <= WEEKDAYS]
    rows = [months[k:k + per_row] for k in range(0, len(months), per_row)]
    if len(headers) != len(rows):
        failures.append(f"{label}: {len(headers)} rows of weekdays for {len(rows)} rows of months")
        return
    day_edges = [5 * k + 3 for k in range(7)]
    korean = False
    for header_at, row in zip(headers, rows):
        header = lines[header_at]
        expected = [edge + k * step for k in range(len(row)) for edge in day_edges]
        if right_edges(header) != expected:
            failures.append(f"{label} {row[0]}: weekdays at {right_edges(header)}, not {expected}")
        korean = korean or "일" in header
        most = max(weeks(y, m, monday) for y, m in row)
        for week in range(most):
            solar = lines[header_at + 1 + 2 * week]
            lunar = lines[header_at + 2 + 2 * week]
            # A term's mark stands right after its day's digits: the day ends where the others
            # do once the mark is taken off.
            if solar.count(TERM_MARK) != len(re.findall(r"\d\*(?= |$)", solar)):
                failures.append(f"{label} {row[0]} week {week}: a mark apart from a day: {solar!r}")
            solar_edges = right_edges(solar.replace(TERM_MARK, " "))
            lunar_edges = right_edges(lunar)
            if not solar_edges or not set(solar_edges) <= set(expected):
                failures.append(f"{label} {row[0]} week {week}: days at {solar_edges}")
            if not {edge - 1 for edge in lunar_edges} <= set(solar_edges):
                failures.append(f"{label} {row[0]} week {week}: lunar days at {lunar_edges}, "
                                f"the solar days at {solar_edges}")
            for word in words(lunar):
                if not LUNAR_DAY.fullmatch(word):
                    failures.append(f"{label} {row[0]} week {week}: a lunar day {word!r}")
        after = header_at + 1 + 2 * most
        if after < len(lines) and lines[after] != "":
            failures.append(f"{label} {row[0]}: a line after the weeks: {lines[after]!r}")
    for line in lines:
        if width(line) > columns:
            failures.append(f"{label}: a line of {width(line)} columns: {line!r}")
    if (language == "ko") != korean:
        failures.append(f"{label}: asked for {language}, the weekdays were "
                        f"{'Korean' if korean else 'English'}")


ALL = list(months_of(1881, 1, 2042))
# One month a row, two (at 80, a pipe's), three and four, each from its narrowest width; by
# COLUMNS one column short of two and of three.
TERMINALS = [34, 71, 108, 160]
COLUMNS = [70, 107]
for language in ("en", "ko"):
    for monday in (False, True):
        options = ["--color=never", "-n", "2042", "1", "1881"] + (["-m"] if monday else [])
        label = f"{language}{' monday' if monday else ''}"
        check_rows(on_pipe(options, language), ALL, monday, language, 80, label + " pipe")
        for columns in TERMINALS:
            status, shown = on_terminal(options, language, columns)
            if status != 0:
                failures.append(f"{label}: status {status} on a terminal of {columns}")
            check_rows(shown, ALL, monday, language, columns, f"{label} terminal {columns}")
        for columns in COLUMNS:
            check_rows(on_pipe(options, language, columns), ALL, monday, language, columns,
                       f"{label} COLUMNS={columns}")

# Below a month's width: one line, status 2, nothing laid out; on a terminal and by COLUMNS.
for language in ("en", "ko"):
    for columns in (1, 20, MONTH - 1):
        status, shown = on_terminal(["2", "2027"], language, columns)
        if status != 2 or len(shown.strip("\n").split("\n")) != 1 or str(MONTH) not in shown:
            failures.append(f"{language}: on a terminal of {columns}, status {status}: {shown!r}")
        done = run_on_pipe(["2", "2027"], language, columns)
        if (done.returncode != 2 or done.stdout or done.stderr.count("\n") != 1
                or str(columns) not in done.stderr):
            failures.append(f"{language}: COLUMNS={columns}, status {done.returncode}: "
                            f"{done.stdout!r} {done.stderr!r}")

for failure in failures[:40]:
    print(failure)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)

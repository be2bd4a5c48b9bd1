"""The Python module's speed: one date at a time (a datetime.date, and three ints) beside a plain
dict lookup, the floor of any Python call that answers from a table, and beside Debian's
python3-lunardate, a pure-Python converter of the Chinese calendar, where it is installed; a
column of ten million days as numpy arrays, both ways; and the import. Then the Korean days that
the Chinese converter gets wrong (the two calendars reckon the new moon in different time
zones), its New Years among them.

    PYTHONPATH=build/python /usr/bin/python3 bench/python_bench.py [--quick]
"""

from __future__ import annotations

import argparse
import datetime
import statistics
import subprocess
import sys
import time
import timeit

import numpy as np

import korean_lunisolar as kl

try:
    import lunardate
except ImportError:
    lunardate = None


def per_call(statement: str, names: dict[str, object], number: int, runs: int) -> float:
    """The median of the runs' nanoseconds a call, over `number` calls a run."""
    times = timeit.repeat(statement, globals=names, number=number, repeat=runs)
    return statistics.median(times) / number * 1e9


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--quick", action="store_true", help="a few runs, to see that it works")
    quick = parser.parse_args().quick
    number, runs, size = (10_000, 3, 1_000_000) if quick else (200_000, 9, 10_000_000)

    days = [kl.FIRST_SOLAR_DAY + datetime.timedelta(days=n) for n in range(0, 62000, 61)]
    lunar_days = [kl.to_lunar(day) for day in days]
    table = dict(zip(days, lunar_days))
    names = {"kl": kl, "date": days[500], "lunar": lunar_days[500], "table": table,
             "lunardate": lunardate}
    print("one call (median of %d runs of %d calls):" % (runs, number))
    rows = [
        ("to_lunar(datetime.date)", "kl.to_lunar(date)"),
        ("to_lunar(year, month, day)", "kl.to_lunar(2027, 2, 7)"),
        ("to_solar(LunarDate)", "kl.to_solar(lunar)"),
        ("calendar_day(datetime.date)", "kl.calendar_day(date)"),
        ("the floor: dict.get(datetime.date)", "table.get(date)"),
    ]
    if lunardate is not None:
        rows.append(("python3-lunardate: fromSolarDate(y, m, d)",
                     "lunardate.LunarDate.fromSolarDate(2027, 2, 7)"))
    single = {}
    for label, statement in rows:
        single[statement] = per_call(statement, names, number, runs)
        print(f"  {label:44} {single[statement]:8.0f} ns")

    solar = np.resize(np.arange(np.datetime64(kl.FIRST_SOLAR_DAY),
                                np.datetime64(kl.LAST_SOLAR_DAY) + 1), size)
    np.random.default_rng(1).shuffle(solar)
    lunar = kl.to_lunar(solar)
    forward = min(timeit.repeat(lambda: kl.to_lunar(solar), number=1, repeat=runs))
    back = min(timeit.repeat(lambda: kl.to_solar(lunar), number=1, repeat=runs))
    print(f"arrays of {size:,} days in random order (best of {runs}):")
    print(f"  to_lunar(datetime64[D])  {size / forward / 1e6:8.1f} million dates a second")
    print(f"  to_solar(lunar fields)   {size / back / 1e6:8.1f} million dates a second")
    # What the module is meant to hold to: a call within 300 ns, an array at 50 million dates a
    # second or more.
    for what, holds in (("to_lunar(datetime.date) within 300 ns",
                         single["kl.to_lunar(date)"] <= 300),
                        ("to_lunar over an array at 50 million a second or more",
                         size / forward >= 50e6),
                        ("to_solar over an array at 50 million a second or more",
                         size / back >= 50e6)):
        print(f"  {what}: {'holds' if holds else 'MISSED'}")

    started = time.perf_counter()
    subprocess.run([sys.executable, "-c", "import korean_lunisolar"], check=True)
    with_module = time.perf_counter() - started
    started = time.perf_counter()
    subprocess.run([sys.executable, "-c", "pass"], check=True)
    bare = time.perf_counter() - started
    print(f"import korean_lunisolar: {(with_module - bare) * 1000:.1f} ms beyond a bare start")

    if lunardate is None:
        print("python3-lunardate is not installed: no comparison with it")
        return
    # Its years, 1900 to 2049, within the table.
    wrong, new_years = 0, []
    day, last = datetime.date(1900, 1, 31), datetime.date(2049, 12, 31)
    while day <= last:
        korean = kl.to_lunar(day)
        chinese = lunardate.LunarDate.fromSolarDate(day.year, day.month, day.day)
        assert korean is not None
        if (korean.year, korean.month, korean.day, korean.leap) != (
                chinese.year, chinese.month, chinese.day, chinese.isLeapMonth):
            wrong += 1
            if korean.month == 1 and korean.day == 1 and not korean.leap:
                new_years.append(day)
        day += datetime.timedelta(days=1)
    print(f"python3-lunardate gives another lunar date than Korea's on {wrong:,} days of "
          "1900-01-31 to 2049-12-31;")
    print("  Seollal (lunar 1-1) where it does: " + ", ".join(map(str, new_years)))


if __name__ == "__main__":
    main()

"""observance() for every date a lunar anniversary can ask for, in every lunar year of the
table, under the four customs, held to the record of lunar-anniversary's days
(tests/data/observance-record.txt, whose head describes its form)."""

from __future__ import annotations

import datetime
from pathlib import Path

import korean_lunisolar as kl

customs = [
    {"keep_leap": False, "short_month": kl.ShortMonth.LAST},
    {"keep_leap": False, "short_month": kl.ShortMonth.NEXT},
    {"keep_leap": True, "short_month": "last"},
    {"keep_leap": True, "short_month": "next"},
]
leap_moves = {"-": kl.LeapMove.NONE, "r": kl.LeapMove.REGULAR_MONTH, "n": kl.LeapMove.NO_LEAP_MONTH}
day_moves = {"-": kl.DayMove.NONE, "l": kl.DayMove.LAST_DAY, "n": kl.DayMove.NEXT_DAY}


def recorded_days(field: str) -> list[kl.Observance | None]:
    """Days 1 to 30 of a field of the record."""
    days: list[kl.Observance | None] = []
    for run in field.split():
        value, _, count = run.partition("*")
        if value == "none":
            days += [None] * int(count or 1)
            continue
        solar, kept, moves = value.split("/")
        first = kl.Observance(datetime.date.fromisoformat(solar), kl.LunarDate.parse(kept),
                              leap_moves[moves[0]], day_moves[moves[1]])
        for later in range(int(count or 1)):
            lunar = first.kept
            days.append(first._replace(
                solar=first.solar + datetime.timedelta(days=later),
                kept=kl.LunarDate(lunar.year, lunar.month, lunar.day + later, lunar.leap)))
    return days


def test_every_observance(test_data: Path) -> None:
    checked = 0
    with (test_data / "observance-record.txt").open(encoding="utf-8") as record:
        for line in record:
            if line.startswith("#"):
                continue
            year, month, rest = line.split(" ", 2)
            fields = rest.rstrip("\n").split(" | ")
            for index, field in enumerate(fields):
                if field == "=":
                    fields[index] = fields[index - 1]
            leap = month.endswith("L")
            for asked_customs, field in zip(customs, fields):
                expected = recorded_days(field)
                assert len(expected) == 30
                for day in range(1, 31):
                    found = kl.observance(int(month.rstrip("L")), day, int(year), leap=leap,
                                          **asked_customs)  # type: ignore[arg-type]
                    assert found == expected[day - 1], (line[:12], asked_customs, day)
                    checked += 1
    # The record keeps to the years that KASI published.
    assert checked == (kl.LAST_PUBLISHED_LUNAR_YEAR - kl.FIRST_LUNAR_YEAR + 1) * 24 * 4 * 30

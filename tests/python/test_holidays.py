"""Every public holiday of 1991 to 2100, held to the holidays that lunar-cal --holidays prints
(tests/data/holidays-1991-2100.tsv), and is_holiday() on every day of those years."""

from __future__ import annotations

import datetime
from pathlib import Path

import korean_lunisolar as kl
from conftest import data_rows


def test_every_holiday(test_data: Path) -> None:
    expected = [(datetime.date.fromisoformat(date), kind, korean, english)
                for date, kind, korean, english in data_rows(test_data / "holidays-1991-2100.tsv")]
    found = [(holiday.date, holiday.kind.value, holiday.korean, holiday.english)
             for year in range(kl.FIRST_HOLIDAY_YEAR, kl.LAST_HOLIDAY_YEAR + 1)
             for holiday in kl.holidays(year)]
    assert found == expected
    assert all(isinstance(holiday.kind, kl.HolidayKind) for holiday in kl.holidays(2024))
    assert {holiday.kind for year in range(1991, 2101) for holiday in kl.holidays(year)} \
        == set(kl.HolidayKind)
    assert kl.holidays(kl.FIRST_HOLIDAY_YEAR - 1) == []
    assert kl.holidays(kl.LAST_HOLIDAY_YEAR + 1) == []


def test_is_holiday_on_every_day(test_data: Path) -> None:
    holidays = {datetime.date.fromisoformat(row[0])
                for row in data_rows(test_data / "holidays-1991-2100.tsv")}
    day = datetime.date(kl.FIRST_HOLIDAY_YEAR - 1, 1, 1)
    while day.year <= kl.LAST_HOLIDAY_YEAR + 1:
        assert kl.is_holiday(day) == (day in holidays), day
        day += datetime.timedelta(days=1)

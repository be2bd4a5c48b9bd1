"""LunarDate as a value, the names, and what the module refuses: wrong types raise TypeError and
values that cannot be a date ValueError, each naming the argument; a date the calendar does not
have gives None."""

from __future__ import annotations

import copy
import datetime
import pickle
import re
from typing import Any, Callable

import numpy as np
import pytest

import korean_lunisolar as kl
from conftest import Day


def test_lunar_dates_order_as_the_calendar_runs(library_days: list[Day]) -> None:
    lunar = [kl.LunarDate.parse(day.lunar) for day in library_days]
    assert sorted(reversed(lunar)) == lunar
    assert all(a < b and b > a and a <= b and not a >= b and a != b
               for a, b in zip(lunar, lunar[1:]))
    # The regular month before its leap month, and the leap month before the next month.
    assert kl.LunarDate(2033, 11, 30) < kl.LunarDate(2033, 11, 1, leap=True) \
        < kl.LunarDate(2033, 12, 1)
    assert len(set(lunar)) == len(lunar)
    assert len({hash(date) for date in lunar}) == len(lunar)


def test_lunar_dates_are_values() -> None:
    date = kl.LunarDate(2033, 11, 1, leap=True)
    assert (date.year, date.month, date.day, date.leap) == (2033, 11, 1, True)
    assert date == kl.LunarDate(2033, 11, 1, True)
    assert hash(date) == hash(kl.LunarDate.parse(str(date)))
    assert date != kl.LunarDate(2033, 11, 1) and date != "2033-11L-01"
    assert str(date) == "2033-11L-01" and str(kl.LunarDate(33, 1, 9)) == "0033-01-09"
    assert repr(date) == "LunarDate(2033, 11, 1, leap=True)"
    assert repr(kl.LunarDate(2027, 1, 1)) == "LunarDate(2027, 1, 1)"
    assert eval(repr(date), {"LunarDate": kl.LunarDate}) == date
    assert pickle.loads(pickle.dumps(date)) == date and copy.deepcopy(date) == date
    for field in ("year", "month", "day", "leap", "other"):
        with pytest.raises(AttributeError):
            setattr(date, field, 1)
    with pytest.raises(TypeError):
        _ = date < "2033-12-01"  # type: ignore[operator]
    with pytest.raises(TypeError):
        type("Later", (kl.LunarDate,), {})


def test_names() -> None:
    day = kl.calendar_day(datetime.date(2016, 2, 8))
    assert day is not None
    assert day.year_name == kl.Ganji(2, 8, "BYEONG-SIN", "병신", "丙申", "MONKEY", "원숭이",
                                     "Byeongsin", "Monkey")
    assert str(day.day_name) == "GYEONG-SIN"
    assert (day.weekday, day.weekday_hangul) == ("MON", "월")
    assert kl.calendar_day(datetime.date(1800, 1, 1)) is None
    assert kl.calendar_day(kl.LunarDate(2034, 11, 1, leap=True)) is None
    assert kl.leap_month(2033) == 11 and kl.leap_month(2034) == 0 and kl.leap_month(1700) == 0
    assert kl.lunar_year_days(2033) == 384 and kl.lunar_year_days(3000) == 0


def test_text_form_refusals() -> None:
    for text in ("2033-11-1", "2033-13-01", "2033-11-31", "2033-11-00", "2033-11L-01x",
                 " 2033-11-01", "2033-11X-01", ""):
        with pytest.raises(ValueError, match="^text is not a lunar date"):
            kl.LunarDate.parse(text)
    with pytest.raises(TypeError, match="^text must be a str, not bytes$"):
        kl.LunarDate.parse(b"2033-11-01")  # type: ignore[arg-type]


# A call, the exception it raises, and the start of its message, which names the argument.
refusals: list[tuple[Callable[[], Any], type[Exception], str]] = [
    (lambda: kl.to_lunar("2027-02-07"), TypeError, "date must be a datetime.date"),
    (lambda: kl.to_lunar(datetime.datetime(2027, 2, 7)), TypeError, "date must be"),
    (lambda: kl.to_lunar(np.array([1, 2])), TypeError,
     "date must be a datetime.date or a numpy array of datetime64, not an array of int64"),
    (lambda: kl.to_lunar(2027, "2", 7), TypeError, "month must be an int, not str"),
    (lambda: kl.to_lunar(2027, 2, 29), ValueError, "day must be in 1..28, not 29"),
    (lambda: kl.to_lunar(2027, 13, 1), ValueError, "month must be in 1..12, not 13"),
    (lambda: kl.to_lunar(2**70, 1, 1), ValueError, "year is out of range"),
    (lambda: kl.to_solar(datetime.date(2027, 2, 7)), TypeError, "date must be a LunarDate"),
    (lambda: kl.to_solar(2033, 11, 1, 1), TypeError, "leap must be a bool, not int"),
    (lambda: kl.to_solar(2033, 11, 31), ValueError, "day must be in 1..30, not 31"),
    (lambda: kl.to_solar(np.array([1, 2]), np.array([1]), np.array([1, 2])), ValueError,
     "year, month, day and leap must be arrays of one shape"),
    (lambda: kl.LunarDate(2033, 0, 1), ValueError, "month must be in 1..12, not 0"),
    (lambda: kl.LunarDate(2033, 1, 1.0), TypeError, "day must be an int, not float"),
    (lambda: kl.LunarDate(True, 1, 1), TypeError, "year must be an int, not bool"),
    (lambda: kl.LunarDate(2033, 1, 1, leap="yes"), TypeError, "leap must be a bool, not str"),
    (lambda: kl.calendar_day(20270207), TypeError, "date must be a datetime.date or a LunarDate"),
    (lambda: kl.is_holiday(kl.LunarDate(2027, 1, 1)), TypeError, "date must be a datetime.date"),
    (lambda: kl.holidays("2027"), TypeError, "year must be an int, not str"),
    (lambda: kl.observance(13, 1, 2027), ValueError, "month must be in 1..12, not 13"),
    (lambda: kl.observance(1, 31, 2027), ValueError, "day must be in 1..30, not 31"),
    (lambda: kl.observance(1, 1, 2027, keep_leap=1), TypeError, "keep_leap must be a bool"),
    (lambda: kl.observance(1, 1, 2027, short_month="first"), ValueError,
     "short_month must be 'last' or 'next'"),
    (lambda: kl.observance(1, 1, 2027, short_month=1), TypeError,
     "short_month must be a ShortMonth"),
    (lambda: kl.lunar_month_days(2027, 1, leap=None), TypeError, "leap must be a bool"),
]


@pytest.mark.parametrize("call, error, message", refusals)
def test_refusals_name_the_argument(call: Callable[[], Any], error: type[Exception],
                                    message: str) -> None:
    with pytest.raises(error, match="^" + re.escape(message)):
        call()


def test_dates_the_calendar_does_not_have_give_none() -> None:
    assert kl.to_lunar(datetime.date(1, 1, 1)) is None
    assert kl.to_lunar(datetime.date(9999, 12, 31)) is None
    assert kl.to_solar(kl.LunarDate(2034, 11, 1, leap=True)) is None
    assert kl.to_solar(kl.LunarDate(1880, 1, 1)) is None
    assert kl.to_solar(2027, 1, 30) is None  # month 1 of 2027 has 29 days
    assert kl.observance(1, 1, 1880) is None

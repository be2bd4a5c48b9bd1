"""The Korean lunisolar calendar, exact for every day of the lunar years 1881 to 2050 that KASI
published, and computed by the same rule for 2051 to 2100 (``is_computed``).

Solar dates are ``datetime.date``; lunar dates are :class:`LunarDate`, immutable, hashable and
ordered as the calendar runs (a regular month before its leap month). A date that the calendar
does not have gives ``None``; an argument that cannot be a date raises ``ValueError``, one of a
wrong type ``TypeError``, each naming the argument.

>>> import datetime, korean_lunisolar as kl
>>> kl.to_lunar(datetime.date(2027, 2, 7))
LunarDate(2027, 1, 1)
>>> kl.to_solar(kl.LunarDate.parse("2033-11L-01"))
datetime.date(2033, 12, 22)

``to_lunar`` and ``to_solar`` also take numpy arrays of ``datetime64`` and of lunar dates'
fields, converted with the interpreter's lock released.
"""

from __future__ import annotations

import datetime
import enum
from typing import NamedTuple

from ._core import (
    FIRST_HOLIDAY_YEAR,
    FIRST_LUNAR_YEAR,
    FIRST_SOLAR_DAY,
    LAST_HOLIDAY_YEAR,
    LAST_LUNAR_YEAR,
    LAST_PUBLISHED_LUNAR_YEAR,
    LAST_SOLAR_DAY,
    LunarDate,
    is_computed,
    is_holiday,
    leap_month,
    lunar_month_days,
    lunar_year_days,
    to_lunar,
    to_solar,
)
from . import _core

__all__ = [
    "FIRST_HOLIDAY_YEAR",
    "FIRST_LUNAR_YEAR",
    "FIRST_SOLAR_DAY",
    "LAST_HOLIDAY_YEAR",
    "LAST_LUNAR_YEAR",
    "LAST_PUBLISHED_LUNAR_YEAR",
    "LAST_SOLAR_DAY",
    "CalendarDay",
    "DayMove",
    "Ganji",
    "Holiday",
    "HolidayKind",
    "LeapMove",
    "LunarDate",
    "Observance",
    "ShortMonth",
    "SolarTerm",
    "SolarTermTime",
    "calendar_day",
    "holidays",
    "is_computed",
    "is_holiday",
    "leap_month",
    "lunar_month_days",
    "lunar_year_days",
    "observance",
    "solar_term_on",
    "solar_terms",
    "to_lunar",
    "to_solar",
]


class Ganji(NamedTuple):
    """A name of the sexagenary cycle: a heavenly stem (0 GAP to 9 GYE) and an earthly branch
    (0 JAH to 11 HAE), with its texts and the branch's animal; `romanized` and `animal` as the
    programs print them, `revised_romanization` and `animal_english` as English writes them."""

    stem: int
    branch: int
    romanized: str  # "BYEONG-SIN", as the programs print it
    hangul: str  # "병신"
    hanja: str  # "丙申"
    animal: str  # "MONKEY"
    animal_hangul: str  # "원숭이"
    revised_romanization: str  # "Byeongsin", the Revised Romanization of Korean, one word
    animal_english: str  # "Monkey", the animal's usual English name

    def __str__(self) -> str:
        return self.romanized


class CalendarDay(NamedTuple):
    """A day of the calendar: both its dates, its weekday, and the names of its lunar year, its
    lunar month and the day."""

    solar: datetime.date
    lunar: LunarDate
    weekday: str  # "SUN" to "SAT"
    weekday_hangul: str  # "일" to "토"
    year_name: Ganji
    month_name: Ganji
    day_name: Ganji


def calendar_day(date: datetime.date | LunarDate) -> CalendarDay | None:
    """The day of the calendar that a solar or a lunar date names; None outside the table, or
    for a lunar date that does not exist."""
    record = _core.calendar_day(date)
    if record is None:
        return None
    solar, lunar, weekday, weekday_hangul, year_name, month_name, day_name = record
    return CalendarDay(solar, lunar, weekday, weekday_hangul, Ganji(*year_name),
                       Ganji(*month_name), Ganji(*day_name))


class HolidayKind(enum.Enum):
    """A yearly holiday of the rules, a substitute holiday that one of them owes, an election
    day, or a day the government designated."""

    REGULAR = "regular"
    SUBSTITUTE = "substitute"
    ELECTION = "election"
    DESIGNATED = "designated"


class Holiday(NamedTuple):
    date: datetime.date
    kind: HolidayKind
    korean: str  # the official name, "설날"
    english: str  # "Seollal"


def holidays(year: int) -> list[Holiday]:
    """Every public holiday of the solar year in date order, two on one day the lunar one
    first; empty outside FIRST_HOLIDAY_YEAR to LAST_HOLIDAY_YEAR."""
    return [Holiday(date, HolidayKind(kind), korean, english)
            for date, kind, korean, english in _core.holidays(year)]


class ShortMonth(enum.Enum):
    """Where day 30 is kept in a month of 29 days: on the 29th, or on the day after it."""

    LAST = "last"
    NEXT = "next"


class LeapMove(enum.Enum):
    """How the month was chosen for a date of a leap month."""

    NONE = "none"  # kept in the month asked
    REGULAR_MONTH = "regular_month"  # kept in the regular month (the common custom)
    NO_LEAP_MONTH = "no_leap_month"  # keep_leap, but the year does not repeat the month


class DayMove(enum.Enum):
    """How day 30 was kept in a month of 29 days."""

    NONE = "none"
    LAST_DAY = "last_day"
    NEXT_DAY = "next_day"


class Observance(NamedTuple):
    """The day a lunar date is kept on, as a solar and as a lunar date, and the customs that
    moved it there."""

    solar: datetime.date
    kept: LunarDate
    leap_move: LeapMove
    day_move: DayMove


def observance(month: int, day: int, year: int, *, leap: bool = False,
               keep_leap: bool = False,
               short_month: ShortMonth | str = ShortMonth.LAST) -> Observance | None:
    """The day on which the lunar date month-day (of the leap month with leap=True) is kept in
    the lunar year: a leap-month date in the regular month, or with keep_leap in the leap month
    in the years that have it; day 30 of a month of 29 days on the 29th, or with
    short_month=ShortMonth.NEXT ("next") on the day after. None for a year outside the table or
    a day kept past its end."""
    if isinstance(short_month, str) and not isinstance(short_month, ShortMonth):
        try:
            short_month = ShortMonth(short_month)
        except ValueError:
            raise ValueError(
                f"short_month must be 'last' or 'next', not {short_month!r}") from None
    if not isinstance(short_month, ShortMonth):
        raise TypeError(
            f"short_month must be a ShortMonth, not {type(short_month).__name__}")
    record = _core.observance(month, day, year, leap, keep_leap,
                              short_month is ShortMonth.NEXT)
    if record is None:
        return None
    solar, kept, leap_move, day_move = record
    return Observance(solar, kept, LeapMove(leap_move), DayMove(day_move))


class SolarTerm(enum.Enum):
    """The 24 solar terms in the order of the solar year, from 소한 (Minor Cold, 285°) to 동지
    (Winter Solstice, 270°); the even ones are the 절, which begin an almanac's months."""

    MINOR_COLD = 0
    MAJOR_COLD = 1
    BEGINNING_OF_SPRING = 2
    RAIN_WATER = 3
    AWAKENING_OF_INSECTS = 4
    SPRING_EQUINOX = 5
    PURE_BRIGHTNESS = 6
    GRAIN_RAIN = 7
    BEGINNING_OF_SUMMER = 8
    GRAIN_FULL = 9
    GRAIN_IN_EAR = 10
    SUMMER_SOLSTICE = 11
    MINOR_HEAT = 12
    MAJOR_HEAT = 13
    BEGINNING_OF_AUTUMN = 14
    END_OF_HEAT = 15
    WHITE_DEW = 16
    AUTUMN_EQUINOX = 17
    COLD_DEW = 18
    FROST_DESCENT = 19
    BEGINNING_OF_WINTER = 20
    MINOR_SNOW = 21
    MAJOR_SNOW = 22
    WINTER_SOLSTICE = 23

    @property
    def hangul(self) -> str:
        return str(_core.solar_term_texts[self.value][0])

    @property
    def hanja(self) -> str:
        return str(_core.solar_term_texts[self.value][1])

    @property
    def english(self) -> str:
        return str(_core.solar_term_texts[self.value][2])

    @property
    def longitude(self) -> int:
        """The Sun's apparent ecliptic longitude at the term, in degrees."""
        return int(_core.solar_term_texts[self.value][3])

    @property
    def is_sectional(self) -> bool:
        """Whether the term is a 절, which begins an almanac's month."""
        return bool(_core.solar_term_texts[self.value][4])


class SolarTermTime(NamedTuple):
    """A term of a year: its instant (UTC, to the minute), and its date and time of day in
    Korea's calendar time (UTC+8 before 1912, UTC+9 from then on)."""

    term: SolarTerm
    instant: datetime.datetime
    date: datetime.date
    time: datetime.time


_EPOCH = datetime.datetime(1970, 1, 1, tzinfo=datetime.timezone.utc)


def _term_time(record: tuple[int, int, datetime.date, int]) -> SolarTermTime:
    term, minutes, date, minute_of_day = record
    return SolarTermTime(SolarTerm(term), _EPOCH + datetime.timedelta(minutes=minutes), date,
                         datetime.time(minute_of_day // 60, minute_of_day % 60))


def solar_terms(year: int) -> list[SolarTermTime]:
    """The terms of the solar year in their order: all 24 for 1881 to 2100, those up to
    LAST_SOLAR_DAY for 2101, none for other years."""
    return [_term_time(record) for record in _core.solar_terms(year)]


def solar_term_on(date: datetime.date | LunarDate) -> SolarTermTime | None:
    """The term whose date (in Korea's calendar time) is the day; None when none is, and
    outside the days the terms are known."""
    record = _core.solar_term_on(date)
    return None if record is None else _term_time(record)

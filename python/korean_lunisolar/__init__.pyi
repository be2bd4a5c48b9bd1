import datetime
import enum
from typing import Any, NamedTuple, final, overload

import numpy
import numpy.typing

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

FIRST_LUNAR_YEAR: int
LAST_LUNAR_YEAR: int
LAST_PUBLISHED_LUNAR_YEAR: int
FIRST_SOLAR_DAY: datetime.date
LAST_SOLAR_DAY: datetime.date
FIRST_HOLIDAY_YEAR: int
LAST_HOLIDAY_YEAR: int

@final
class LunarDate:
    def __init__(self, year: int, month: int, day: int, leap: bool = ...) -> None: ...
    @property
    def year(self) -> int: ...
    @property
    def month(self) -> int: ...
    @property
    def day(self) -> int: ...
    @property
    def leap(self) -> bool: ...
    @staticmethod
    def parse(text: str) -> LunarDate: ...
    def __hash__(self) -> int: ...
    def __eq__(self, other: object) -> bool: ...
    def __lt__(self, other: LunarDate) -> bool: ...
    def __le__(self, other: LunarDate) -> bool: ...
    def __gt__(self, other: LunarDate) -> bool: ...
    def __ge__(self, other: LunarDate) -> bool: ...

class Ganji(NamedTuple):
    stem: int
    branch: int
    romanized: str
    hangul: str
    hanja: str
    animal: str
    animal_hangul: str
    revised_romanization: str
    animal_english: str

class CalendarDay(NamedTuple):
    solar: datetime.date
    lunar: LunarDate
    weekday: str
    weekday_hangul: str
    year_name: Ganji
    month_name: Ganji
    day_name: Ganji

class HolidayKind(enum.Enum):
    REGULAR = "regular"
    SUBSTITUTE = "substitute"
    ELECTION = "election"
    DESIGNATED = "designated"

class Holiday(NamedTuple):
    date: datetime.date
    kind: HolidayKind
    korean: str
    english: str

class ShortMonth(enum.Enum):
    LAST = "last"
    NEXT = "next"

class LeapMove(enum.Enum):
    NONE = "none"
    REGULAR_MONTH = "regular_month"
    NO_LEAP_MONTH = "no_leap_month"

class DayMove(enum.Enum):
    NONE = "none"
    LAST_DAY = "last_day"
    NEXT_DAY = "next_day"

class Observance(NamedTuple):
    solar: datetime.date
    kept: LunarDate
    leap_move: LeapMove
    day_move: DayMove

@overload
def to_lunar(date: datetime.date) -> LunarDate | None: ...
@overload
def to_lunar(date: numpy.typing.NDArray[numpy.datetime64]) -> numpy.ma.MaskedArray[Any, numpy.dtype[numpy.void]]: ...
@overload
def to_lunar(year: int, month: int, day: int) -> LunarDate | None: ...
@overload
def to_solar(date: LunarDate) -> datetime.date | None: ...
@overload
def to_solar(date: numpy.typing.NDArray[numpy.void] | numpy.ma.MaskedArray[Any, numpy.dtype[numpy.void]]) -> numpy.typing.NDArray[numpy.datetime64]: ...
@overload
def to_solar(year: int, month: int, day: int, leap: bool | None = ...) -> datetime.date | None: ...
@overload
def to_solar(year: numpy.typing.NDArray[Any], month: numpy.typing.NDArray[Any], day: numpy.typing.NDArray[Any], leap: numpy.typing.NDArray[Any] | None = ...) -> numpy.typing.NDArray[numpy.datetime64]: ...
def calendar_day(date: datetime.date | LunarDate) -> CalendarDay | None: ...
def holidays(year: int) -> list[Holiday]: ...
def is_holiday(date: datetime.date) -> bool: ...
def is_computed(date: int | datetime.date | LunarDate) -> bool: ...
def observance(month: int, day: int, year: int, *, leap: bool = ..., keep_leap: bool = ..., short_month: ShortMonth | str = ...) -> Observance | None: ...
def leap_month(year: int) -> int: ...
def lunar_year_days(year: int) -> int: ...
def lunar_month_days(year: int, month: int, leap: bool = ...) -> int: ...

class SolarTerm(enum.Enum):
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
    def hangul(self) -> str: ...
    @property
    def hanja(self) -> str: ...
    @property
    def english(self) -> str: ...
    @property
    def longitude(self) -> int: ...
    @property
    def is_sectional(self) -> bool: ...

class SolarTermTime(NamedTuple):
    term: SolarTerm
    instant: datetime.datetime
    date: datetime.date
    time: datetime.time

def solar_terms(year: int) -> list[SolarTermTime]: ...
def solar_term_on(date: datetime.date | LunarDate) -> SolarTermTime | None: ...

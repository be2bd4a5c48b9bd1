"""python3 -m korean_lunisolar: the lunar date of a solar date, or with --lunar the solar date of
a lunar one, with the sexagenary names of the year, the month and the day and the day's public
holidays. In Korean where the locale asks for it, through the catalogue of the other programs.
"""

from __future__ import annotations

import argparse
import datetime
import gettext
import locale
import os
import sys
from collections.abc import Callable, Sequence

from . import (
    FIRST_LUNAR_YEAR,
    FIRST_SOLAR_DAY,
    LAST_LUNAR_YEAR,
    LAST_PUBLISHED_LUNAR_YEAR,
    LAST_SOLAR_DAY,
    Ganji,
    LunarDate,
    calendar_day,
    holidays,
    is_computed,
)

__all__ = ["main"]

TEXT_DOMAIN = "korean-lunisolar"


def translator() -> Callable[[str, str], str]:
    """The locale's language for the texts, each asked for with its context, tr("python",
    text), as po/CMakeLists.txt's xgettext reads them: the catalogue in the package's own locale
    folder, used as the other programs use theirs, only where the locale can be set and is not
    C."""
    try:
        locale.setlocale(locale.LC_ALL, "")
        messages = locale.setlocale(locale.LC_MESSAGES)
    except locale.Error:
        return lambda context, text: text
    if messages in ("C", "POSIX") or messages.startswith("C."):
        return lambda context, text: text
    languages = [language for language in os.environ.get("LANGUAGE", "").split(":") if language]
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "locale")
    catalogue = gettext.translation(TEXT_DOMAIN, folder, languages=languages + [messages],
                                    fallback=True)
    return catalogue.pgettext


def name_text(name: Ganji, korean: bool) -> str:
    if korean:
        return f"{name.hangul}({name.hanja})"
    return f"{name.romanized} ({name.hangul}, {name.hanja})"


def main(argv: Sequence[str] | None = None) -> int:
    tr = translator()
    korean = tr("python", "Lunar date") != "Lunar date"
    parser = argparse.ArgumentParser(
        prog="python3 -m korean_lunisolar",
        description=tr("python", "The lunar date of a solar date, or with --lunar the solar "
                       "date of a lunar one, with the sexagenary names of the year, the month "
                       "and the day."))
    parser.add_argument("date", help=tr("python", "the date, YYYY-MM-DD (YYYY-MML-DD in a "
                                        "leap month)"))
    parser.add_argument("--lunar", action="store_true",
                        help=tr("python", "the date given is a lunar one"))
    arguments = parser.parse_args(argv)

    day = None
    try:
        if arguments.lunar:
            day = calendar_day(LunarDate.parse(arguments.date))
        else:
            day = calendar_day(datetime.date.fromisoformat(arguments.date))
    except ValueError:
        parser.error(tr("python", "not a date: {date}").format(date=arguments.date))
    if day is None:
        message = (tr("python",
                      "{date} is not a date of the lunar years {first_year} to {last_year}")
                   if arguments.lunar else
                   tr("python", "{date} is outside the table, {first} to {last}"))
        print(f"{parser.prog}: " + message.format(date=arguments.date, first=FIRST_SOLAR_DAY,
                                                  last=LAST_SOLAR_DAY, first_year=FIRST_LUNAR_YEAR,
                                                  last_year=LAST_LUNAR_YEAR), file=sys.stderr)
        return 1

    weekday = day.weekday_hangul if korean else day.weekday
    leap = " (" + tr("python", "leap month") + ")" if day.lunar.leap else ""
    animal = day.year_name.animal_hangul if korean else day.year_name.animal
    lines = [
        (tr("python", "Solar date"), f"{day.solar.isoformat()} {weekday}"),
        (tr("python", "Lunar date"), f"{day.lunar}{leap}"),
        (tr("python", "Year"), f"{name_text(day.year_name, korean)}, {animal}"),
        (tr("python", "Month"), name_text(day.month_name, korean)),
        (tr("python", "Day"), name_text(day.day_name, korean)),
    ]
    if is_computed(day.lunar):
        lines.append((tr("python", "Note"),
                      tr("python", "a computed date: KASI has published the calendar to {year}")
                      .format(year=LAST_PUBLISHED_LUNAR_YEAR)))
    for holiday in holidays(day.solar.year):
        if holiday.date == day.solar:
            name = holiday.korean if korean else holiday.english
            lines.append((tr("python", "Holiday"), name))
    for label, value in lines:
        print(f"{label}: {value}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

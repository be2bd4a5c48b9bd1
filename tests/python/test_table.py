"""Every day of the table, both ways, one at a time and as arrays, and its solar term, held to
the C++ library (the calendar_days helper) and to KASI's months and published terms."""

from __future__ import annotations

import datetime
import os
from pathlib import Path

import numpy as np
import pytest

import korean_lunisolar as kl
from conftest import Day, data_rows


def test_the_range_is_the_librarys(library_days: list[Day]) -> None:
    assert kl.FIRST_SOLAR_DAY == library_days[0].solar
    assert kl.LAST_SOLAR_DAY == library_days[-1].solar
    assert len(library_days) == (kl.LAST_SOLAR_DAY - kl.FIRST_SOLAR_DAY).days + 1
    assert (kl.FIRST_LUNAR_YEAR, kl.LAST_LUNAR_YEAR) == (1881, 2100)
    # KASI's years end with 2050, and the computed years follow, to the table's end.
    assert kl.LAST_PUBLISHED_LUNAR_YEAR == 2050
    assert [kl.is_computed(year) for year in (1880, 1881, 2050, 2051, 2100, 2101)] \
        == [False, False, False, True, True, False]
    assert not kl.is_computed(kl.LAST_SOLAR_DAY + datetime.timedelta(days=1))
    assert not kl.is_computed(kl.LunarDate(2060, 1, 1, True))  # 2060 repeats no month
    with pytest.raises(TypeError, match="date must be an int"):
        kl.is_computed("2060-01-01")
    with pytest.raises(TypeError):
        kl.is_computed(True)
    assert str(kl.to_lunar(kl.FIRST_SOLAR_DAY)) == "1881-01-01"
    assert kl.to_lunar(kl.FIRST_SOLAR_DAY - datetime.timedelta(days=1)) is None
    assert kl.to_lunar(kl.LAST_SOLAR_DAY + datetime.timedelta(days=1)) is None


def test_every_day_one_at_a_time(library_days: list[Day]) -> None:
    for day in library_days:
        lunar = kl.to_lunar(day.solar)
        assert lunar is not None and str(lunar) == day.lunar, day
        assert kl.to_lunar(day.solar.year, day.solar.month, day.solar.day) == lunar
        assert kl.to_solar(lunar) == day.solar, day
        assert kl.LunarDate.parse(day.lunar) == lunar
        assert kl.to_solar(lunar.year, lunar.month, lunar.day, lunar.leap) == day.solar
        computed = lunar.year > kl.LAST_PUBLISHED_LUNAR_YEAR
        assert kl.is_computed(day.solar) == kl.is_computed(lunar) == computed, day
        found = kl.calendar_day(day.solar)
        assert found is not None and kl.calendar_day(lunar) == found
        assert (found.solar, str(found.lunar), found.weekday, found.year_name.romanized,
                found.year_name.animal, found.month_name.romanized, found.day_name.romanized,
                found.day_name.hangul, found.day_name.hanja) == day[:-4], day
        assert (found.year_name.revised_romanization, found.year_name.animal_english,
                found.day_name.revised_romanization) == day[-3:], day
        term = kl.solar_term_on(day.solar)
        assert (f"{term.term.hangul} {term.time:%H:%M}" if term else "-") == day.term, day
        assert kl.solar_term_on(lunar) == term


def test_every_day_as_arrays(library_days: list[Day]) -> None:
    # The table with a year of days on either side, which the calendar does not have.
    solar = np.arange(np.datetime64(kl.FIRST_SOLAR_DAY) - 366,
                      np.datetime64(kl.LAST_SOLAR_DAY) + 367, dtype="datetime64[D]")
    lunar = kl.to_lunar(solar)
    assert isinstance(lunar, np.ma.MaskedArray) and lunar.shape == solar.shape
    inside = lunar[366:-366]
    assert not np.ma.getmaskarray(inside["year"]).any()
    assert np.ma.getmaskarray(lunar["year"][:366]).all()
    assert np.ma.getmaskarray(lunar["month"][-366:]).all()
    texts = [f"{y:04d}-{m:02d}{'L' if leap else ''}-{d:02d}"
             for y, m, d, leap in inside.data.tolist()]
    assert texts == [day.lunar for day in library_days]

    back = kl.to_solar(lunar)
    assert back.dtype == np.dtype("datetime64[D]")
    assert (back[366:-366] == solar[366:-366]).all()
    assert np.isnat(back[:366]).all() and np.isnat(back[-366:]).all()
    # The fields as separate arrays, and the leap month's mark left out for the regular months.
    fields = inside.data
    assert (kl.to_solar(fields["year"], fields["month"], fields["day"], fields["leap"])
            == solar[366:-366]).all()
    regular = ~fields["leap"]
    assert (kl.to_solar(fields["year"][regular], fields["month"][regular],
                        fields["day"][regular]) == solar[366:-366][regular]).all()


def test_arrays_keep_their_shape_and_take_nat() -> None:
    solar = np.array([["2027-02-07", "NaT"], ["1800-01-01", "2033-12-22"]],
                     dtype="datetime64[D]")
    lunar = kl.to_lunar(solar)
    assert lunar.shape == (2, 2)
    assert np.ma.getmaskarray(lunar["day"]).tolist() == [[False, True], [True, False]]
    assert tuple(lunar[1, 1]) == (2033, 11, 1, True)
    back = kl.to_solar(lunar)
    assert back.shape == (2, 2)
    assert str(back[0, 0]) == "2027-02-07" and np.isnat(back[0, 1]) and np.isnat(back[1, 0])
    # Times of day, in any unit, are taken as their days, before 1970 too.
    times = np.array(["1969-12-31T23:59:59.999", "1970-01-01T00:00", "1881-01-30T12:00"],
                     dtype="datetime64[ms]")
    assert [str(date) for date in kl.to_lunar(times).tolist()] == [
        str((1969, 11, 23, False)), str((1969, 11, 24, False)), str((1881, 1, 1, False))]
    # A lunar date that the calendar does not have is NaT: 2034 repeats no month 11.
    assert np.isnat(kl.to_solar(np.array([2034]), np.array([11]), np.array([1]),
                                np.array([True])))[0]
    assert np.isnat(kl.to_solar(np.array([2027]), np.array([1]), np.array([30])))[0]


def test_every_month_of_kasi(test_data: Path) -> None:
    checked = 0
    for year, month, leap, days, first in data_rows(test_data / "kasi-months.tsv"):
        start = datetime.date.fromisoformat(first)
        length = int(days) if days else 1  # the last month's length is left blank
        for day in range(1, length + 1):
            lunar = kl.LunarDate(int(year), int(month), day, leap == "1")
            solar = start + datetime.timedelta(days=day - 1)
            assert kl.to_lunar(solar) == lunar and kl.to_solar(lunar) == solar
            checked += 1
        if days:
            if length == 29:
                assert kl.to_solar(kl.LunarDate(int(year), int(month), 30, leap == "1")) is None
            assert kl.lunar_month_days(int(year), int(month), leap == "1") == length
    assert checked > 61000


def test_every_solar_term(library_days: list[Day], test_data: Path) -> None:
    on_days = {day.solar: day.term for day in library_days if day.term != "-"}
    terms = [term for year in range(1881, 2102) for term in kl.solar_terms(year)]
    assert {term.date: f"{term.term.hangul} {term.time:%H:%M}" for term in terms
            if term.date >= kl.FIRST_SOLAR_DAY} == on_days
    assert [term.term for term in terms[:24]] == list(kl.SolarTerm)
    assert len(kl.solar_terms(1881)) == 24 and kl.solar_terms(1880) == []
    for term in terms:
        # Korea's calendar time: UTC+8 before 1912, UTC+9 from then on.
        hours = 8 if term.instant < datetime.datetime(1911, 12, 31, 16,
                                                      tzinfo=datetime.timezone.utc) else 9
        local = term.instant + datetime.timedelta(hours=hours)
        assert (local.date(), local.time()) == (term.date, term.time), term
    # KASI's published minutes (Korea Standard Time), but for the records KASI itself has wrong.
    published = 0
    source = Path(os.environ["LUNISOLAR_SOURCE_DIR"])
    for kst, name, _, *note in data_rows(source / "data/kasi-solar-terms.tsv"):
        if note and note[0]:
            continue
        minute = datetime.datetime.fromisoformat(kst)
        term = kl.solar_term_on(minute.date())
        assert term is not None and term.term.hangul == name, kst
        assert (term.date, term.time) == (minute.date(), minute.time()), kst
        published += 1
    assert published > 400
    names = [(term.hangul, term.hanja, term.english, term.longitude) for term in kl.SolarTerm]
    assert names[2] == ("입춘", "立春", "Beginning of Spring", 315)
    assert [term.longitude for term in kl.SolarTerm] == [(285 + 15 * n) % 360 for n in range(24)]
    assert [term.is_sectional for term in kl.SolarTerm] == [n % 2 == 0 for n in range(24)]

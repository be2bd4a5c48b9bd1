"""What the Python module's tests share: the C++ library's days (the calendar_days helper's
output) and the data files of tests/data, both named by CTest's environment."""

from __future__ import annotations

import datetime
import os
import subprocess
from pathlib import Path
from typing import NamedTuple

import pytest


def pytest_configure(config: pytest.Config) -> None:
    config.addinivalue_line("markers", "korean: needs the ko_KR.UTF-8 locale that the build makes")


class Day(NamedTuple):
    """A day of the table as the C++ library gives it."""

    solar: datetime.date
    lunar: str
    weekday: str
    year_name: str
    animal: str
    month_name: str
    day_name: str
    day_hangul: str
    day_hanja: str
    term: str  # the solar term on the day and its time, "입춘 10:46", or "-"
    year_revised: str  # the year's name in the Revised Romanization, "Jeongmi"
    animal_english: str  # "Goat"
    day_revised: str


def environment_path(name: str) -> Path:
    value = os.environ.get(name)
    if not value:
        pytest.fail(f"{name} is not set: the tests run under CTest, which sets it")
    return Path(value)


@pytest.fixture(scope="session")
def library_days() -> list[Day]:
    helper = environment_path("LUNISOLAR_CALENDAR_DAYS")
    output = subprocess.run([str(helper)], check=True, capture_output=True, text=True).stdout
    days = []
    for line in output.splitlines():
        solar, *rest = line.split("\t")
        days.append(Day(datetime.date.fromisoformat(solar), *rest))
    return days


@pytest.fixture(scope="session")
def test_data() -> Path:
    return environment_path("LUNISOLAR_TEST_DATA")


def data_rows(path: Path) -> list[list[str]]:
    """The rows of a tab-separated data file, its comments (#) left out."""
    with path.open(encoding="utf-8") as lines:
        return [line.rstrip("\n").split("\t") for line in lines if not line.startswith("#")]

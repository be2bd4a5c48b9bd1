"""python3 -m korean_lunisolar: in-process in English, and as a process in the Korean locale."""

from __future__ import annotations

import os
import subprocess
import sys

import pytest

from korean_lunisolar.__main__ import main

english_cases = [
    (["2027-02-07"], 0, [
        "Solar date: 2027-02-07 SUN",
        "Lunar date: 2027-01-01",
        "Year: JEONG-MEE (정미, 丁未), SHEEP",
        "Month: EEM-EEN (임인, 壬寅)",
        "Day: JEONG-SAH (정사, 丁巳)",
        "Holiday: Seollal",
    ], ""),
    (["--lunar", "2033-11L-01"], 0, [
        "Solar date: 2033-12-22 THU",
        "Lunar date: 2033-11L-01 (leap month)",
        "Year: GYE-CHOOK (계축, 癸丑), COW",
        "Month: GAP-JAH (갑자, 甲子)",
        "Day: JEONG-MEE (정미, 丁未)",
    ], ""),
    # A date of the computed years says so.
    (["2074-08-23"], 0, [
        "Solar date: 2074-08-23 THU",
        "Lunar date: 2074-07-01",
        "Year: GAP-OH (갑오, 甲午), HORSE",
        "Month: EEM-SIN (임신, 壬申)",
        "Day: SIN-SAH (신사, 辛巳)",
        "Note: a computed date: KASI has published the calendar to 2050",
    ], ""),
    (["1881-01-29"], 1, [],
     "python3 -m korean_lunisolar: 1881-01-29 is outside the table, 1881-01-30 to 2101-01-28\n"),
    (["--lunar", "2034-11L-01"], 1, [],
     "python3 -m korean_lunisolar: 2034-11L-01 is not a date of the lunar years 1881 to 2100\n"),
]


@pytest.mark.parametrize("arguments, status, lines, error", english_cases)
def test_in_english(arguments: list[str], status: int, lines: list[str], error: str,
                    capsys: pytest.CaptureFixture[str], monkeypatch: pytest.MonkeyPatch) -> None:
    monkeypatch.setenv("LC_ALL", "C.UTF-8")
    assert main(arguments) == status
    output = capsys.readouterr()
    assert output.out.splitlines() == lines and output.err == error


@pytest.mark.parametrize("arguments", [["2027-02-30"], ["--lunar", "2027-02-07x"], []])
def test_bad_arguments(arguments: list[str], capsys: pytest.CaptureFixture[str],
                       monkeypatch: pytest.MonkeyPatch) -> None:
    monkeypatch.setenv("LC_ALL", "C.UTF-8")
    with pytest.raises(SystemExit) as exit:
        main(arguments)
    assert exit.value.code == 2
    assert capsys.readouterr().err.startswith("usage: python3 -m korean_lunisolar")


def run(arguments: list[str], environment: dict[str, str]) -> subprocess.CompletedProcess[str]:
    return subprocess.run([sys.executable, "-m", "korean_lunisolar", *arguments],
                          env={**os.environ, **environment}, capture_output=True, text=True,
                          encoding="utf-8", check=False)


@pytest.mark.korean
def test_in_korean() -> None:
    korean = {"LC_ALL": "ko_KR.UTF-8"}
    result = run(["2027-02-07"], korean)
    assert (result.returncode, result.stderr) == (0, "")
    assert result.stdout.splitlines() == [
        "양력: 2027-02-07 일",
        "음력: 2027-01-01",
        "년: 정미(丁未), 양",
        "월: 임인(壬寅)",
        "일: 정사(丁巳)",
        "공휴일: 설날",
    ]
    lunar = run(["--lunar", "2033-11L-01"], korean)
    assert lunar.stdout.splitlines()[1] == "음력: 2033-11L-01 (윤달)"
    refused = run(["1800-01-01"], korean)
    assert refused.returncode == 1
    assert "표의 범위(1881-01-30부터 2101-01-28까지) 밖입니다" in refused.stderr
    # A locale that the system does not have, and the C locale, are English.
    assert run(["2027-02-07"], {"LC_ALL": "ko_KR.UTF-16"}).stdout.startswith("Solar date:")
    assert run(["2027-02-07"], {"LC_ALL": "C", "LANGUAGE": "ko"}).stdout.startswith("Solar date:")

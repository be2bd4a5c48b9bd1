"""The package's types and its examples: the README's Python example run and checked by
mypy --strict, stubtest, which holds the stub (__init__.pyi) to the module as it runs, and the
pandas example of docs/python.md, which prints what the page shows."""

from __future__ import annotations

import os
import subprocess
import sys
from pathlib import Path


def readme_example() -> str:
    readme = Path(os.environ["LUNISOLAR_SOURCE_DIR"], "README.md").read_text(encoding="utf-8")
    section = readme.split("\n## The calendar in Python\n", 1)[1]
    return section.split("```python\n", 1)[1].split("```", 1)[0]


def test_the_readme_example_runs_and_passes_mypy_strict(tmp_path: Path) -> None:
    example = tmp_path / "example.py"
    example.write_text(readme_example(), encoding="utf-8")
    ran = subprocess.run([sys.executable, str(example)], capture_output=True, text=True,
                         check=False)
    assert ran.returncode == 0, ran.stderr
    assert ran.stdout.splitlines()[:2] == ["2016-01-01 2033-12-22", "2027-01-01 정미 SHEEP"]
    checked = subprocess.run([sys.executable, "-m", "mypy", "--strict", "--no-incremental",
                              "--cache-dir", str(tmp_path / "cache"), str(example)],
                             capture_output=True, text=True, check=False)
    assert checked.returncode == 0, checked.stdout + checked.stderr


def test_stubtest_finds_nothing(tmp_path: Path) -> None:
    checked = subprocess.run([sys.executable, "-m", "mypy.stubtest", "korean_lunisolar"],
                             capture_output=True, text=True,
                             check=False, cwd=tmp_path)
    assert checked.returncode == 0, checked.stdout + checked.stderr


def test_the_pandas_example_prints_what_the_page_shows(tmp_path: Path) -> None:
    page = Path(os.environ["LUNISOLAR_SOURCE_DIR"], "docs/python.md").read_text(encoding="utf-8")
    section = page.split("\n## Arrays, and pandas\n", 1)[1]
    example = section.split("```python\n", 1)[1].split("```", 1)[0]
    shown = section.split("```text\n", 1)[1].split("```", 1)[0]
    script = tmp_path / "pandas_example.py"
    script.write_text(example, encoding="utf-8")
    ran = subprocess.run([sys.executable, str(script)], capture_output=True, text=True,
                         check=False)
    assert ran.returncode == 0, ran.stderr
    assert ran.stdout == shown

"""The package as installed into a prefix (LUNISOLAR_INSTALLED, its dist-packages folder) or
unpacked from its Debian package (LUNISOLAR_DEBIAN_PACKAGE): imported from there alone, typed,
and speaking Korean from its own catalogue."""

from __future__ import annotations

import glob
import os
import subprocess
import sys
from pathlib import Path

check = """
import datetime, pathlib, sys
import korean_lunisolar as kl
place = pathlib.Path(kl.__file__).parent
assert place == pathlib.Path(sys.argv[1]) / "korean_lunisolar", place
assert str(kl.to_lunar(datetime.date(2033, 12, 22))) == "2033-11L-01"
assert kl.to_solar(kl.LunarDate.parse("2016-01-01")) == datetime.date(2016, 2, 8)
for name in ("__init__.pyi", "py.typed", "locale/ko/LC_MESSAGES/korean-lunisolar.mo"):
    assert (place / name).is_file(), name
import gettext
catalogue = gettext.translation("korean-lunisolar", place / "locale", languages=["ko"])
assert catalogue.pgettext("python", "Lunar date") == "음력"
print("imported from", place)
"""


def packages_folder(tmp_path: Path) -> Path:
    if "LUNISOLAR_INSTALLED" in os.environ:
        return Path(os.environ["LUNISOLAR_INSTALLED"])
    packages = glob.glob(os.path.join(os.environ["LUNISOLAR_DEBIAN_PACKAGES"],
                                      "python3-korean-lunisolar_*.deb"))
    assert len(packages) == 1, packages
    subprocess.run(["dpkg-deb", "-x", packages[0], str(tmp_path / "root")], check=True)
    return tmp_path / "root/usr/lib/python3/dist-packages"


def test_imported_from_the_installed_files(tmp_path: Path) -> None:
    folder = packages_folder(tmp_path)
    # Nothing of the build tree or the sources on the path: the installed files alone.
    environment = {key: value for key, value in os.environ.items() if key != "PYTHONPATH"}
    environment["PYTHONPATH"] = str(folder)
    ran = subprocess.run([sys.executable, "-c", check, str(folder)], env=environment,
                         cwd=tmp_path, capture_output=True, text=True, check=False)
    assert ran.returncode == 0, ran.stderr
    shown = subprocess.run([sys.executable, "-m", "korean_lunisolar", "2027-02-07"],
                           env={**environment, "LC_ALL": "C.UTF-8"}, cwd=tmp_path,
                           capture_output=True, text=True, check=True)
    assert "Holiday: Seollal" in shown.stdout.splitlines()

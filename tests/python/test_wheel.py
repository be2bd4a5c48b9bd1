"""The wheel, made offline by python3 -m build --no-isolation from python/ (its build the
project's CMake), installed with pip --no-index into a virtual environment that Debian's numpy
serves (--system-site-packages), and imported from there alone."""

from __future__ import annotations

import os
import subprocess
import sys
import zipfile
from pathlib import Path

from test_installed import check


def test_the_wheel_installs_and_imports(tmp_path: Path) -> None:
    source = Path(os.environ["LUNISOLAR_SOURCE_DIR"])
    environment = {key: value for key, value in os.environ.items() if key != "PYTHONPATH"}
    subprocess.run([sys.executable, "-m", "build", "--no-isolation", "--wheel", "--outdir",
                    str(tmp_path / "dist"), str(source / "python")], env=environment,
                   check=True, capture_output=True)
    wheels = list((tmp_path / "dist").glob("korean_lunisolar-*.whl"))
    assert len(wheels) == 1, wheels
    with zipfile.ZipFile(wheels[0]) as wheel:
        names = wheel.namelist()
    assert "korean_lunisolar/locale/ko/LC_MESSAGES/korean-lunisolar.mo" in names
    assert not [name for name in names if not name.startswith("korean_lunisolar")], names

    subprocess.run([sys.executable, "-m", "venv", "--system-site-packages",
                    str(tmp_path / "venv")], check=True)
    python = tmp_path / "venv/bin/python"
    subprocess.run([str(python), "-m", "pip", "install", "--no-index", "--quiet",
                    str(wheels[0])], env=environment, check=True)
    site = subprocess.run([str(python), "-c",
                           "import sysconfig; print(sysconfig.get_path('platlib'))"],
                          env=environment, capture_output=True, text=True, check=True).stdout
    ran = subprocess.run([str(python), "-c", check, site.strip()], env=environment,
                         cwd=tmp_path, capture_output=True, text=True, check=False)
    assert ran.returncode == 0, ran.stderr
    # Debian's numpy, from the system's site-packages.
    arrays = subprocess.run([str(python), "-c", "import numpy, korean_lunisolar as kl; "
                             "print(kl.to_solar(kl.to_lunar(numpy.array(['2027-02-07'], "
                             "dtype='datetime64[D]')))[0])"], env=environment, cwd=tmp_path,
                            capture_output=True, text=True, check=True)
    assert arrays.stdout == "2027-02-07\n"

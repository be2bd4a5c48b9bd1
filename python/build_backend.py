"""The wheel's build backend (PEP 517), within the source tree: the project's CMake builds and
installs the component python for the Python that runs this, and the installed package becomes
the wheel, so that the build is described once, in CMake. No isolation, no network: CMake,
Ninja, a C++20 compiler, pybind11 and the Python headers come from the system."""

from __future__ import annotations

import base64
import hashlib
import os
import re
import shutil
import subprocess
import sys
import sysconfig
import tempfile
import tomllib
import zipfile
from pathlib import Path
from typing import Any

HERE = Path(__file__).resolve().parent
SOURCE = HERE.parent


def project_version() -> str:
    text = (SOURCE / "CMakeLists.txt").read_text(encoding="utf-8")
    found = re.search(r"project\(\s*korean_lunisolar\s+VERSION\s+([0-9.]+)", text)
    if found is None:
        raise RuntimeError("CMakeLists.txt names no version of the project")
    return found.group(1)


def metadata() -> str:
    with (HERE / "pyproject.toml").open("rb") as file:
        project = tomllib.load(file)["project"]
    lines = [
        "Metadata-Version: 2.1",
        f"Name: {project['name']}",
        f"Version: {project_version()}",
        f"Summary: {project['description']}",
        f"License: {project['license']['text']}",
        f"Requires-Python: {project['requires-python']}",
    ]
    for extra, requirements in project.get("optional-dependencies", {}).items():
        lines.append(f"Provides-Extra: {extra}")
        lines += [f'Requires-Dist: {r}; extra == "{extra}"' for r in requirements]
    return "\n".join(lines) + "\n"


def wheel_tag() -> str:
    # The interpreter and its ABI (the extension's name says which), on this platform: a wheel
    # for this system's Python, not one that claims the manylinux rules.
    version = f"{sys.version_info.major}{sys.version_info.minor}"
    platform = re.sub(r"[-.]", "_", sysconfig.get_platform())
    return f"cp{version}-cp{version}{sys.abiflags}-{platform}"


def build_package(stage: Path, work: Path) -> Path:
    """The package installed by CMake under stage; the folder that holds korean_lunisolar."""
    generator = ["-G", "Ninja"] if shutil.which("ninja") else []
    subprocess.run(["cmake", "-S", str(SOURCE), "-B", str(work), *generator,
                    "-DCMAKE_BUILD_TYPE=Release", f"-DPython3_EXECUTABLE={sys.executable}",
                    "-DLUNISOLAR_BUILD_PYTHON=ON", "-DLUNISOLAR_BUILD_PROGRAMS=OFF",
                    "-DLUNISOLAR_BUILD_TESTS=OFF", "-DLUNISOLAR_BUILD_BENCH=OFF",
                    "-DLUNISOLAR_BUILD_WEB=OFF", "-DLUNISOLAR_PYTHON_INSTALL_DIR=site"],
                   check=True)
    jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "2")
    subprocess.run(["cmake", "--build", str(work), "--target", "python_module", "-j", jobs],
                   check=True)
    subprocess.run(["cmake", "--install", str(work), "--component", "python", "--strip",
                    "--prefix", str(stage)], check=True)
    if not (stage / "site/korean_lunisolar/__init__.py").is_file():
        raise RuntimeError("CMake installed no Python package: is pybind11-dev installed?")
    return stage / "site"


def record_line(name: str, data: bytes) -> str:
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
    return f"{name},sha256={digest},{len(data)}"


def build_wheel(wheel_directory: str, config_settings: dict[str, Any] | None = None,
                metadata_directory: str | None = None) -> str:
    version = project_version()
    name = f"korean_lunisolar-{version}-{wheel_tag()}.whl"
    info = f"korean_lunisolar-{version}.dist-info"
    with tempfile.TemporaryDirectory(prefix="korean-lunisolar-wheel-") as temporary:
        site = build_package(Path(temporary) / "stage", Path(temporary) / "build")
        files = {path.relative_to(site).as_posix(): path.read_bytes()
                 for path in sorted(site.rglob("*")) if path.is_file()}
    files[f"{info}/METADATA"] = metadata().encode()
    files[f"{info}/WHEEL"] = (f"Wheel-Version: 1.0\nGenerator: korean-lunisolar build_backend\n"
                              f"Root-Is-Purelib: false\nTag: {wheel_tag()}\n").encode()
    files[f"{info}/LICENSE"] = (SOURCE / "LICENSE").read_bytes()
    record = [record_line(path, data) for path, data in files.items()]
    record.append(f"{info}/RECORD,,")
    files[f"{info}/RECORD"] = ("\n".join(record) + "\n").encode()
    with zipfile.ZipFile(Path(wheel_directory) / name, "w", zipfile.ZIP_DEFLATED) as wheel:
        for path, data in files.items():
            wheel.writestr(path, data)
    return name

#!/bin/sh
# The outside project of this folder built against the library as its users get it: the CTest
# tests labelled consumer (packaging/CMakeLists.txt registers them; `ctest --preset consumer`).
#
#   check.sh install BUILD PREFIX             the build installed, stripped, into PREFIX
#   check.sh packages BUILD DIR               cpack's Debian packages made in DIR, the
#                                             development package unpacked into DIR/root
#   check.sh find-package CXX PREFIX WORK     built by CMake with find_package, by CXX
#   check.sh pkg-config CXX PREFIX WORK [ROOT]  compiled with pkg-config's flags, by CXX (ROOT:
#                                             the folder the prefix lies under when its .pc
#                                             file names another, as an unpacked package's does)
#   check.sh fetch-content SOURCE WORK        the source tree SOURCE as another project's part
#
# The environment names the tools and the files: CMAKE, CPACK, CTEST, README (the program prints
# the output its "Using the library" section shows) and HOLIDAYS (every holiday of 1991-2100).
# A check whose tool is missing skips (77), saying so, and fails instead under CI=true.
set -eu
consumer=$(cd "$(dirname "$0")" && pwd)
mode=$1
shift

skip() {
  echo "$1"
  [ "${CI:-}" != true ] || exit 1
  exit 77
}
needs() {  # $1: a command, $2: its package
  command -v "$1" >/dev/null 2>&1 || skip "no $1 ($2): the check does not run"
}

expected=$(awk '$0 == "## Using the library" { s = 1 } s && $0 == "```text" { c = 1; next }
                c && /^```/ { exit } c' "$README")
# The outside project's programs: $1 prints the README's output, $2 every holiday.
check_programs() {  # $1, $2: the programs; $3: how they were built
  output=$("$1")
  if [ "$output" != "$expected" ]; then
    printf 'the outside project (%s) printed\n%s\nand not\n%s\n' "$3" "$output" "$expected" >&2
    exit 1
  fi
  "$2" | diff -u "$HOLIDAYS" -
  echo "$3: $output"
}

case $mode in
  install)  # BUILD PREFIX
    rm -rf "$2"
    "$CMAKE" --install "$1" --strip --prefix "$2"
    ;;
  packages)  # BUILD DIR
    needs dpkg-deb dpkg
    rm -rf "$2"
    mkdir -p "$2"
    (cd "$1" && "$CPACK" -G DEB -B "$2") > "$2/cpack.log" 2>&1 || { cat "$2/cpack.log"; exit 1; }
    cat "$2/cpack.log"
    if grep -F 'CPACK_DEBIAN_PACKAGE_DEPENDS not set' "$2/cpack.log"; then
      echo "cpack warns of a package without dependencies" >&2
      exit 1
    fi
    # The development package unpacked anywhere serves the outside project too.
    dpkg-deb -x "$(ls "$2"/libkorean-lunisolar-dev_*_all.deb)" "$2/root"
    ;;
  find-package)  # CXX PREFIX WORK
    needs "$1" "the compiler"
    rm -rf "$3"
    CXX=$1 "$CMAKE" -S "$consumer" -B "$3" -DCMAKE_PREFIX_PATH="$2"
    "$CMAKE" --build "$3"
    check_programs "$3/consumer" "$3/consumer_holidays" "find_package and $1 under $2"
    ;;
  pkg-config)  # CXX PREFIX WORK [ROOT]
    needs "$1" "the compiler"
    needs pkg-config pkgconf
    rm -rf "$3"
    mkdir -p "$3"
    cflags=$(PKG_CONFIG_LIBDIR="$2/share/pkgconfig" PKG_CONFIG_SYSROOT_DIR="${4:-}" \
      pkg-config --cflags korean-lunisolar)
    for program in main holidays; do
      # shellcheck disable=SC2086
      "$1" -std=c++20 -Wall -Wextra -Wconversion -Wsign-conversion -pedantic-errors -Werror \
        $cflags "$consumer/$program.cpp" -o "$3/$program"
    done
    check_programs "$3/main" "$3/holidays" "pkg-config and $1 under $2"
    ;;
  fetch-content)  # SOURCE WORK
    rm -rf "$2"
    "$CMAKE" -S "$consumer" -B "$2" -DKOREAN_LUNISOLAR_SOURCE_DIR="$1"
    "$CMAKE" --build "$2"
    check_programs "$2/consumer" "$2/consumer_holidays" FetchContent
    # As another project's part, the project adds no tests to it.
    if ! (cd "$2" && "$CTEST" -N | grep -qx 'Total Tests: 0'); then
      echo "as another project's part, the project adds tests to it" >&2
      exit 1
    fi
    ;;
  *)
    echo "check.sh: no check named $mode" >&2
    exit 2
    ;;
esac

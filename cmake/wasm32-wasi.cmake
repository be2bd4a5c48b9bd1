# WebAssembly for JavaScript: clang 19 or later and lld for the wasm32-wasi target, with
# wasi-libc and libc++ for it (Debian: clang-19 lld-19 libc++-19-dev-wasm32
# libc++abi-19-dev-wasm32 libclang-rt-19-dev-wasm32 wasi-libc), found by wasm32-wasi-tools.cmake
# (-DLUNISOLAR_WASM_CLANGXX=... names another clang, whose sysroot is looked for beside it). The
# module it builds imports nothing: the calendar needs no system, so no WASI runtime and no glue
# code are needed to run it.
# CMake 3.25 knows no WASI platform; the module needs none of a platform's settings.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
# What the project builds for it: the module alone.
set(LUNISOLAR_WEBASSEMBLY ON)

include(${CMAKE_CURRENT_LIST_DIR}/wasm32-wasi-tools.cmake)
if(lunisolar_wasm_missing)
  list(JOIN lunisolar_wasm_missing "; " missing)
  message(FATAL_ERROR "The WebAssembly toolchain is incomplete: ${missing}")
endif()
# The compilers' checks, which configure projects of their own, find the same toolchain.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES
     LUNISOLAR_WASM_CLANGXX LUNISOLAR_WASM_CLANG LUNISOLAR_WASM_SYSROOT)
set(CMAKE_C_COMPILER ${LUNISOLAR_WASM_CLANG})
set(CMAKE_CXX_COMPILER ${LUNISOLAR_WASM_CLANGXX})
set(CMAKE_C_COMPILER_TARGET ${LUNISOLAR_WASM_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${LUNISOLAR_WASM_TARGET})
# Debian's wasi-libc installs its headers and libraries under /usr (include/wasm32-wasi,
# lib/wasm32-wasi), wasi-sdk's under share/wasi-sysroot.
set(CMAKE_SYSROOT ${LUNISOLAR_WASM_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# A module has no main to link the compiler's checks against.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

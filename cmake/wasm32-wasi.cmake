# WebAssembly for JavaScript: clang 19 and lld for the wasm32-wasi target, with Debian's
# wasi-libc and libc++ for it (clang-19 lld-19 libc++-19-dev-wasm32 libc++abi-19-dev-wasm32
# libclang-rt-19-dev-wasm32 wasi-libc). The module it builds imports nothing: the calendar needs
# no system, so no WASI runtime and no glue code are needed to run it.
# CMake 3.25 knows no WASI platform; the module needs none of a platform's settings.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
# What the project builds for it: the module alone.
set(LUNISOLAR_WEBASSEMBLY ON)

set(LUNISOLAR_WASM_TARGET wasm32-wasi)
find_program(LUNISOLAR_WASM_CLANG NAMES clang-19 PATHS /usr/lib/llvm-19/bin REQUIRED)
find_program(LUNISOLAR_WASM_CLANGXX NAMES clang++-19 PATHS /usr/lib/llvm-19/bin REQUIRED)
set(CMAKE_C_COMPILER ${LUNISOLAR_WASM_CLANG})
set(CMAKE_CXX_COMPILER ${LUNISOLAR_WASM_CLANGXX})
set(CMAKE_C_COMPILER_TARGET ${LUNISOLAR_WASM_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${LUNISOLAR_WASM_TARGET})
# wasi-libc installs its headers and libraries under /usr (include/wasm32-wasi, lib/wasm32-wasi).
set(CMAKE_SYSROOT /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# A module has no main to link the compiler's checks against.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# The WebAssembly toolchain, found as a clang for wasm32-wasi with what it links against: the
# toolchain file (wasm32-wasi.cmake) and the build of the JavaScript package (web/) both look it
# up here. Each part is a cache variable, to be given where the search finds another one:
#
#   LUNISOLAR_WASM_CLANGXX  clang++ (clang 19 or later): clang++-19, then clang++, searched first
#                           in LUNISOLAR_WASM_LLVM_ROOT/bin and Debian's /usr/lib/llvm-19/bin
#   LUNISOLAR_WASM_CLANG    clang beside it
#   LUNISOLAR_WASM_SYSROOT  the wasm32-wasi sysroot (wasi-libc and libc++'s headers), looked for
#                           beside the compiler: its prefix (/usr for /usr/bin/clang++-19), the
#                           installation it belongs to and its share/wasi-sysroot (wasi-sdk's)
#
# The linker (wasm-ld) and compiler-rt's builtins are the ones the compiler itself names
# (-print-prog-name, -print-libgcc-file-name). Afterwards lunisolar_wasm_missing lists what was
# not found, in words, and is empty when everything was.
set(LUNISOLAR_WASM_TARGET wasm32-wasi)
set(LUNISOLAR_WASM_LLVM_ROOT "" CACHE PATH
    "An LLVM installation to look for the WebAssembly compiler in first")
find_program(LUNISOLAR_WASM_CLANGXX NAMES clang++-19 clang++
             HINTS ${LUNISOLAR_WASM_LLVM_ROOT}/bin /usr/lib/llvm-19/bin
             DOC "clang++ for wasm32-wasi (clang 19 or later)")

set(lunisolar_wasm_missing)
if(NOT LUNISOLAR_WASM_CLANGXX OR NOT EXISTS "${LUNISOLAR_WASM_CLANGXX}")
  list(APPEND lunisolar_wasm_missing "no clang++ for WebAssembly (Debian: clang-19)")
  return()
endif()

# Where the compiler stands (/usr/bin) and the installation it belongs to (/usr/lib/llvm-19).
get_filename_component(wasm_bin ${LUNISOLAR_WASM_CLANGXX} DIRECTORY)
get_filename_component(wasm_prefix ${wasm_bin} DIRECTORY)
file(REAL_PATH ${LUNISOLAR_WASM_CLANGXX} wasm_real)
get_filename_component(wasm_real_bin ${wasm_real} DIRECTORY)
get_filename_component(wasm_real_prefix ${wasm_real_bin} DIRECTORY)
string(REGEX REPLACE "\\+\\+" "" wasm_c_name ${wasm_real})
get_filename_component(wasm_c_name ${wasm_c_name} NAME)
get_filename_component(wasm_cxx_name ${LUNISOLAR_WASM_CLANGXX} NAME)
string(REGEX REPLACE "\\+\\+" "" wasm_c_given ${wasm_cxx_name})
find_program(LUNISOLAR_WASM_CLANG NAMES ${wasm_c_given} ${wasm_c_name}
             HINTS ${wasm_bin} ${wasm_real_bin} NO_DEFAULT_PATH
             DOC "clang for wasm32-wasi, beside LUNISOLAR_WASM_CLANGXX")

find_path(LUNISOLAR_WASM_SYSROOT NAMES include/${LUNISOLAR_WASM_TARGET}/stdlib.h
          HINTS ${wasm_prefix}/share/wasi-sysroot ${wasm_real_prefix}/share/wasi-sysroot
                ${wasm_prefix} ${wasm_real_prefix} ${wasm_real_prefix}/../..
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
          DOC "The wasm32-wasi sysroot: wasi-libc, and libc++'s headers")
if(NOT LUNISOLAR_WASM_CLANG)
  list(APPEND lunisolar_wasm_missing "no clang beside ${LUNISOLAR_WASM_CLANGXX}")
endif()
if(NOT LUNISOLAR_WASM_SYSROOT OR
   NOT EXISTS ${LUNISOLAR_WASM_SYSROOT}/lib/${LUNISOLAR_WASM_TARGET}/libc.a)
  list(APPEND lunisolar_wasm_missing
       "no wasi-libc beside ${LUNISOLAR_WASM_CLANGXX} (Debian: wasi-libc)")
elseif(NOT EXISTS ${LUNISOLAR_WASM_SYSROOT}/include/${LUNISOLAR_WASM_TARGET}/c++/v1/optional
       AND NOT EXISTS ${LUNISOLAR_WASM_SYSROOT}/include/c++/v1/optional)
  list(APPEND lunisolar_wasm_missing "no libc++ for wasm32-wasi in ${LUNISOLAR_WASM_SYSROOT} \
(Debian: libc++-19-dev-wasm32 and libc++abi-19-dev-wasm32)")
endif()

# What the compiler links with: its own wasm-ld and compiler-rt.
execute_process(COMMAND ${LUNISOLAR_WASM_CLANGXX} --target=${LUNISOLAR_WASM_TARGET}
                        -print-prog-name=wasm-ld
                OUTPUT_VARIABLE wasm_ld OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT IS_ABSOLUTE "${wasm_ld}")
  find_program(wasm_ld_found NAMES wasm-ld HINTS ${wasm_bin} ${wasm_real_bin} NO_CACHE)
  set(wasm_ld "${wasm_ld_found}")
endif()
if(NOT wasm_ld OR NOT EXISTS "${wasm_ld}")
  list(APPEND lunisolar_wasm_missing "no wasm-ld for ${LUNISOLAR_WASM_CLANGXX} (Debian: lld-19)")
endif()
execute_process(COMMAND ${LUNISOLAR_WASM_CLANGXX} --target=${LUNISOLAR_WASM_TARGET}
                        --rtlib=compiler-rt -print-libgcc-file-name
                OUTPUT_VARIABLE wasm_builtins OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT wasm_builtins OR NOT EXISTS "${wasm_builtins}")
  list(APPEND lunisolar_wasm_missing "no compiler-rt for wasm32-wasi beside \
${LUNISOLAR_WASM_CLANGXX} (Debian: libclang-rt-19-dev-wasm32)")
endif()

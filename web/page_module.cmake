# The web page's own WebAssembly module (cmake/wasm32-wasi.cmake), C++ of the programs compiled
# with the calendar for the page: lunisolar_page_module(TARGET NAME) makes TARGET the module
# NAME.wasm, with the run-time that stands in for a system's (page_module_runtime.cpp), and as
# small as it goes: its lookup tables derived as it starts from the table's compact rows
# (lunisolar_calendar_startup: 34.1 kB gzipped in place of 80 kB), optimised for size across its
# files (-flto: 6 KB less than each file on its own; -Oz: 1.7 kB less gzipped than -Os, and the
# month shown 88 ms after navigation in bench/site_bench.mjs, as before), with neither
# exceptions nor run-time types, and what is not called left out.
#
# Its memory is of a fixed size, 2 MiB, and never grows: the package's API (calendar.js) reads the
# module's answers through views of its memory made once, which a grown memory would leave
# empty. The largest answer, an anniversary's calendar over every year of the table, takes a
# few hundred kB; an allocation past the end stops the module (page_module_runtime.cpp).
function(lunisolar_page_module target name)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} SUFFIX .wasm)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/web/page_module_runtime.cpp)
  target_link_libraries(${target} PRIVATE lunisolar_calendar_startup)
  target_compile_options(${target} PRIVATE
    ${lunisolar_warnings}
    -fno-exceptions -fno-rtti -Oz -flto -ffunction-sections -fdata-sections)
  target_link_options(${target} PRIVATE
    -nostartfiles -Wl,--no-entry -Wl,--strip-all -Wl,--gc-sections
    -Wl,--initial-memory=2097152 -Wl,--max-memory=2097152)
endfunction()

# The web page's own WebAssembly modules (cmake/wasm32-wasi.cmake), C++ of the programs compiled
# with the calendar for the page: lunisolar_page_module(TARGET NAME) makes TARGET the module
# NAME.wasm, with the run-time that stands in for a system's (page_module_runtime.cpp), and as
# small as it goes: optimised for size across its files (-flto: 6 KB less than each file on its
# own), with neither exceptions nor run-time types, and what is not called left out.
function(lunisolar_page_module target name)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} SUFFIX .wasm)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/web/page_module_runtime.cpp)
  target_link_libraries(${target} PRIVATE lunisolar_calendar)
  target_compile_options(${target} PRIVATE
    ${lunisolar_warnings}
    -fno-exceptions -fno-rtti -Os -flto -ffunction-sections -fdata-sections)
  target_link_options(${target} PRIVATE
    -nostartfiles -Wl,--no-entry -Wl,--strip-all -Wl,--gc-sections)
endfunction()

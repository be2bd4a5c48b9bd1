# Read by cpack for each generator. The development package holds headers only and depends on
# no other package; CPack's Debian generator says of it "CPACK_DEBIAN_PACKAGE_DEPENDS not set",
# as if something had been forgotten. For that package the line says what is so instead.
function(message)
  if(ARGC EQUAL 2 AND "${ARGV1}" MATCHES "^CPACK_DEBIAN_PACKAGE_DEPENDS not set"
     AND CPACK_DEBIAN_PACKAGE_NAME STREQUAL "libkorean-lunisolar-dev")
    _message(STATUS "libkorean-lunisolar-dev holds headers only: it depends on no package")
    return()
  endif()
  _message(${ARGV})
endfunction()

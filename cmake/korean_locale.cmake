# The Korean locale for the tests that run the programs in Korean: ko_KR.UTF-8 (and ko_KR.EUC-KR,
# a Korean locale that is not UTF-8) compiled by localedef into the build folder, without root,
# from the locale sources of Debian's locales package. The tests that need it find it through
# LOCPATH, which names the build's folder alone (glibc then looks in no other place: C.UTF-8 is
# built into it).
#
#   lunisolar_korean_locale_test(NAME name COMMAND command...)
#       add_test() for a test that needs the Korean locale;
#   LUNISOLAR_KOREAN_LOCALE_ENVIRONMENT
#       the environment of such a test (lunisolar_add_test_suite's KOREAN_LOCALE);
#   lunisolar_korean_locale_missing
#       why the locale cannot be made (or the programs' Korean catalogue), empty when it can:
#       the tests that need it then skip with that reason, and fail under CI=true.
set(LUNISOLAR_LOCPATH ${PROJECT_BINARY_DIR}/locale)
set(LUNISOLAR_KOREAN_LOCALE_ENVIRONMENT "LOCPATH=${LUNISOLAR_LOCPATH}")
set(lunisolar_korean_locale_skip ${CMAKE_CURRENT_LIST_DIR}/korean_locale_missing.sh)

find_program(LUNISOLAR_LOCALEDEF localedef)
set(lunisolar_korean_locale_missing "")
if(DEFINED ENV{I18NPATH})
  set(korean_locale_sources $ENV{I18NPATH})
else()
  set(korean_locale_sources /usr/share/i18n)
endif()
if(NOT LUNISOLAR_LOCALEDEF OR NOT EXISTS "${LUNISOLAR_LOCALEDEF}")
  set(lunisolar_korean_locale_missing "no localedef (libc-bin)")
elseif(NOT EXISTS ${korean_locale_sources}/locales/ko_KR)
  set(lunisolar_korean_locale_missing
      "no ko_KR in ${korean_locale_sources}/locales (Debian: locales)")
elseif(NOT TARGET message_catalogues)
  # The programs speak Korean from their catalogue too.
  set(lunisolar_korean_locale_missing "no msgfmt (gettext), so no Korean catalogue")
endif()

if(lunisolar_korean_locale_missing)
  message(STATUS "${lunisolar_korean_locale_missing}: the ko_KR.UTF-8 locale is not made; the "
                 "tests that need it skip, saying so (under CI=true they fail)")
else()
  set(korean_locales)
  foreach(charset UTF-8 EUC-KR)
    set(korean_locale ${LUNISOLAR_LOCPATH}/ko_KR.${charset})
    # localedef's status 1 is a warning, the locale written all the same (-c).
    add_custom_command(OUTPUT ${korean_locale}/LC_CTYPE
      COMMAND ${CMAKE_COMMAND} -E make_directory ${LUNISOLAR_LOCPATH}
      COMMAND sh -c "\"$0\" -i ko_KR -c -f \"$1\" \"$2\" || [ $? -eq 1 ]"
              ${LUNISOLAR_LOCALEDEF} ${charset} ${korean_locale}
      DEPENDS ${korean_locale_sources}/locales/ko_KR
      COMMENT "The tests' locale: ko_KR.${charset} in ${LUNISOLAR_LOCPATH}"
      VERBATIM)
    list(APPEND korean_locales ${korean_locale}/LC_CTYPE)
  endforeach()
  add_custom_target(korean_locale ALL DEPENDS ${korean_locales})
endif()

function(lunisolar_korean_locale_test)
  cmake_parse_arguments(PARSE_ARGV 0 test "" "NAME" "COMMAND")
  if(lunisolar_korean_locale_missing)
    add_test(NAME ${test_NAME}
             COMMAND ${lunisolar_korean_locale_skip} "${lunisolar_korean_locale_missing}")
  else()
    add_test(NAME ${test_NAME} COMMAND ${test_COMMAND})
    set_property(TEST ${test_NAME} APPEND PROPERTY ENVIRONMENT
                 ${LUNISOLAR_KOREAN_LOCALE_ENVIRONMENT})
  endif()
  set_property(TEST ${test_NAME} PROPERTY SKIP_RETURN_CODE 77)
endfunction()

# The C++ that the anniversaries' module is made of, beside its own source: read by its build
# (web/anniversary/) and by the page's test of its texts (web/site/), which finds in it the
# messages that the module asks the page for.
set(anniversary_module_sources
  ${PROJECT_SOURCE_DIR}/lunar-anniversary/anniversary.cpp
  ${PROJECT_SOURCE_DIR}/lunar-anniversary/calendar_events.cpp
  ${PROJECT_SOURCE_DIR}/lunar-anniversary/occurrences.cpp
  ${PROJECT_SOURCE_DIR}/lunar-anniversary/reminders.cpp
  ${PROJECT_SOURCE_DIR}/lunar-anniversary/titles.cpp
  ${PROJECT_SOURCE_DIR}/shell/fill.cpp
  ${PROJECT_SOURCE_DIR}/shell/input.cpp)

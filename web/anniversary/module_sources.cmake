# The C++ that the anniversaries' module is made of, its own source first: read by the page's
# module's build (web/page/), by the page's texts and their test (web/site/), which find in it
# the messages that the module asks the page for, and by Web.Anniversary (web/).
set(anniversary_module_sources
  ${PROJECT_SOURCE_DIR}/web/anniversary/anniversary_module.cpp
  ${PROJECT_SOURCE_DIR}/lunar-anniversary/anniversary.cpp
  ${PROJECT_SOURCE_DIR}/lunar-anniversary/calendar_events.cpp
  ${PROJECT_SOURCE_DIR}/lunar-anniversary/occurrences.cpp
  ${PROJECT_SOURCE_DIR}/lunar-anniversary/reminders.cpp
  ${PROJECT_SOURCE_DIR}/lunar-anniversary/titles.cpp
  ${PROJECT_SOURCE_DIR}/shell/fill.cpp
  ${PROJECT_SOURCE_DIR}/shell/input.cpp)

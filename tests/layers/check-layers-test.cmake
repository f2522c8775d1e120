# Runs the layer check over the fixture tree beside this file: it must fail,
# naming exactly the upward includes below, and leave the allowed ones alone.
set(here "${CMAKE_CURRENT_LIST_DIR}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -DDESIGNER=${here}/designer -P ${here}/../../scripts/check-layers.cmake
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCHALL "designer/[^\n]*" found "${err}")
set(expected
  "designer/canvas/Upward.h: canvas includes shell/MainWindow.h"
  "designer/canvas/Upward.h: canvas includes views/PrintView.h"
  "designer/frontends/Backwards.h: frontends includes production/Sideways.h"
  "designer/frontends/Backwards.h: frontends includes library/Other.h"
  "designer/services/Unknown.h: services includes elsewhere/Thing.h from a folder with no rank")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with upward includes:\n${err}")
endif()
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "the check reported\n${err}\nexpected\n${expected}")
endif()
if(NOT err MATCHES "5 include\\(s\\) against the designer's layers")
  message(FATAL_ERROR "no count in\n${err}")
endif()

# Runs the command after "--", which must fail, print a match for each of PATTERNS, a list of
# regular expressions, and print a match for FIRST in its first line that says "error:", which is
# the one that a user acts on. A check that printed its refusal but let the build go on would fail
# here, and so would one whose refusal came only after another error.
#
#   cmake -DFIRST=REGEX "-DPATTERNS=REGEX;..." -P expect_failure.cmake -- COMMAND [ARGUMENT...]

cmake_minimum_required(VERSION 3.20)

set(command)
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_dashes)
    # An argument may hold a list, as -DFAULTS=a;b does: it stays one argument.
    string(REPLACE ";" "\\;" argument "${CMAKE_ARGV${i}}")
    list(APPEND command "${argument}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_dashes TRUE)
  endif()
endforeach()

execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
message("${output}")
if(status EQUAL 0)
  list(JOIN command " " shown)
  message(FATAL_ERROR "this must fail, but exited with status 0: ${shown}")
endif()
string(REGEX MATCH "[^\n]*error:[^\n]*" first "${output}")
if(NOT first MATCHES "${FIRST}")
  message(FATAL_ERROR "the command failed, but its first error does not match \"${FIRST}\": ${first}")
endif()
foreach(pattern IN LISTS PATTERNS)
  if(NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "the command failed, but printed nothing that matches \"${pattern}\"")
  endif()
endforeach()

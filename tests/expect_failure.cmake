# Runs the command after "--", which must fail and print a match for each of PATTERNS, a list of
# regular expressions. A check that printed its refusal but let the build go on would fail here.
#
#   cmake "-DPATTERNS=REGEX;..." -P expect_failure.cmake -- COMMAND [ARGUMENT...]

cmake_minimum_required(VERSION 3.20)

set(command)
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_dashes)
    list(APPEND command "${CMAKE_ARGV${i}}")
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
foreach(pattern IN LISTS PATTERNS)
  if(NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "the command failed, but printed nothing that matches \"${pattern}\"")
  endif()
endforeach()

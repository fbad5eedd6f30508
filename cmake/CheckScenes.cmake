# Stops the build when a scene lists a child key that no node answers to, naming the line of the key.
# A typo there would otherwise surface only at the link, as an undefined symbol with no file or line.
#
#   cmake -DSCENES=DIR -P CheckScenes.cmake
#
# The node of key K listed in DIR/P/... lives in DIR/P/K/, in the file named after its path:
# pq_setting_k551wqa_base_ followed by P/K with "_" for "/".

cmake_minimum_required(VERSION 3.20)

file(GLOB_RECURSE files RELATIVE "${SCENES}" "${SCENES}/*.cpp" "${SCENES}/*.h")
list(SORT files)
set(faults 0)

# count_lines(VAR TEXT): sets VAR to the number of line ends in TEXT.
function(count_lines var text)
  string(REGEX MATCHALL "\n" ends "${text}")
  list(LENGTH ends count)
  set(${var} ${count} PARENT_SCOPE)
endfunction()

foreach(file IN LISTS files)
  file(READ "${SCENES}/${file}" rest)
  get_filename_component(parent "${file}" DIRECTORY)
  set(line 1)
  while(TRUE)
    string(FIND "${rest}" "PQ_CHILDREN(" at)
    if(at EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${rest}" 0 ${at} before)
    count_lines(ends "${before}")
    math(EXPR line "${line} + ${ends}")
    math(EXPR at "${at} + 12")
    string(SUBSTRING "${rest}" ${at} -1 rest)
    string(FIND "${rest}" ")" end)
    string(SUBSTRING "${rest}" 0 ${end} arguments)
    string(SUBSTRING "${rest}" ${end} -1 rest)
    count_lines(arguments_ends "${arguments}")

    # The first argument names the list; the others are keys.
    string(REPLACE "," ";" arguments "${arguments}")
    list(POP_FRONT arguments name)
    count_lines(key_line "${name}")
    math(EXPR key_line "${line} + ${key_line}")
    foreach(argument IN LISTS arguments)
      string(STRIP "${argument}" key)
      string(FIND "${argument}" "${key}" start)
      string(SUBSTRING "${argument}" 0 ${start} space)
      count_lines(ends "${space}")
      math(EXPR key_at "${key_line} + ${ends}")
      count_lines(ends "${argument}")
      math(EXPR key_line "${key_line} + ${ends}")

      if(parent STREQUAL "")
        set(path "${key}")
        set(owner "the root")
      else()
        set(path "${parent}/${key}")
        set(owner "${parent}")
      endif()
      string(REPLACE "/" "_" node "pq_setting_k551wqa_base_${path}")
      if(NOT EXISTS "${SCENES}/${path}/${node}.cpp")
        message("${SCENES}/${file}:${key_at}: error: the child \"${key}\" of ${owner} "
                "names no node: there is no ${path}/${node}.cpp")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
    math(EXPR line "${line} + ${arguments_ends}")
  endwhile()
endforeach()

if(faults)
  message(FATAL_ERROR "children that name no node: ${faults}")
endif()

# pq_add_scenes(TARGET DIRECTORY DIR LIBRARY LIB [OBJECTS SOURCE...]): compiles the scene nodes below
# DIR into the object library TARGET, and lets LIB build only once they have passed two checks.
#
# The compiler refuses a key of PQ_CHILDREN that no node answers to, at the key's list. It learns
# which folders hold a node from generated/scene_nodes.h, written here from the files found.
#
# Then the compiled tables are walked from the root, by tools/scene_walk.cpp linked with the nodes
# themselves, and every node file that the walk never reaches is refused, at its file. OBJECTS are
# what the nodes need besides (the tuning blocks). A cross build runs the walk with
# CMAKE_CROSSCOMPILING_EMULATOR; without one it cannot, and leaves the walk to a native build.
#
# The node of folder P is the one .cpp file in DIR/P/, in the namespace
# pq::toravin::zov::k551wqa::P with "::" for "/"; the root's lies in DIR itself.

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH PQ_SCENES_ROOT)

function(pq_add_scenes target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIRECTORY;LIBRARY" "OBJECTS")
  file(GLOB_RECURSE nodes CONFIGURE_DEPENDS RELATIVE ${arg_DIRECTORY} ${arg_DIRECTORY}/*.cpp)
  list(SORT nodes)

  set(marks "")
  set(declarations "")
  set(entries "")
  set(folders)
  foreach(node IN LISTS nodes)
    cmake_path(GET node PARENT_PATH folder)
    if(folder STREQUAL "")
      set(folder .)
    endif()
    if(folder IN_LIST folders)
      message(FATAL_ERROR "${arg_DIRECTORY}/${node}: a folder holds one node file, and "
                          "${arg_DIRECTORY}/${folder} holds two")
    endif()
    list(APPEND folders "${folder}")
    string(REPLACE "/" "::" namespace "pq::toravin::zov::k551wqa::${folder}")
    string(REGEX REPLACE "::\\.$" "" namespace "${namespace}")
    string(APPEND marks "namespace ${namespace} {\ninline constexpr bool kHasNode = true;\n}\n")
    string(APPEND declarations "namespace ${namespace} {\n::pq::Update update;\n}\n")
    string(APPEND entries "    {\"${folder}\", \"${arg_DIRECTORY}/${node}\", ${namespace}::update},\n")
  endforeach()

  set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
  set(header "// Written by the build from the node files that it found. Do not edit.\n")
  file(CONFIGURE OUTPUT ${generated}/scene_nodes.h @ONLY
       CONTENT "${header}#pragma once\n\n${marks}")
  file(CONFIGURE OUTPUT ${generated}/scene_files.cpp @ONLY
       CONTENT "${header}#include \"tools/scene_walk.h\"\n\n${declarations}
const std::vector<pq::NodeFile> pq::kNodeFiles{\n${entries}};\n")

  list(TRANSFORM nodes PREPEND ${arg_DIRECTORY}/)
  add_library(${target} OBJECT ${nodes})
  # Nodes are a few lines each and include the same headers, so they are compiled in batches.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 32)

  add_executable(${target}_walk ${PQ_SCENES_ROOT}/tools/scene_walk.cpp
    ${PQ_SCENES_ROOT}/platform/scene_node.cpp ${generated}/scene_files.cpp
    $<TARGET_OBJECTS:${target}> ${arg_OBJECTS})
  # A node includes the lists that it borrows as "scenes/...": those of this tree come first.
  cmake_path(GET arg_DIRECTORY PARENT_PATH tree)
  foreach(compiled ${target} ${target}_walk)
    target_include_directories(${compiled} BEFORE PRIVATE
      ${tree} ${PQ_SCENES_ROOT} ${PQ_SCENES_ROOT}/include ${CMAKE_CURRENT_BINARY_DIR})
  endforeach()
  set_target_properties(${target}_walk PROPERTIES EXCLUDE_FROM_ALL ON)

  if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    return()
  endif()
  add_custom_command(OUTPUT ${target}_walked
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${target}_walk>
    COMMAND ${CMAKE_COMMAND} -E touch ${target}_walked
    DEPENDS ${target}_walk
    COMMENT "Walking the scenes from the root"
    VERBATIM)
  add_custom_target(${target}_check DEPENDS ${target}_walked)
  add_dependencies(${arg_LIBRARY} ${target}_check)
endfunction()

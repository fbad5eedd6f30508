# pq_add_scenes(TARGET DIRECTORY DIR LIBRARY LIB [OBJECTS SOURCE...]): compiles the scene nodes below
# DIR into the object library TARGET, and lets LIB build only once they have passed the checks.
#
# A folder that no key could name, and a folder with two node files, are refused here, before
# anything compiles. The compiler refuses a key that breaks the rule, and one of PQ_CHILDREN that no
# node answers to, at the key's list. It learns the rule, and which folders hold a node, from
# generated/scene_nodes.h, written here; that header declares no namespace, so a node file sees
# only those of its own folder, of the keys that it lists and of the lists that it includes.
#
# Then the compiled lists are walked from the root, by tools/scene_walk.cpp linked with the nodes
# themselves, and every node file that the walk never reaches, or whose node is not made with
# PQ_SCENE_NODE, is refused at its file. The walk calls no node's update or overrides: it reads the
# constant mark that PQ_SCENE_NODE defines, which generated/scene_files.cpp refers to weakly.
# OBJECTS are what the nodes need besides (the tuning blocks). A cross build runs the walk with
# CMAKE_CROSSCOMPILING_EMULATOR; without one it cannot, and leaves the walk to a native build.
#
# The node of folder P is the one .cpp file in DIR/P/, in the namespace
# pq::toravin::zov::k551wqa::P with "::" for "/"; the root's lies in DIR itself.

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH PQ_SCENES_ROOT)

# A key names a folder below the scenes and the namespace of the node in it. So besides its form, a
# key may not be a word of C++20 (its keywords and alternative tokens of that form), nor errno, a
# macro, since no namespace can have these names; nor update, which the node pattern defines in
# every node's namespace; nor the names that node files use unqualified, tuning, decide and claim,
# which a namespace of that name would hide in the file of its list and in every node below its
# folder. Folders are refused here, before anything compiles, and keys by the compiler, from the
# words and the rule that this writes.
set(PQ_NOT_KEYS
  alignas alignof and asm auto bitand bitor bool break case catch char class compl concept const
  consteval constexpr constinit continue decltype default delete double else enum explicit export
  extern false float for friend goto inline int long mutable namespace new noexcept not nullptr
  operator private protected public register requires return short signed sizeof static struct
  switch template this throw true try typedef typeid typename union unsigned using virtual void
  volatile while xor
  errno
  update
  tuning decide claim)
set(PQ_KEY_RULE "keys are 3 to 22 lower-case letters and digits, a letter first, and none of the \
words of PQ_NOT_KEYS in cmake/Scenes.cmake")

# pq_refuse_folder_names(DIR FOLDER): stops at the first name of FOLDER, below DIR, that no key can be.
function(pq_refuse_folder_names directory folder)
  string(REPLACE "/" ";" names "${folder}")
  set(path ${directory})
  foreach(name IN LISTS names)
    string(APPEND path "/${name}")
    string(LENGTH "${name}" length)
    if(length LESS 3 OR length GREATER 22 OR NOT name MATCHES "^[a-z][a-z0-9]*$"
       OR name IN_LIST PQ_NOT_KEYS)
      # Indented, so that CMake prints the line as it stands, as a compiler's error.
      message(FATAL_ERROR " ${path}: error: the folder's name, \"${name}\", can be no key: "
                          "${PQ_KEY_RULE}")
    endif()
  endforeach()
endfunction()

# pq_namespace_of(FOLDER VARIABLE): the namespace of the node in FOLDER, below the scenes or ".".
function(pq_namespace_of folder variable)
  string(REPLACE "/" "::" namespace "pq::toravin::zov::k551wqa::${folder}")
  string(REGEX REPLACE "::\\.$" "" namespace "${namespace}")
  set(${variable} ${namespace} PARENT_SCOPE)
endfunction()

function(pq_add_scenes target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIRECTORY;LIBRARY" "OBJECTS")
  file(GLOB_RECURSE nodes CONFIGURE_DEPENDS RELATIVE ${arg_DIRECTORY} ${arg_DIRECTORY}/*.cpp)
  list(SORT nodes)

  # A folder holds one node file: a second .cpp beside it would be taken for a node too.
  set(folders)
  foreach(node IN LISTS nodes)
    cmake_path(GET node PARENT_PATH folder)
    if(folder STREQUAL "")
      set(folder .)
    endif()
    cmake_path(GET node FILENAME file)
    list(APPEND "files_in_${folder}" ${file})
    list(APPEND folders "${folder}")
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    list(LENGTH "files_in_${folder}" count)
    if(count GREATER 1)
      cmake_path(APPEND arg_DIRECTORY ${folder} OUTPUT_VARIABLE place)
      cmake_path(NORMAL_PATH place)
      string(REGEX REPLACE "/$" "" place "${place}")
      list(JOIN "files_in_${folder}" ", " files)
      message(FATAL_ERROR " ${place}: error: a folder holds one node file, and this one holds "
                          "${count}: ${files}")
    endif()
    if(NOT folder STREQUAL .)
      pq_refuse_folder_names(${arg_DIRECTORY} ${folder})
    endif()
  endforeach()

  # The folders that hold a node, for the compiler, in the form of their namespaces below the
  # root's; and for the walk, each node file with its update and, where PQ_SCENE_NODE defined it,
  # its mark.
  set(below_root)
  set(declarations "")
  set(entries "")
  foreach(node IN LISTS nodes)
    cmake_path(GET node PARENT_PATH folder)
    if(folder STREQUAL "")
      set(folder .)
    endif()
    pq_namespace_of(${folder} namespace)
    string(REGEX REPLACE "^pq::toravin::zov::k551wqa(::)?" "" below "${namespace}")
    list(APPEND below_root "${below}")
    string(APPEND declarations "namespace ${namespace} {
::pq::Update update;
[[gnu::weak]] extern const ::pq::SceneNode kSceneNode;
}  // namespace ${namespace}\n")
    string(APPEND entries "    {\"${folder}\", \"${arg_DIRECTORY}/${node}\", ${namespace}::update,
     &${namespace}::kSceneNode},\n")
  endforeach()

  set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
  set(header "// Written by the build from the key rule and the node files that it found. Do not \
edit.\n")
  list(JOIN PQ_NOT_KEYS "\", \"" words)
  # In ascending order, as the compiler searches them.
  list(SORT below_root)
  list(JOIN below_root "\",\n    \"" node_folders)
  set(rule "#include <string_view>\n\nnamespace pq {
inline constexpr std::string_view kNotKeys[]{\"${words}\"};
inline constexpr const char* kNodeFolders[]{\n    \"${node_folders}\"};\n}\n
#define PQ_KEY_RULE \"${PQ_KEY_RULE}\"\n")
  file(CONFIGURE OUTPUT ${generated}/scene_nodes.h @ONLY
       CONTENT "${header}#pragma once\n\n${rule}")
  file(CONFIGURE OUTPUT ${generated}/scene_files.cpp @ONLY
       CONTENT "${header}#include \"platform/scene_node.h\"\n#include \"tools/scene_walk.h\"\n
${declarations}
const std::vector<pq::NodeFile> pq::kNodeFiles{\n${entries}};\n")

  list(TRANSFORM nodes PREPEND ${arg_DIRECTORY}/)
  add_library(${target} OBJECT ${nodes})
  # Each node compiles alone, never in a batch, so that a file which leans on a header that only a
  # neighbour includes is refused wherever it stands. The standard headers of the node pattern,
  # which are most of a node's cost, are compiled once; none of them declares a node or a list.
  set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <cstddef> <cstdint> <functional>
    <initializer_list> <map> <span> <string> <string_view> <utility> <vector>)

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

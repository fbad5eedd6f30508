# Lays the files of each folder of FAULTS, below scene_faults/, over those of scene_faults/sound, in
# WORK, adds a leaf node in the folder LEAF below the scenes if it is given, and builds the tree
# there as the library's build does. Fails where that build fails.
#
#   cmake "-DFAULTS=night;list_in_a_line_comment" [-DLEAF=q310/capture/new] -DWORK=DIR
#         -DGENERATOR=Ninja (-DCOMPILER=c++ | -DTOOLCHAIN=FILE) -P build_scene_fault.cmake

cmake_minimum_required(VERSION 3.20)

set(faults ${CMAKE_CURRENT_LIST_DIR}/scene_faults)
file(REMOVE_RECURSE ${WORK})
foreach(layer sound ${FAULTS})
  # By content: file(COPY) would pass over a file as old as the one that it replaces.
  file(GLOB_RECURSE files RELATIVE ${faults}/${layer} ${faults}/${layer}/*)
  foreach(file IN LISTS files)
    configure_file(${faults}/${layer}/${file} ${WORK}/tree/${file} COPYONLY)
  endforeach()
endforeach()
if(LEAF)
  include(${CMAKE_CURRENT_LIST_DIR}/../cmake/Scenes.cmake)
  pq_namespace_of(${LEAF} namespace)
  file(WRITE ${WORK}/tree/scenes/${LEAF}/node.cpp "#include \"platform/scene_node.h\"\n\n"
       "namespace ${namespace} {\nPQ_SCENE_NODE(no_overrides)\n}\n")
endif()

if(TOOLCHAIN)
  set(options --toolchain ${TOOLCHAIN})
else()
  set(options -DCMAKE_CXX_COMPILER=${COMPILER})
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${faults} -B ${WORK}/build -G ${GENERATOR} --log-level=WARNING
          -DSCENES=${WORK}/tree/scenes ${options}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the scene tree in ${WORK} did not configure")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build --target scenes
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the scene tree in ${WORK} did not build")
endif()

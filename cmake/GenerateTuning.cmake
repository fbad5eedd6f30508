# Runs the tuning compiler. Defines the target pq_generate_tuning and the sources that it writes:
# PQ_GENERATED_BASE, the base image, and PQ_GENERATED_BLOCKS, the blocks.

if(CMAKE_CROSSCOMPILING)
  # The tool must run on the build machine, so it gets a build of its own without the toolchain file.
  set(PQ_NATIVE_CXX c++ CACHE STRING "The build machine's C++ compiler, for a cross build")
  include(ExternalProject)
  set(tool ${PROJECT_BINARY_DIR}/native/pq_tuning_compiler)
  ExternalProject_Add(pq_tuning_compiler
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools
    BINARY_DIR ${PROJECT_BINARY_DIR}/native
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${PQ_NATIVE_CXX}
               -DCMAKE_TOOLCHAIN_FILE= -DCMAKE_CXX_FLAGS= -DCMAKE_EXE_LINKER_FLAGS=
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${tool}
    INSTALL_COMMAND "")
else()
  set(tool $<TARGET_FILE:pq_tuning_compiler>)
endif()

set(directory ${PROJECT_BINARY_DIR}/generated)
set(PQ_GENERATED_BASE ${directory}/base_image.cpp)
set(PQ_GENERATED_BLOCKS ${directory}/tuning_blocks.cpp)

# The tool leaves unchanged files alone, so a stamp records that it has run.
add_custom_command(
  OUTPUT ${directory}/stamp
  BYPRODUCTS ${PQ_GENERATED_BASE} ${PQ_GENERATED_BLOCKS} ${directory}/tuning_blocks.h
  COMMAND ${tool} ${directory}
  COMMAND ${CMAKE_COMMAND} -E touch ${directory}/stamp
  DEPENDS pq_tuning_compiler ${tool}
  COMMENT "Compiling the tuning data"
  VERBATIM)
add_custom_target(pq_generate_tuning DEPENDS ${directory}/stamp)

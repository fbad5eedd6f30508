// The tuning compiler: linked with the files of tuning/, it writes their C++ into a directory.
#include <iostream>

#include "tools/compiler.h"
#include "tools/emit.h"

int main(int argc, char** argv) {
  using namespace pq::tuning;
  if (argc != 2) {
    std::cerr << "usage: pq_tuning_compiler OUTPUT_DIRECTORY\n";
    return 2;
  }
  try {
    write_sources(compile(catalog()), argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "tuning error: " << error.what() << '\n';
    return 1;
  }
  return 0;
}

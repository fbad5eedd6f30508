// The tuning compiler: linked with the files of tuning/, it writes their C++ into a directory.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/compiler.h"
#include "tools/emit.h"

namespace {

// A file that would not change keeps its time, so that a new value recompiles no scene node.
void write_if_changed(const std::filesystem::path& path, const std::string& text) {
  std::ostringstream old;
  old << std::ifstream(path, std::ios::binary).rdbuf();
  if (old.str() == text) return;
  std::ofstream out(path, std::ios::binary);
  if (!(out << text).flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace pq::tuning;
  if (argc != 2) {
    std::cerr << "usage: pq_tuning_compiler OUTPUT_DIRECTORY\n";
    return 2;
  }
  try {
    const Compiled compiled = compile(catalog());
    const std::filesystem::path directory = argv[1];
    std::filesystem::create_directories(directory);
    write_if_changed(directory / "base_image.cpp", base_image_source(compiled));
    write_if_changed(directory / "tuning_blocks.h", blocks_header(compiled));
    write_if_changed(directory / "tuning_blocks.cpp", blocks_source(compiled));
  } catch (const std::exception& error) {
    std::cerr << "tuning error: " << error.what() << '\n';
    return 1;
  }
  return 0;
}

// Writes the base image and that of every deciding node to standard output, so that the builds of
// different toolchains can be compared byte for byte.
#include <cstdio>

#include "tests/support/graph.h"
#include "tests/support/image.h"

int main() {
  using namespace pq::test;
  const auto dump = [](const std::string& node) {
    return std::fwrite(image_of(node).bytes(), PQ_IMAGE_SIZE, 1, stdout) == 1;
  };
  bool written = dump("");
  for (const auto& [node, decisions] : deciding_nodes()) written = written && dump(node);
  return written && std::fflush(stdout) == 0 ? 0 : 1;
}

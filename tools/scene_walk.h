// The node files that the build found, for the walk in scene_walk.cpp. The build writes the list.
#pragma once

#include <vector>

#include "pq_setting.h"

namespace pq {

struct NodeFile {
  const char* folder;  // Below the scenes, "." for the root.
  const char* path;
  Update* update;
};

extern const std::vector<NodeFile> kNodeFiles;

}  // namespace pq

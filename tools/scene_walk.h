// The node files that the build found, for the walk in scene_walk.cpp. The build writes the list.
#pragma once

#include <vector>

#include "platform/scene_node.h"

namespace pq {

struct NodeFile {
  const char* folder;  // Below the scenes, "." for the root.
  const char* path;
  Update* update;
  const SceneNode* node;  // Null unless PQ_SCENE_NODE made the node.
};

extern const std::vector<NodeFile> kNodeFiles;

}  // namespace pq

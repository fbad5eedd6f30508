// Walks the scene graph as the compiler built it, from the root, and refuses every node file that
// the walk never reaches: no list that the walk reads names its key, so its overrides would never
// run. cmake/Scenes.cmake links this with the nodes themselves and runs it before the library
// links.
//
// A node is known by the mark that PQ_SCENE_NODE defines beside its update: the lists that it
// passes, as constant data. The walk reads those and calls no node's update or overrides, so a node
// written by hand, which has no mark, is refused without running it.
#include "tools/scene_walk.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/device.h"

namespace {

std::string parent_of(const std::string& folder) {
  const std::size_t slash = folder.rfind('/');
  return slash == std::string::npos ? "." : folder.substr(0, slash);
}

std::string shown(const std::string& folder) { return folder == "." ? "the root" : folder; }

}  // namespace

// The nodes' updates and the tuning blocks are linked, but the walk never calls them.
void inner_update(chromatix_params*, pq::ScenePath&, std::string&, pq::ModuleFlags&,
                  const pq::ChildTable&, std::function<pq::Diff>) noexcept {
  std::abort();
}
int memcpy_s(void*, std::size_t, const void*, std::size_t) { std::abort(); }

int main() {
  using pq::kNodeFiles;
  int faults = 0;
  std::map<pq::Update*, std::size_t> node_of;
  std::map<std::string, std::size_t> in_folder;
  for (std::size_t node = 0; node < kNodeFiles.size(); ++node) {
    node_of.emplace(kNodeFiles[node].update, node);
    in_folder.emplace(kNodeFiles[node].folder, node);
    if (kNodeFiles[node].node != nullptr) continue;
    // Nothing below a node written by hand can be followed, so this is all that is said of it.
    std::fprintf(stderr,
                 "%s:1: error: the node of %s has an update written by hand: a node is made with "
                 "PQ_SCENE_NODE\n",
                 kNodeFiles[node].path, shown(kNodeFiles[node].folder).c_str());
    ++faults;
  }
  if (!in_folder.contains(".")) {
    std::fprintf(stderr, "error: there is no node file for the root\n");
    return 1;
  }

  // Only a node with a mark is entered, so the walk follows no node that it has refused above.
  std::vector<bool> reached(kNodeFiles.size());
  std::vector<std::size_t> waiting;
  const auto reach = [&](std::size_t node) {
    if (reached[node] || kNodeFiles[node].node == nullptr) return;
    reached[node] = true;
    waiting.push_back(node);
  };
  reach(in_folder.at("."));
  while (!waiting.empty()) {
    const std::size_t node = waiting.back();
    waiting.pop_back();
    for (const std::span<const pq::Child> list : kNodeFiles[node].node->lists) {
      for (const pq::Child& child : list) {
        // The compiler has checked that every key names a node file, whose update this is.
        if (const auto found = node_of.find(child.update); found != node_of.end()) {
          reach(found->second);
        }
      }
    }
  }

  // Each unreached node whose parent is reached, or has no node, stands for those below it. A node
  // without a mark is refused above and never reached, so those below it are not named again.
  for (std::size_t node = 0; node < kNodeFiles.size(); ++node) {
    if (reached[node] || kNodeFiles[node].node == nullptr) continue;
    const std::string folder = kNodeFiles[node].folder;
    const std::string parent = parent_of(folder);
    const auto above = in_folder.find(parent);
    if (above != in_folder.end() && !reached[above->second]) continue;
    std::fprintf(stderr, "%s:1: error: the walk never reaches %s: ", kNodeFiles[node].path,
                 folder.c_str());
    const std::string owner = shown(parent);
    if (above == in_folder.end()) {
      std::fprintf(stderr, "the folder above it, %s, holds no node\n", owner.c_str());
    } else {
      std::fprintf(stderr,
                   "no list that it reads names \"%s\"; add the key to a PQ_CHILDREN of %s that "
                   "its node passes\n",
                   folder.substr(folder.rfind('/') + 1).c_str(), owner.c_str());
    }
    ++faults;
  }
  if (faults != 0) std::fprintf(stderr, "faults in the scenes: %d\n", faults);
  return faults == 0 ? 0 : 1;
}

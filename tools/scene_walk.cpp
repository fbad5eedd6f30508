// Walks the scene graph as the compiler built it, from the root, and refuses every node file that
// the walk never reaches: no list that the walk reads names its key, so its overrides would never
// run. cmake/Scenes.cmake links this with the nodes themselves and runs it before the library
// links.
//
// A node is known by the child table that its update passes to inner_update, which here only notes
// the table and goes no further.
#include "tools/scene_walk.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/device.h"

namespace {

const pq::ChildTable* entered = nullptr;

const pq::ChildTable* children_of(const std::function<pq::Update>& update) {
  pq::ScenePath path{"pq"};
  std::string scene;
  pq::ModuleFlags flags{};
  entered = nullptr;
  update(nullptr, path, scene, flags);
  return entered;
}

std::string parent_of(const std::string& folder) {
  const std::size_t slash = folder.rfind('/');
  return slash == std::string::npos ? "." : folder.substr(0, slash);
}

std::string shown(const std::string& folder) { return folder == "." ? "the root" : folder; }

}  // namespace

void inner_update(chromatix_params*, pq::ScenePath&, std::string&, pq::ModuleFlags&,
                  const pq::ChildTable& children, std::function<pq::Diff>) noexcept {
  entered = &children;
}

// The tuning blocks copy through the device's call, but the walk runs no overrides.
int memcpy_s(void*, std::size_t, const void*, std::size_t) { std::abort(); }

int main() {
  using pq::kNodeFiles;
  int faults = 0;
  std::vector<const pq::ChildTable*> table_of(kNodeFiles.size());
  std::map<const pq::ChildTable*, std::size_t> node_of;
  std::map<std::string, std::size_t> in_folder;
  for (std::size_t node = 0; node < kNodeFiles.size(); ++node) {
    table_of[node] = children_of(kNodeFiles[node].update);
    in_folder.emplace(kNodeFiles[node].folder, node);
    if (table_of[node] != nullptr) {
      node_of.emplace(table_of[node], node);
      continue;
    }
    // An update written by hand hands the walk no table, so nothing below it can be followed.
    std::fprintf(stderr,
                 "%s:1: error: the node of %s passes the walk no child table: a node is made with "
                 "PQ_SCENE_NODE\n",
                 kNodeFiles[node].path, shown(kNodeFiles[node].folder).c_str());
    ++faults;
  }
  if (!in_folder.contains(".")) {
    std::fprintf(stderr, "error: there is no node file for the root\n");
    return 1;
  }

  // Only a node with a table is entered, so the walk follows no node that it has refused above.
  std::vector<bool> reached(kNodeFiles.size());
  std::vector<std::size_t> waiting;
  if (const std::size_t root = in_folder.at("."); table_of[root] != nullptr) {
    reached[root] = true;
    waiting.push_back(root);
  }
  while (!waiting.empty()) {
    const std::size_t node = waiting.back();
    waiting.pop_back();
    for (const auto& [key, child] : *table_of[node]) {
      const auto found = node_of.find(children_of(child));
      if (found != node_of.end() && !reached[found->second]) {
        reached[found->second] = true;
        waiting.push_back(found->second);
      }
    }
  }

  // Each unreached node whose parent is reached, or has no node, stands for those below it. A node
  // without a table is refused above and never reached, so those below it are not named again.
  for (std::size_t node = 0; node < kNodeFiles.size(); ++node) {
    if (reached[node] || table_of[node] == nullptr) continue;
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

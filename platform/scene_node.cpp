#include "platform/scene_node.h"

namespace pq {

ChildTable make_child_table(std::initializer_list<std::span<const Child>> lists) {
  ChildTable table;
  for (const auto& list : lists) {
    for (const Child& child : list) table.emplace_hint(table.end(), child.key, child.update);
  }
  return table;
}

void no_overrides(chromatix_params*, ModuleFlags&) {}

}  // namespace pq

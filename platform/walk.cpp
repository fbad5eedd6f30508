#include "platform/walk.h"

#include <cstring>

void pq::update_entry(chromatix_params* params, ScenePath& path, std::string& scene,
                      ModuleFlags& flags, bool skipBase) {
  if (params == nullptr) return;
  if (!skipBase) std::memcpy(params, &kBaseImage, sizeof kBaseImage);
  toravin::zov::k551wqa::update(params, path, scene, flags);
}

void inner_update(chromatix_params* params, pq::ScenePath& path, std::string& scene,
                  pq::ModuleFlags& flags, const pq::ChildTable& children,
                  std::function<pq::Diff> diff) noexcept {
  if (path.empty()) return;
  scene += '_';
  scene += path.front();
  path.erase(path.begin());

  if (!path.empty()) {
    const auto child = children.find(path.front());
    if (child != children.end()) child->second(params, path, scene, flags);
  }
  // Overrides run on the way back, so the deepest node has the first choice of modules.
  diff(params, flags);
}

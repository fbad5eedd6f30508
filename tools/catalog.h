// What tuning/ hands to the compiler. This is the one header that a tuning file includes; it ends
// by entering what it defines:
//
//   const Enter kEntry{Module{.number = 4, .region = kRegion, .base = base, .blocks = {...}}};
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/layout.h"
#include "tools/shapes.h"
#include "tools/values.h"
#include "tools/writer.h"

namespace pq::tuning {

// Scene nodes use the block "kMacro" of module 4 as `tuning::module4::kMacro`.
struct NamedBlock {
  std::string name;
  std::function<void(Override&)> write;
};

struct Module {
  int number;
  Span region;
  std::function<void(Base&)> base;
  std::vector<NamedBlock> blocks;
  Line line = {};  // Where the module is entered: the last line of its entry.
};

// A part of the base image that no scene overrides. Bytes that nothing describes are zero.
struct Stretch {
  Span region;
  std::function<void(Base&)> base;
  Line line = {};
};

// The base values of `original` once more, at `offset`. No block reaches them there.
struct SecondInstance {
  Span original;
  int offset;
  Line line = {};
};

struct Catalog {
  std::vector<Module> modules;
  std::vector<Stretch> stretches;
  std::vector<SecondInstance> second_instances;
};

// All that the files linked into this program have entered.
inline Catalog& catalog() {
  static Catalog entered;
  return entered;
}

struct Enter {
  template <typename... Entries>
  explicit Enter(Entries... entries) {
    (add(std::move(entries)), ...);
  }

 private:
  static void add(Module module) { catalog().modules.push_back(std::move(module)); }
  static void add(Stretch stretch) { catalog().stretches.push_back(std::move(stretch)); }
  static void add(SecondInstance instance) { catalog().second_instances.push_back(instance); }
};

}  // namespace pq::tuning

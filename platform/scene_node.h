// The pattern of a scene node, written once. A node's file says only what is its own:
//
//   namespace pq::toravin::zov::k551wqa::q310::video {
//   PQ_CHILDREN(kKinds, hdrvivid, standardvideo)
//   PQ_SCENE_NODE(no_overrides, kKinds)
//   }
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "pq_setting.h"

namespace pq {

struct Child {
  std::string_view key;
  Update* update;
};

// A key with "_" could never match a token, and one that stands twice would hide a node. This sees
// one list; a key in two of the lists that one node passes is refused by cmake/CheckScenes.cmake.
consteval bool valid_keys(std::span<const Child> children) {
  std::string_view previous;
  for (const Child& child : children) {
    const std::string_view key = child.key;
    if (key <= previous || key.size() < 3 || key.size() > 22 ||
        key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") != std::string_view::npos) {
      return false;
    }
    previous = key;
  }
  return true;
}

ChildTable make_child_table(std::initializer_list<std::span<const Child>> lists);

// The `impl_diff` of the nodes that only steer the walk.
Diff no_overrides;

}  // namespace pq

// Names a list of the nodes directly below this namespace. It is constant data, so other nodes may
// borrow it whatever the order in which they are initialised.
#define PQ_CHILDREN(name, ...)                                                   \
  PQ_FOR_EACH(PQ_DECLARE_CHILD, __VA_ARGS__)                                     \
  inline constexpr ::pq::Child name[]{PQ_FOR_EACH(PQ_CHILD_ENTRY, __VA_ARGS__)}; \
  static_assert(::pq::valid_keys(name),                                          \
                "keys are 3 to 22 lower-case letters and digits, in ascending order");

// Defines the node of this namespace from its overrides and its lists of children, own or borrowed.
#define PQ_SCENE_NODE(diff, ...)                                                   \
  static const ::pq::ChildTable children = ::pq::make_child_table({__VA_ARGS__});  \
  void update(chromatix_params* params, ::pq::ScenePath& path, std::string& scene, \
              ::pq::ModuleFlags& flags) {                                          \
    inner_update(params, path, scene, flags, children, diff);                      \
  }

#define PQ_DECLARE_CHILD(key) \
  namespace key {             \
  ::pq::Update update;        \
  }
#define PQ_CHILD_ENTRY(key) {#key, key::update},

// Applies `macro` to each argument. Every rescan by PQ_SCAN takes one more, up to about forty.
#define PQ_FOR_EACH(macro, ...) PQ_SCAN(PQ_SCAN(PQ_SCAN(PQ_FIRST(macro, __VA_ARGS__))))
#define PQ_FIRST(macro, first, ...) macro(first) __VA_OPT__(PQ_REST PQ_CALL(macro, __VA_ARGS__))
#define PQ_REST() PQ_FIRST
#define PQ_CALL ()
#define PQ_SCAN(...) PQ_SCAN_4(PQ_SCAN_4(PQ_SCAN_4(__VA_ARGS__)))
#define PQ_SCAN_4(...) PQ_SCAN_1(PQ_SCAN_1(PQ_SCAN_1(__VA_ARGS__)))
#define PQ_SCAN_1(...) __VA_ARGS__

// The pattern of a scene node, written once. A node's file says only what is its own:
//
//   namespace pq::toravin::zov::k551wqa::q310::video {
//   PQ_CHILDREN(kKinds, hdrvivid, standardvideo)
//   PQ_SCENE_NODE(no_overrides, kKinds)
//   }
//
// The compiler refuses what would not walk as written: a key with no node, a key out of order or of
// the wrong form, and a key in two of the lists that one node passes. A node that no list names
// compiles, but the build walks the compiled tables and refuses it (tools/scene_walk.cpp).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "generated/scene_nodes.h"
#include "pq_setting.h"

namespace pq {

struct Child {
  std::string_view key;
  Update* update;
};

// A key with "_" could never match a token, and one that stands twice would hide a node.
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

// A text that a template takes as its argument, so that the compiler shows it in an error.
template <std::size_t N>
struct Text {
  char chars[N]{};

  constexpr Text() = default;
  consteval Text(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
  }
  constexpr void append(std::string_view text) {
    std::size_t end = 0;
    while (chars[end] != '\0') ++end;
    for (char c : text) {
      if (end + 1 < N) chars[end++] = c;
    }
  }
  consteval bool empty() const { return chars[0] == '\0'; }
};

// Every folder with a node file declares its namespace's kHasNode in generated/scene_nodes.h, which
// the build writes from the files that it finds. A key's namespace without one falls back to this.
namespace no_node {
inline constexpr bool kHasNode = false;
}

// Refused for a key of PQ_CHILDREN whose folder, below the list's own, holds no node file.
template <Text Key, bool HasNode>
struct ChildWithoutNode {
  static_assert(HasNode,
                "a key of PQ_CHILDREN names the node in the folder of that name below its list's, "
                "and that folder holds no node file");
};

// Refused for a key that two of a node's lists name, which the compiler shows with both lists.
template <Text Repeat>
struct KeyInTwoLists {
  static_assert(Repeat.empty(),
                "a key may stand in only one of the lists that a node passes: its table keeps the "
                "first, and the walk would never reach the other node");
};

// The name of the list at `index` among `names`, the lists as the node writes them.
constexpr std::string_view list_name(std::string_view names, std::size_t index) {
  for (; index > 0; --index) names.remove_prefix(names.find(',') + 1);
  names = names.substr(0, names.find(','));
  const std::size_t first = names.find_first_not_of(' ');
  return names.substr(first, names.find_last_not_of(' ') + 1 - first);
}

// Names the first key that two of `lists` share, and the two lists, or is empty.
consteval Text<128> repeated_key(std::initializer_list<std::span<const Child>> lists,
                                 std::string_view names) {
  Text<128> repeat;
  const std::span<const Child>* const list = lists.begin();
  for (std::size_t a = 0; a < lists.size(); ++a) {
    for (std::size_t b = a + 1; b < lists.size(); ++b) {
      for (const Child& first : list[a]) {
        for (const Child& second : list[b]) {
          if (first.key != second.key) continue;
          repeat.append("the child \"");
          repeat.append(first.key);
          repeat.append("\" is in ");
          repeat.append(list_name(names, a));
          repeat.append(" and in ");
          repeat.append(list_name(names, b));
          return repeat;
        }
      }
    }
  }
  return repeat;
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
#define PQ_SCENE_NODE(diff, ...)                                                               \
  static_assert(sizeof(::pq::KeyInTwoLists<::pq::repeated_key({__VA_ARGS__}, #__VA_ARGS__)>)); \
  static const ::pq::ChildTable children = ::pq::make_child_table({__VA_ARGS__});              \
  void update(chromatix_params* params, ::pq::ScenePath& path, std::string& scene,             \
              ::pq::ModuleFlags& flags) {                                                      \
    inner_update(params, path, scene, flags, children, diff);                                  \
  }

// The namespace of a key falls back on no_node only where its folder's own kHasNode is missing.
#define PQ_DECLARE_CHILD(key)    \
  namespace key {                \
  ::pq::Update update;           \
  using namespace ::pq::no_node; \
  }                              \
  static_assert(sizeof(::pq::ChildWithoutNode<::pq::Text{#key}, key::kHasNode>));
#define PQ_CHILD_ENTRY(key) {#key, key::update},

// Applies `macro` to each argument. Every rescan by PQ_SCAN takes one more, up to about forty.
#define PQ_FOR_EACH(macro, ...) PQ_SCAN(PQ_SCAN(PQ_SCAN(PQ_FIRST(macro, __VA_ARGS__))))
#define PQ_FIRST(macro, first, ...) macro(first) __VA_OPT__(PQ_REST PQ_CALL(macro, __VA_ARGS__))
#define PQ_REST() PQ_FIRST
#define PQ_CALL ()
#define PQ_SCAN(...) PQ_SCAN_4(PQ_SCAN_4(PQ_SCAN_4(__VA_ARGS__)))
#define PQ_SCAN_4(...) PQ_SCAN_1(PQ_SCAN_1(PQ_SCAN_1(__VA_ARGS__)))
#define PQ_SCAN_1(...) __VA_ARGS__

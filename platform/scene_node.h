// The pattern of a scene node, written once. A node's file says only what is its own:
//
//   namespace pq::toravin::zov::k551wqa::q310::video {
//   PQ_CHILDREN(kKinds, hdrvivid, standardvideo)
//   PQ_SCENE_NODE(no_overrides, kKinds)
//   }
//
// The compiler refuses what would not walk as written: a list longer than it takes, a key out of
// order or of the wrong form, a key with no node, and a key in two of the lists that one node
// passes. A node that no list names compiles, but the build walks the compiled lists and refuses
// it (tools/scene_walk.cpp), and a node that is not made here.
//
// Besides `update`, the pattern declares in a node's namespace only names with capitals, which no
// key can be, and it names everything outside it from the global namespace, so that a key hides
// none of it.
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

// A key is a folder's name and a namespace's, so it must be a name that both can be. The rule is
// cmake/Scenes.cmake's, which refuses a folder that breaks it before anything compiles, and writes
// kNotKeys, the words that no key may be, and PQ_KEY_RULE, the rule's text. A key with "_" could
// never match a token of a use case.
consteval bool valid_key(std::string_view key) {
  if (key.size() < 3 || key.size() > 22 || key.front() < 'a' || key.front() > 'z' ||
      key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") != std::string_view::npos) {
    return false;
  }
  for (std::string_view word : kNotKeys) {
    if (key == word) return false;
  }
  return true;
}

// The item at `index` of a list as a macro's arguments are written, "a, b, c".
constexpr std::string_view listed(std::string_view items, std::size_t index) {
  for (; index > 0; --index) items.remove_prefix(items.find(',') + 1);
  items = items.substr(0, items.find(','));
  const std::size_t first = items.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return items.substr(first, items.find_last_not_of(' ') + 1 - first);
}

// The number of items of such a list.
constexpr std::size_t listed_count(std::string_view items) {
  std::size_t count = 1;
  for (char c : items) count += c == ',';
  return count;
}

// The most keys that PQ_FOR_EACH takes, and so a list.
inline constexpr std::size_t kMaxKeys = 40;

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

// The index of the first key of a list, written "a, b, c", that is not valid or does not follow the
// one before it, so that none stands twice and a reader finds a key where it expects to; or the
// number of keys, where all of them follow the rule.
consteval std::size_t first_key_against_the_rule(std::string_view keys) {
  std::string_view previous;
  for (std::size_t i = 0; i < listed_count(keys); ++i) {
    const std::string_view key = listed(keys, i);
    if (!valid_key(key) || key <= previous) return i;
    previous = key;
  }
  return listed_count(keys);
}

// The key at `index` of such a list as a Text of N, the key's size; empty past the last key.
template <std::size_t N>
consteval Text<N> listed_text(std::string_view keys, std::size_t index) {
  Text<N> text;
  if (index < listed_count(keys)) text.append(listed(keys, index));
  return text;
}

// Refused for the first key of a list that breaks the rule, which the compiler shows.
template <Text Key, bool FollowsTheRule>
struct KeyAgainstTheRule {
  static_assert(FollowsTheRule, PQ_KEY_RULE "; the keys of a list stand in ascending order");
};

// The folder of the namespace in which a list stands, in the form of kNodeFolders: "q310::capture",
// or "" for the root's own. It is read from `place_name`, the qualified name that GCC and clang
// give a function of the struct `place`, which PQ_CHILDREN declares beside the list. A list outside
// the root's namespace has no folder: this gives "?", which names none.
consteval std::string_view folder_of(std::string_view place_name, std::string_view place) {
  constexpr std::string_view root = "pq::toravin::zov::k551wqa";
  const std::size_t begin = place_name.find(root);
  const std::size_t end = place_name.rfind(place);
  if (begin == std::string_view::npos || end == std::string_view::npos ||
      end < begin + root.size()) {
    return "?";
  }
  std::string_view folder = place_name.substr(begin + root.size(), end - begin - root.size());
  if (!folder.empty() && !folder.starts_with("::")) return "?";
  return folder.substr(folder.empty() ? 0 : 2);
}

// Compares `node`, a folder as kNodeFolders names it, with the folder `key` below `folder`.
consteval int compare_child(std::string_view node, std::string_view folder, std::string_view key) {
  for (std::string_view part : {folder, std::string_view(folder.empty() ? "" : "::"), key}) {
    const std::string_view head = node.substr(0, part.size());
    if (const int order = head.compare(part); order != 0) return order;
    node.remove_prefix(head.size());
  }
  return node.empty() ? 0 : 1;
}

// Whether the folder `key` below `folder` holds a node file. kNodeFolders, which the build writes,
// names in ascending order each folder below the root that holds one.
consteval bool has_node(std::string_view folder, std::string_view key) {
  const std::span<const char* const> nodes = kNodeFolders;
  std::size_t low = 0;
  std::size_t high = nodes.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const int order = compare_child(nodes[middle], folder, key);
    if (order == 0) return true;
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return false;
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
          repeat.append(listed(names, a));
          repeat.append(" and in ");
          repeat.append(listed(names, b));
          return repeat;
        }
      }
    }
  }
  return repeat;
}

// What the build's walk reads of a node, which only PQ_SCENE_NODE defines: the lists that the node
// passes, as constant data, so that the walk learns its children without running any of it.
struct SceneNode {
  std::span<const std::span<const Child>> lists;
};

ChildTable make_child_table(std::initializer_list<std::span<const Child>> lists);

// The `impl_diff` of the nodes that only steer the walk.
Diff no_overrides;

}  // namespace pq

// Names a list of the nodes directly below this namespace. It is constant data, so other nodes may
// borrow it whatever the order in which they are initialised. The list's length and its keys are
// checked before any key is declared, so that a key that breaks the rule is refused for that first.
// The struct PqPlaceOf_<name> tells the compiler, by its own name, the folder of the list, against
// which each key is looked up in kNodeFolders: no other folder's namespace is declared for that.
#define PQ_CHILDREN(name, ...)                                                \
  static_assert(::pq::listed_count(PQ_TEXT(__VA_ARGS__)) <= ::pq::kMaxKeys,   \
                "a PQ_CHILDREN list takes at most 40 keys");                  \
  PQ_CHECK_KEYS(PQ_TEXT(__VA_ARGS__))                                         \
  struct PqPlaceOf_##name {                                                   \
    static consteval ::std::string_view folder() {                            \
      return ::pq::folder_of(__PRETTY_FUNCTION__, "::PqPlaceOf_" #name "::"); \
    }                                                                         \
  };                                                                          \
  PQ_FOR_EACH(PQ_DECLARE_CHILD, PqPlaceOf_##name, __VA_ARGS__)                \
  inline constexpr ::pq::Child name[]{PQ_FOR_EACH(PQ_CHILD_ENTRY, PqPlaceOf_##name, __VA_ARGS__)};

// Defines the node of this namespace from its overrides and its lists of children, own or borrowed,
// and the mark by which the walk knows it.
#define PQ_SCENE_NODE(diff, ...)                                                              \
  static constexpr ::std::initializer_list<::std::span<const ::pq::Child>> kPassedLists{      \
      __VA_ARGS__};                                                                           \
  static_assert(sizeof(::pq::KeyInTwoLists<::pq::repeated_key(kPassedLists, #__VA_ARGS__)>)); \
  static const ::pq::ChildTable kChildTable = ::pq::make_child_table(kPassedLists);           \
  void update(chromatix_params* params, ::pq::ScenePath& path, ::std::string& scene,          \
              ::pq::ModuleFlags& flags) {                                                     \
    inner_update(params, path, scene, flags, kChildTable, diff);                              \
  }                                                                                           \
  extern const ::pq::SceneNode kSceneNode;                                                    \
  constinit const ::pq::SceneNode kSceneNode{{kPassedLists.begin(), kPassedLists.size()}};

// Declares the key's node and checks that its folder holds one, from `place`, the list's struct.
#define PQ_DECLARE_CHILD(place, key) \
  namespace key {                    \
  ::pq::Update update;               \
  }                                  \
  static_assert(                     \
      sizeof(::pq::ChildWithoutNode<::pq::Text{#key}, ::pq::has_node(place::folder(), #key)>));
#define PQ_CHILD_ENTRY(place, key) {#key, key::update},
// Refuses the first key of `keys`, a list's text, that breaks the rule, shown in a Text of its
// size.
#define PQ_CHECK_KEYS(keys) PQ_CHECK_KEY_AT(keys, ::pq::first_key_against_the_rule(keys))
#define PQ_CHECK_KEY_AT(keys, at)                                                             \
  static_assert(sizeof(                                                                       \
      ::pq::KeyAgainstTheRule<::pq::listed_text<::pq::listed(keys, at).size() + 1>(keys, at), \
                              at == ::pq::listed_count(keys)>));
#define PQ_TEXT(...) #__VA_ARGS__

// Applies `macro` to `extra` and each further argument. Every rescan by PQ_SCAN takes one more, up
// to kMaxKeys.
#define PQ_FOR_EACH(macro, extra, ...) \
  PQ_SCAN(PQ_SCAN(PQ_SCAN(PQ_FIRST(macro, extra, __VA_ARGS__))))
#define PQ_FIRST(macro, extra, first, ...) \
  macro(extra, first) __VA_OPT__(PQ_REST PQ_CALL(macro, extra, __VA_ARGS__))
#define PQ_REST() PQ_FIRST
#define PQ_CALL ()
#define PQ_SCAN(...) PQ_SCAN_4(PQ_SCAN_4(PQ_SCAN_4(__VA_ARGS__)))
#define PQ_SCAN_4(...) PQ_SCAN_1(PQ_SCAN_1(PQ_SCAN_1(__VA_ARGS__)))
#define PQ_SCAN_1(...) __VA_ARGS__

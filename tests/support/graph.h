// A model of the scene graph, written apart from scenes/ so that the tests can hold one against the
// other. Nodes are named by their keys joined with "/"; the root's name is empty.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace pq::test {

// The plain HDR leaf; "face", "lite" and "liteface" behind it name its siblings.
inline const std::string kHdr = "q310/capture/standard/realityothers/landscape/airawhdrp";

std::vector<std::string> split(const std::string& text, char separator = ' ');

// For each node, the node that each of its keys leads to.
using Graph = std::map<std::string, std::map<std::string, std::string>>;
const Graph& graph();

struct Route {
  std::vector<std::string> keys;  // The variant, then the tokens of the use case.
  std::string node;               // Where it ends.

  std::string variant() const;
  std::string use_case() const;
  std::string scene() const;
};

// Every sequence of keys from the root, the empty one included.
const std::vector<Route>& routes();

// The route to a node through own children only.
Route route_to(const std::string& node);

// The longest route that `keys` begins with.
Route follow(const std::vector<std::string>& keys);

struct Decisions {
  std::set<int> written;
  std::set<int> claimed;
};

// The nodes that have overrides.
const std::map<std::string, Decisions>& deciding_nodes();

}  // namespace pq::test

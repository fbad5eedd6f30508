// The test program puts its own log, memcpy_s and inner_update in front of the library's, and so
// sees inside the library that ships. Each spy records the calls of its own thread while it lives.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "pq_setting.h"

namespace pq::test {

template <typename Call>
class Spy {
 public:
  Spy() { active_ = this; }
  ~Spy() { active_ = nullptr; }
  Spy(const Spy&) = delete;

  static void record(Call call) {
    if (active_ != nullptr) active_->calls.push_back(std::move(call));
  }

  std::vector<Call> calls;

 private:
  static inline thread_local Spy* active_ = nullptr;
};

struct LogCall {
  int type;
  int level;
  unsigned int domain;
  std::string tag;
  unsigned int library_id;
  unsigned int format_offset;
  std::string format;
  std::string text;
};

struct CopyCall {
  const void* destination;
  std::size_t bound;
  std::size_t count;
};

// A node was entered.
struct NodeCall {
  const ChildTable* children;
  std::function<Diff> diff;
};

// Each message as "level offset text".
std::vector<std::string> lines(const Spy<LogCall>& log);

// The node at which the request for a node's own route ends.
NodeCall find_node(const std::string& node);

}  // namespace pq::test

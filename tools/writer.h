// How tuning/ gives its values. A module's base is written to a Base, which starts as zeros; each
// of its blocks is written to an Override, which starts as the base. Both say what the fields are
// to hold, and the compiler works out the stores and copies that get there.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "tools/layout.h"
#include "tools/values.h"

namespace pq::tuning {

using Bytes = std::vector<std::uint8_t>;

// A row of a record table: a field, and its value in each record. One value stands for every
// record, and a record's value fills all elements of the row's fields.
struct Row {
  Row(Places row_fields, Values row_cells, Line row_line = {})
      : fields(std::move(row_fields)), cells(std::move(row_cells)), line(row_line) {}

  Places fields;
  Values cells;
  Line line;
};

// What a record held when it was asked for.
struct Snapshot {
  Span record;
  Bytes bytes;
};

// What bases and blocks have in common. Setting a field twice is an error; only what `start_from`
// brought in may be set again.
class Writer {
 public:
  // Gives each place the values: one for each element, or one for all of them.
  void set(const Places& places, const Values& values, Line line = {});

  // A row for each field, a column for each record.
  void table(const Selection& records, std::initializer_list<Row> rows);

  // Makes each record a copy of another, to be amended by the calls that follow.
  void start_from(const Selection& records, const Snapshot& source, Line line = {});

  // What a field or a record holds so far.
  Values current(const Place& place) const;
  Snapshot current(Span record) const;

  const Bytes& bytes() const { return bytes_; }

 protected:
  explicit Writer(Span region);

  // Runs `write` and leaves what it wrote open to amendment.
  void inherit(const std::function<void()>& write);

  // The position in the region of the first byte of `span`, which must lie inside it.
  int index_of(Span span) const;

  enum class State : std::uint8_t { kOpen, kFromRecord, kSet };

  Span region_;
  Bytes bytes_;
  std::vector<State> states_;
  Bytes widths_;                 // For each byte, the width of the field it was last set as.
  std::map<int, Place> arrays_;  // Every Array met so far, by offset.

 private:
  void set_place(const Place& place, const Values& values);
  void note_array(const Place& array);
};

class Base : public Writer {
 public:
  explicit Base(Span region) : Writer(region) {}

  // Takes over what `defaults` writes, to be amended by the calls that follow.
  void start_from(const std::function<void(Base&)>& defaults);
  using Writer::start_from;
};

// One write of a compiled block.
struct Write {
  int offset;
  Bytes bytes;
  int bound = 0;  // Of a bounded copy; 0 for a store in place.
};

class Override : public Writer {
 public:
  explicit Override(const Base& base);

  // Takes over all that another block writes, to be amended by the calls that follow.
  void start_from(const std::function<void(Override&)>& block);
  using Writer::start_from;

  // Like `set`, but always one bounded copy for each place, even where values equal the base's.
  void copy(const Places& places, const Values& values, Line line = {});

  // A copy that fills only the first elements of each place, and is bounded by the whole of it.
  void copy_front(const Places& places, const Values& values, Line line = {});

  // Like `set`, but the store is made even where the base holds the value already.
  void store(const Places& places, const Values& values, Line line = {});

  // Takes back what `start_from` brought in for these places.
  void keep_base(const Places& places, Line line = {});

  // What a field or a record holds in the base image.
  Values base(const Place& place) const { return base_.current(place); }
  Snapshot base(Span record) const { return base_.current(record); }

  // The block as copies and stores, in image order.
  std::vector<Write> writes() const;

 private:
  struct Copy {
    Span span;
    int bound;
    std::optional<Line> line;  // None for an Array that the block happens to change throughout.
  };

  void add_copy(Span span, int bound, Line line);
  bool changed(Span span) const;
  std::vector<Copy> all_copies() const;

  const Base& base_;
  std::vector<Copy> copies_;
  std::vector<Span> forced_stores_;
};

}  // namespace pq::tuning

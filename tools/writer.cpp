#include "tools/writer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <sstream>

#include "tools/encoding.h"

namespace pq::tuning {
namespace {

// Runs `write`, adding the line that asked for it to any error.
template <typename Function>
void for_line(Line line, Function write) {
  try {
    write();
  } catch (const Error& error) {
    if (error.located) throw;
    throw Error(error, line);
  }
}

Span span_of(const Place& place) { return {place.offset, place.size()}; }

void check_length(int offset, const Values& values, std::size_t wanted) {
  if (values.size() == 1 || values.size() == wanted) return;
  throw Error(offset,
              std::to_string(values.size()) + " values given for " + std::to_string(wanted));
}

// A value as a tuning line would give it: an integer up to 2^64, one past the widest field, in
// full; any other number in the fewest digits that read back as the same value.
std::string exactly(double value) {
  std::ostringstream text;
  if (std::trunc(value) == value && std::abs(value) <= 0x1p64) {
    text << std::fixed << std::setprecision(0) << value;
    return text.str();
  }
  for (int digits = 1;; ++digits) {
    text.str("");
    text << std::setprecision(digits) << value;
    const bool last = digits == std::numeric_limits<double>::max_digits10;
    if (last || std::strtod(text.str().c_str(), nullptr) == value) return text.str();
  }
}

std::string name_of(Type type) {
  constexpr const char* kKinds[] = {"int", "uint", "float"};
  return kKinds[type.kind] + std::to_string(8 * type.width);
}

std::string does_not_fit(double value, Type type) {
  return exactly(value) + " does not fit " + name_of(type);
}

std::string name_of(const Place& array) {
  return name_of(array.type) + "[" + std::to_string(array.count) + "]";
}

}  // namespace

// A byte that no field has described is taken to belong to a 32-bit field, as nearly all do.
Writer::Writer(Span region)
    : region_(region), bytes_(region.size), states_(region.size), widths_(region.size, 4) {}

void Writer::set(const Places& places, const Values& values, Line line) {
  for_line(line, [&] {
    for (const Place& place : places) set_place(place, values);
  });
}

void Writer::table(const Selection& records, std::initializer_list<Row> rows) {
  for (const Row& row : rows) {
    for_line(row.line, [&] {
      check_length(records.at(0).place(row.fields.at(0)).offset, row.cells, records.size());
      std::size_t column = 0;
      for (const Span& record : records) {
        const double cell = row.cells[column++ % row.cells.size()];
        for (const Place& field : row.fields) set_place(record.place(field), cell);
      }
    });
  }
}

void Writer::start_from(const Selection& records, const Snapshot& source, Line line) {
  for_line(line, [&] {
    for (const Span& record : records) {
      if (source.record.size != record.size) {
        throw Error(record.offset, "a record of " + std::to_string(record.size) +
                                       " bytes started from one of " +
                                       std::to_string(source.record.size));
      }
      const int first = index_of(record);
      for (int i = 0; i < record.size; ++i) {
        if (states_[first + i] != State::kOpen) throw Error(record.offset + i, "written twice");
        states_[first + i] = State::kFromRecord;
        bytes_[first + i] = source.bytes[i];
      }
      // The copy has its arrays where the original has them.
      const Span from = source.record;
      for (auto at = arrays_.lower_bound(from.offset); at != arrays_.end(); ++at) {
        Place array = at->second;
        if (!from.contains(span_of(array))) break;
        array.offset += record.offset - from.offset;
        note_array(array);
      }
    }
  });
}

Values Writer::current(const Place& place) const {
  const int first = index_of(span_of(place));
  Values values;
  for (int i = 0; i < place.count; ++i) {
    values.push_back(decode(&bytes_[first + i * place.type.width], place.type));
  }
  return values;
}

Snapshot Writer::current(Span record) const {
  const auto first = bytes_.begin() + index_of(record);
  return {record, {first, first + record.size}};
}

void Writer::inherit(const std::function<void()>& write) {
  std::vector<State> before = states_;
  write();
  states_ = std::move(before);
}

int Writer::index_of(Span span) const {
  if (!region_.contains(span)) {
    throw Error(span.offset, "outside the region [" + std::to_string(region_.offset) + ", " +
                                 std::to_string(region_.end()) + ")");
  }
  return span.offset - region_.offset;
}

void Writer::set_place(const Place& place, const Values& values) {
  const int first = index_of(span_of(place));
  const int width = place.type.width;
  if (place.offset % width != 0) throw Error(place.offset, "misaligned");
  check_length(place.offset, values, place.count);
  if (place.array_size != 0) note_array({place.array_offset, place.type, place.array_size / width});

  for (int i = 0; i < place.count; ++i) {
    const double value = values[i % values.size()];
    if (value == _) continue;
    const int at = first + i * width, offset = place.offset + i * width;
    if (std::count(&states_[at], &states_[at] + width, State::kSet) != 0) {
      throw Error(offset, "written twice");
    }
    if (!encode(value, place.type, &bytes_[at])) {
      throw Error(offset, does_not_fit(value, place.type));
    }
    std::fill_n(&states_[at], width, State::kSet);
    std::fill_n(&widths_[at], width, width);
  }
}

void Writer::note_array(const Place& array) {
  index_of(span_of(array));
  const Place& known = arrays_.emplace(array.offset, array).first->second;
  if (known.type != array.type || known.count != array.count) {
    throw Error(array.offset,
                "declared as two different arrays, " + name_of(known) + " and " + name_of(array));
  }
}

void Base::start_from(const std::function<void(Base&)>& defaults) {
  inherit([&] { defaults(*this); });
}

Override::Override(const Base& base) : Writer(base), base_(base) {
  std::fill(states_.begin(), states_.end(), State::kOpen);
}

void Override::start_from(const std::function<void(Override&)>& block) {
  inherit([&] { block(*this); });
}

void Override::copy(const Places& places, const Values& values, Line line) {
  set(places, values, line);
  for (const Place& place : places) add_copy(span_of(place), place.size(), line);
}

void Override::copy_front(const Places& places, const Values& values, Line line) {
  for_line(line, [&] {
    for (const Place& place : places) {
      const Place front = place.element(0, static_cast<int>(values.size()));
      index_of(span_of(place));
      set(front, values, line);
      add_copy(span_of(front), place.size(), line);
    }
  });
}

void Override::store(const Places& places, const Values& values, Line line) {
  set(places, values, line);
  for (const Place& place : places) forced_stores_.push_back(span_of(place));
}

void Override::keep_base(const Places& places, Line line) {
  // Reading the base checks the place, so that too must name the line.
  for_line(line, [&] {
    for (const Place& place : places) {
      set(place, base(place));
      const Span kept = span_of(place);
      std::erase_if(copies_, [&](const Copy& copy) { return kept.contains(copy.span); });
      std::erase_if(forced_stores_, [&](Span store) { return kept.contains(store); });
    }
  });
}

// A copy replaces those that it covers, which `start_from` brought in.
void Override::add_copy(Span span, int bound, Line line) {
  std::erase_if(copies_, [&](const Copy& copy) { return span.contains(copy.span); });
  copies_.push_back({span, bound, line});
}

bool Override::changed(Span span) const { return current(span).bytes != base(span).bytes; }

// The copies that the block asked for, and one for every other Array that it changes throughout.
std::vector<Override::Copy> Override::all_copies() const {
  std::vector<Copy> copies = copies_;
  for (const auto& [offset, array] : arrays_) {
    const Span span = span_of(array);
    bool whole = std::none_of(copies_.begin(), copies_.end(),
                              [&](const Copy& copy) { return copy.span.overlaps(span); });
    for (int i = 0; whole && i < array.count; ++i) whole = changed(span_of(array[i]));
    if (whole) copies.push_back({span, span.size, std::nullopt});
  }
  return copies;
}

std::vector<Write> Override::writes() const {
  // Every field that differs from the base is stored, unless a copy brings it.
  enum Use : std::uint8_t { kUnused, kStored, kCopied };
  std::vector<Use> uses(region_.size, kUnused);
  const auto mark = [&](Span span, Use use) { std::fill_n(&uses[index_of(span)], span.size, use); };
  for (int i = 0; i < region_.size; ++i) {
    if (bytes_[i] == base_.bytes()[i]) continue;
    const int offset = region_.offset + i;
    mark({offset - offset % widths_[i], widths_[i]}, kStored);
  }
  for (Span store : forced_stores_) mark(store, kStored);

  std::vector<Write> writes;
  for (const auto& [span, bound, line] : all_copies()) {
    const Use* first = &uses[index_of(span)];
    if (std::count(first, first + span.size, kCopied) != 0) {
      throw Error(span.offset, "two copies overlap", line ? &*line : nullptr);
    }
    mark(span, kCopied);
    writes.push_back({span.offset, current(span).bytes, bound});
  }
  for (int i = 0; i < region_.size; ++i) {
    if (uses[i] != kStored) continue;
    if (i == 0 || uses[i - 1] != kStored) writes.push_back({region_.offset + i, {}});
    writes.back().bytes.push_back(bytes_[i]);
  }
  std::sort(writes.begin(), writes.end(),
            [](const Write& a, const Write& b) { return a.offset < b.offset; });
  return writes;
}

}  // namespace pq::tuning

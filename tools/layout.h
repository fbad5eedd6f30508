// The words in which tuning/ says where its fields lie. Offsets are in bytes: from the start of the
// image or, for the fields of a record, from the start of the record.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace pq::tuning {

// The line of tuning/ that made a call, for error messages.
struct Line {
  constexpr Line(const char* path = __builtin_FILE(), int line = __builtin_LINE())
      : file(path), number(line) {}

  const char* file;
  int number;
};

// As FILE:LINE.
inline std::string where(Line line) {
  std::string text = line.file;
  text += ':';
  return text += std::to_string(line.number);
}

// `fault`, followed by the line to mend.
inline std::string with_line(const std::string& fault, Line line) {
  return fault + " (" + where(line) + ")";
}

// A fault in the tuning data. The compiler adds the module and the block, and stops the build.
struct Error : std::runtime_error {
  Error(int offset, const std::string& fault)
      : std::runtime_error("offset " + std::to_string(offset) + ": " + fault) {}

  // The fault, followed by the line to mend.
  Error(const Error& fault, Line line)
      : std::runtime_error(with_line(fault.what(), line)), located(true) {}

  // With `line` where the caller knows it.
  Error(int offset, const std::string& fault, const Line* line)
      : Error(line != nullptr ? Error(Error(offset, fault), *line) : Error(offset, fault)) {}

  bool located = false;
};

// An argument of operator[], which takes no second one, and the line that gave it.
template <typename T>
struct Located {
  template <typename From>
  requires std::is_convertible_v<const From&, T>
  constexpr Located(const From& from, Line from_line = {}) : value(from), line(from_line) {}

  T value;
  Line line;
};

struct Type {
  enum Kind { kSigned, kUnsigned, kFloat } kind;
  int width;

  constexpr bool operator==(const Type&) const = default;
};

template <typename T>
inline constexpr Type kTypeOf{std::is_floating_point_v<T> ? Type::kFloat
                              : std::is_signed_v<T>       ? Type::kSigned
                                                          : Type::kUnsigned,
                              sizeof(T)};

// Adjacent elements of one type. Layouts declare them as a Field, a Run or an Array.
struct Place {
  int offset;
  Type type;
  int count;
  // The Array that the elements belong to; a size of 0 if there is none.
  int array_offset = 0;
  int array_size = 0;

  constexpr int size() const { return count * type.width; }

  constexpr Place slice(int first, int length, Line line = {}) const {
    return element(first, length, &line);
  }
  constexpr Place operator[](Located<int> at) const { return element(at.value, 1, &at.line); }

  constexpr Place element(int first, int length, const Line* line = nullptr) const {
    const int at = offset + first * type.width;
    if (first < 0 || length < 1 || first + length > count) {
      throw Error(at, "no such element", line);
    }
    return {at, type, length, array_offset, array_size};
  }
};

template <typename T>
struct Field : Place {
  constexpr explicit Field(int at) : Place{at, kTypeOf<T>, 1} {}
};

// Adjacent fields. A block stores those that it changes in place.
template <typename T, int Count>
struct Run : Place {
  constexpr explicit Run(int at) : Place{at, kTypeOf<T>, Count} {}
};

// A block that changes every element of an Array replaces it with one bounded copy; one that
// changes only some stores those in place.
template <typename T, int Count>
struct Array : Place {
  constexpr explicit Array(int at) : Place{at, kTypeOf<T>, Count, at, Count * kTypeOf<T>.width} {}
};

// int32 fields that are known only by their offset.
constexpr Place word(int at) { return Field<int32_t>{at}; }
constexpr Place words(int at, int count) { return {at, kTypeOf<int32_t>, count}; }

// Several places that receive the same values.
struct Places : std::vector<Place> {
  Places() = default;
  Places(const Place& place) : vector{place} {}
  Places(std::initializer_list<Places> lists);
};

struct Records;

// A range of bytes: a module's region, or a record. Indexing it with something whose offset counts
// from the record's start gives that thing's place in the image.
struct Span {
  int offset;
  int size;

  constexpr int end() const { return offset + size; }
  constexpr bool contains(Span other) const {
    return offset <= other.offset && other.end() <= end();
  }
  constexpr bool overlaps(Span other) const { return offset < other.end() && other.offset < end(); }

  constexpr Span operator[](Located<Span> part) const { return place(part.value, &part.line); }
  constexpr Place operator[](Located<Place> field) const { return place(field.value, &field.line); }

  constexpr Span place(Span part, const Line* line = nullptr) const {
    const Span placed{offset + part.offset, part.size};
    if (!contains(placed)) throw Error(placed.offset, "outside its record", line);
    return placed;
  }
  constexpr Place place(Place field, const Line* line = nullptr) const {
    field.offset = place(Span{field.offset, field.size()}, line).offset;
    field.array_offset += offset;
    return field;
  }
  constexpr Records operator[](const Records& table) const;
};

// The bytes from `first` up to, but not including, `end`.
constexpr Span between(int first, int end) { return {first, end - first}; }

// Some records, to be written alike or as the columns of a table.
struct Selection : std::vector<Span> {
  Selection() = default;
  Selection(Span record) : vector{record} {}

  Places operator[](const Places& fields) const;     // These fields of every record.
  Selection operator[](const Records& table) const;  // Every record of a table in every record.
};

// A table of records of one size.
struct Records {
  int first;
  int stride;
  int count;

  constexpr Span span() const { return {first, stride * count}; }

  constexpr Span operator[](Located<int> record) const { return at(record.value, &record.line); }
  constexpr Span at(int record, const Line* line = nullptr) const {
    if (record < 0 || record >= count) throw Error(first + record * stride, "no such record", line);
    return {first + record * stride, stride};
  }

  Selection all(Line line = {}) const { return range(0, count - 1, line); }
  Selection range(int from, int to, Line line = {}) const;  // Both ends included.
  Selection pick(std::initializer_list<int> records, Line line = {}) const;
};

constexpr Records Span::operator[](const Records& table) const {
  return {place(table.span()).offset, table.stride, table.count};
}

}  // namespace pq::tuning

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

// A fault in the tuning data. The compiler adds the module and the block, and stops the build.
struct Error : std::runtime_error {
  Error(int offset, const std::string& fault)
      : std::runtime_error("offset " + std::to_string(offset) + ": " + fault) {}
};

struct Type {
  enum Kind { kSigned, kUnsigned, kFloat } kind;
  int width;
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

  constexpr Place slice(int first, int length) const {
    const int at = offset + first * type.width;
    if (first < 0 || length < 1 || first + length > count) throw Error(at, "no such element");
    return {at, type, length, array_offset, array_size};
  }

  constexpr Place operator[](int element) const { return slice(element, 1); }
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

  constexpr Span operator[](Span part) const {
    const Span placed{offset + part.offset, part.size};
    if (!contains(placed)) throw Error(placed.offset, "outside its record");
    return placed;
  }
  constexpr Place operator[](Place field) const {
    field.offset = (*this)[Span{field.offset, field.size()}].offset;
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

  constexpr Span operator[](int record) const {
    if (record < 0 || record >= count) throw Error(first + record * stride, "no such record");
    return {first + record * stride, stride};
  }

  Selection all() const { return range(0, count - 1); }
  Selection range(int from, int to) const;  // Both ends included.
  Selection pick(std::initializer_list<int> records) const;
};

constexpr Records Span::operator[](const Records& table) const {
  return {(*this)[table.span()].offset, table.stride, table.count};
}

}  // namespace pq::tuning

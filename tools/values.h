// Lists of numbers as tuning/ writes them: {135, 135, repeat(145, 13), _, 0.5}. A double holds
// every value of every field type exactly; the field that a value goes into decides how it is
// stored.
#pragma once

#include <initializer_list>
#include <limits>
#include <type_traits>
#include <vector>

namespace pq::tuning {

// In a list: leave this element as it is.
inline constexpr double _ = std::numeric_limits<double>::lowest();

template <typename T>
concept Number = std::is_arithmetic_v<T>;

// One entry of a written list.
struct Entry {
  template <Number T>
  constexpr Entry(T number, int count = 1) : value(static_cast<double>(number)), times(count) {}

  double value;
  int times;
};

constexpr Entry repeat(double value, int times) { return {value, times}; }

struct Values : std::vector<double> {
  Values() = default;
  Values(std::initializer_list<Entry> entries);
  Values(Entry entry) : Values{entry} {}
  template <Number T>
  Values(T number) : Values{Entry(number)} {}
};

// The lists one after another.
Values join(std::initializer_list<Values> lists);

// The list `times` times over.
Values tile(const Values& values, int times);

}  // namespace pq::tuning

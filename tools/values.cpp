#include "tools/values.h"

namespace pq::tuning {

Values::Values(std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries) insert(end(), entry.times, entry.value);
}

Values join(std::initializer_list<Values> lists) {
  Values all;
  for (const Values& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

Values tile(const Values& values, int times) {
  Values all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), values.begin(), values.end());
  return all;
}

}  // namespace pq::tuning

/*
 * Expands selections of records and fields into flat lists of places or spans, which keep the
 * order of records first and fields within each.
 */
#include "tools/layout.h"

namespace pq::tuning {

Places::Places(std::initializer_list<Places> lists) {
  for (const Places& list : lists) insert(end(), list.begin(), list.end());
}

Places Selection::operator[](const Places& fields) const {
  Places places;
  for (const Span& record : *this) {
    // Two records and three fields give six places, the first three of them in the first record.
    for (const Place& field : fields) places.push_back(record.place(field));
  }
  return places;
}

Selection Selection::operator[](const Records& table) const {
  Selection inner;
  for (const Span& record : *this) {
    for (int i = 0; i < table.count; ++i) inner.push_back(record[table].at(i));
  }
  return inner;
}

Selection Records::range(int from, int to, Line line) const {
  // Reversed bounds are an error rather than an empty selection; `at` may already throw if `from`
  // is no record.
  if (to < from) throw Error(at(from, &line).offset, "an empty range of records", &line);
  Selection selection;
  for (int record = from; record <= to; ++record) selection.push_back(at(record, &line));
  return selection;
}

Selection Records::pick(std::initializer_list<int> records, Line line) const {
  Selection selection;
  for (int record : records) selection.push_back(at(record, &line));
  return selection;
}

}  // namespace pq::tuning

/*
 * Converts between a double and the bytes of a typed field. `encode` has the value checked and
 * turned into a bit pattern, then stores that lowest byte first; `decode` gathers the bytes with
 * read_bits and interprets them by type.
 */
#include "tools/encoding.h"

#include <bit>
#include <limits>
#include <optional>

namespace pq::tuning {
namespace {

// How many values an integer type has.
double value_count(Type type) { return 2.0 * static_cast<double>(1ULL << (8 * type.width - 1)); }

template <typename Float, typename Bits>
std::optional<std::uint64_t> float_bits(double value) {
  constexpr double kLargest = std::numeric_limits<Float>::max();
  // Written as a negated range test so that NaN fails it as well as the infinities. It must come
  // before the cast, which is undefined for values out of range.
  if (!(value >= -kLargest && value <= kLargest)) return std::nullopt;
  const auto narrowed = static_cast<Float>(value);
  // Rounding is accepted, but not a loss of the whole value: 1e-60 would become 0 as a float.
  if (narrowed == 0 && value != 0) return std::nullopt;
  return std::bit_cast<Bits>(narrowed);
}

std::optional<std::uint64_t> integer_bits(double value, Type type) {
  const double lowest = type.kind == Type::kSigned ? -value_count(type) / 2 : 0;
  // A signed type of one byte admits -128 up to, but not including, 128. Fractions are caught
  // below.
  if (!(value >= lowest && value < lowest + value_count(type))) return std::nullopt;
  const auto whole = static_cast<std::int64_t>(value);
  if (static_cast<double>(whole) != value) return std::nullopt;
  return static_cast<std::uint64_t>(whole);
}

}  // namespace

bool encode(double value, Type type, std::uint8_t* bytes) {
  const auto bits = type.kind != Type::kFloat ? integer_bits(value, type)
                    : type.width == 4         ? float_bits<float, std::uint32_t>(value)
                                              : float_bits<double, std::uint64_t>(value);
  if (!bits) return false;
  for (int i = 0; i < type.width; ++i) bytes[i] = static_cast<std::uint8_t>(*bits >> (8 * i));
  return true;
}

double decode(const std::uint8_t* bytes, Type type) {
  const std::uint64_t bits = read_bits(bytes, type.width);
  if (type.kind == Type::kFloat) {
    return type.width == 4 ? std::bit_cast<float>(static_cast<std::uint32_t>(bits))
                           : std::bit_cast<double>(bits);
  }
  const bool negative = type.kind == Type::kSigned && (bytes[type.width - 1] & 0x80) != 0;
  // Two signed bytes of 0xFF read as 65'535, less 65'536 gives -1.
  return static_cast<double>(bits) - (negative ? value_count(type) : 0);
}

std::uint64_t read_bits(const std::uint8_t* bytes, int width) {
  std::uint64_t bits = 0;
  for (int i = 0; i < width; ++i) bits |= std::uint64_t{bytes[i]} << (8 * i);
  return bits;
}

}  // namespace pq::tuning

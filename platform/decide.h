// The override rule: the first node to decide a module on a walk, which is the deepest, owns the
// whole of it. A node decides a module by writing a block of tuning into it or by claiming it.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "pq_setting.h"

namespace pq {

// One module's overrides. The tuning compiler makes these from tuning/.
template <int Module>
struct Block {
  static constexpr std::array kModules{Module};

  void (*write)(chromatix_params* params);

  void apply(chromatix_params* params, ModuleFlags& flags) const {
    if (!std::exchange(flags[Module], true)) write(params);
  }
};

template <int... Modules>
struct Claim {
  static constexpr std::array kModules{Modules...};

  void apply(chromatix_params*, ModuleFlags& flags) const { ((flags[Modules] = true), ...); }
};

// Decides modules without writing them, which keeps every ancestor's overrides out.
template <int... Modules>
inline constexpr Claim<Modules...> claim{};

// Claims the modules First to Last.
template <int First, int Last>
inline constexpr auto claim_range = []<int... I>(std::integer_sequence<int, I...>) {
  return Claim<First + I...>{};
}
(std::make_integer_sequence<int, Last - First + 1>{});

// The order in which every node lists its decisions. Numbers that are missing are never used.
inline constexpr std::array kModuleOrder{0,  1,  3,  4,  5,  6,  13, 14, 15, 16, 17, 19, 20, 21, 22,
                                         23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                                         38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 50, 51, 52, 53,
                                         67, 54, 55, 66, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65};

// The first module that these decisions take out of the order of kModuleOrder, decide twice or
// that kModuleOrder does not hold at all, negative ones too; or none.
template <typename... Decisions>
consteval std::optional<int> misplaced_module() {
  auto next = kModuleOrder.begin();
  std::optional<int> misplaced;
  const auto comes_later = [&](int module) {
    next = std::find(next, kModuleOrder.end(), module);
    if (next == kModuleOrder.end()) {
      misplaced = module;
      return false;
    }
    ++next;
    return true;
  };
  (std::all_of(Decisions::kModules.begin(), Decisions::kModules.end(), comes_later) && ...);
  return misplaced;
}

template <int Module>
inline constexpr bool kNever = false;

// Refused for a module out of place, which the compiler names as the argument of this template.
template <int Module>
struct DecidedOutOfOrder {
  static_assert(kNever<Module>,
                "a node decides each module at most once, in the order of kModuleOrder");
};

// The body of a node's `impl_diff`.
template <typename... Decisions>
void decide(chromatix_params* params, ModuleFlags& flags, Decisions... decisions) {
  constexpr std::optional<int> misplaced = misplaced_module<Decisions...>();
  if constexpr (misplaced.has_value()) static_assert(sizeof(DecidedOutOfOrder<*misplaced>));
  (decisions.apply(params, flags), ...);
}

}  // namespace pq

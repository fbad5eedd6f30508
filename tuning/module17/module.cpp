#include "tuning/module17/blocks.h"

namespace pq::tuning::module17 {
namespace {

const Enter kEntry{Module{.number = 17,
                          .region = kRegion,
                          .base = base,
                          .blocks = {{"kSmoothFlower", smooth_flower},
                                     {"kVividFlower", vivid_flower},
                                     {"kSmoothGreenPlant", smooth_green_plant},
                                     {"kVividGreenPlant", vivid_green_plant},
                                     {"kSmoothOthers", smooth_others},
                                     {"kVividOthers", vivid_others},
                                     {"kBlueSky", blue_sky},
                                     {"kSmoothBlueSky", smooth_blue_sky},
                                     {"kVividBlueSky", vivid_blue_sky},
                                     {"kFood", food},
                                     {"kSmoothFood", smooth_food},
                                     {"kVividFood", vivid_food},
                                     {"kNight", night},
                                     {"kSmoothNight", smooth_night},
                                     {"kVividNight", vivid_night},
                                     {"kSunset", sunset},
                                     {"kStyledSunset", styled_sunset},
                                     {"kSuperNight", super_night},
                                     {"kSmoothSuperNight", smooth_super_night},
                                     {"kVividSuperNight", vivid_super_night},
                                     {"kPet", pet},
                                     {"kPortrait", portrait},
                                     {"kSmoothPortrait", smooth_portrait},
                                     {"kVividPortrait", vivid_portrait}}}};

}  // namespace
}  // namespace pq::tuning::module17

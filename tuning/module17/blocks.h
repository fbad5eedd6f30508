// The base and the blocks of module 17, by file. "Styled" stands for both smooth and vivid.
#pragma once

#include "tuning/module17/layout.h"

namespace pq::tuning::module17 {

void base(Base& b);

// plants.cpp
void smooth_flower(Override& o);
void vivid_flower(Override& o);
void smooth_green_plant(Override& o);
void vivid_green_plant(Override& o);

// others.cpp
void smooth_others(Override& o);
void vivid_others(Override& o);

// blue_sky.cpp
void blue_sky(Override& o);
void smooth_blue_sky(Override& o);
void vivid_blue_sky(Override& o);

// food.cpp
void food(Override& o);
void smooth_food(Override& o);
void vivid_food(Override& o);

// night.cpp
void night(Override& o);
void smooth_night(Override& o);
void vivid_night(Override& o);
void sunset(Override& o);
void styled_sunset(Override& o);
void super_night(Override& o);
void smooth_super_night(Override& o);
void vivid_super_night(Override& o);

// pet.cpp
void pet(Override& o);

// portrait.cpp
void portrait(Override& o);
void smooth_portrait(Override& o);
void vivid_portrait(Override& o);

}  // namespace pq::tuning::module17

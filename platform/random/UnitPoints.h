#pragma once
// Uniform random points inside the unit sphere and the unit circle, drawn from
// an injectable source (GlobalRandom::Get() by default). Each point takes a
// fixed number of draws (three for the sphere, two for the circle; no
// rejection loop), so a seeded run repeats and a fake source cannot make it
// spin. The vectors are the engine's plain value types (header-only).

#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/random/Random.h"

namespace platform::random {

// Length at most 1, uniform by volume.
engine::Vector3 InsideUnitSphere(IRandomSource& source = GlobalRandom::Get());
// Length at most 1, uniform by area.
engine::Vector2 InsideUnitCircle(IRandomSource& source = GlobalRandom::Get());

}  // namespace platform::random

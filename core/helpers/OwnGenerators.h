#pragma once
// The helper classes that keep a generator of their own (the list shuffle,
// the enum draw, the vector draws) are seeded here when a run is seeded, so
// a seed repeats them too.
#include <cstdint>

namespace Helpers {

void SeedOwnGenerators(std::uint32_t seed);

}  // namespace Helpers

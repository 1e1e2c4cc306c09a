/*
 * Gives separate generators the same seed, so draws by the list shuffle do not shift the enum
 * draw's sequence.
 */
#include "core/helpers/OwnGenerators.h"

#include "core/helpers/RandomHelpers.h"
#include "core/helpers/VectorExtensions.h"

namespace Helpers {

void SeedOwnGenerators(std::uint32_t seed) {
    ::Scripts::Extensions::ListExtensions::random().Seed(seed);
    ::LegacyMirlo::Scripts::Extensions::EnumExtensions::random().Seed(seed);
    VectorExtensions::random().Seed(seed);
}

}  // namespace Helpers

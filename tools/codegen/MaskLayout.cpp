// The word masks' layout: how many 64-bit words the component count needs
// (61 positions a word) and which bit each word gets for a position.
#include <algorithm>
#include <cmath>

#include "tools/codegen/Generator.h"

namespace ZEMTFramework::Core::Generator {

// Turns a component count into a number of words, and a position into one bit number per word. The
// word count is the quotient by 61 rounded up, and at least one even for no components: 61 gives
// 1, 62 gives 2. CalculateIndexesForMask walks the words for a position, and WrittenMaskValues
// adjusts its result into the shifts that the mask writer prints.
int CodeGenerator::ComponentsCount(int componentCount) {
    const double quotient = componentCount == 0 ? 1.0 / 61.0 : static_cast<double>(componentCount) / 61.0;
    return static_cast<int>(std::ceil(quotient));
}

std::vector<int> CodeGenerator::CalculateIndexesForMask(int index, int fieldCounts) {
    std::vector<int> r(static_cast<std::size_t>(std::max(fieldCounts, 0)) + 1, 0);
    int rest = index;
    for (int k = 0; k < fieldCounts; ++k) {
        // Each full word passed gets 63 and takes 61 off the rest. Position 65 over two words
        // gives 63, then a rest of 4 and so bit 6.
        if (rest + 2 >= 64) {
            r[static_cast<std::size_t>(k)] = 63;
            rest -= 61;
        } else if (rest >= 0) {
            r[static_cast<std::size_t>(k)] = rest + 2;
            // The rest is at most 61 here, so taking off 100 makes it negative and every later
            // word gets 0.
            rest -= 100;
        } else {
            r[static_cast<std::size_t>(k)] = 0;
        }
    }
    return r;
}

std::vector<int> CodeGenerator::WrittenMaskValues(int index, int fieldCounts) {
    const auto entries = CalculateIndexesForMask(index, fieldCounts);
    std::vector<int> r(static_cast<std::size_t>(std::max(fieldCounts, 0)));
    if (fieldCounts <= 0) return r;
    const int last = entries[static_cast<std::size_t>(fieldCounts - 1)];
    // When the position's bit falls in the last word, the words before it are written as 0 instead
    // of 63: position 65 over two words turns from {63, 6} into {0, 6}. Otherwise the entries stay
    // as calculated.
    for (int k = 0; k < fieldCounts; ++k)
        r[static_cast<std::size_t>(k)] = (k < fieldCounts - 1 && last >= 2) ? 0 : entries[static_cast<std::size_t>(k)];
    return r;
}

}  // namespace ZEMTFramework::Core::Generator

#pragma once
// Small array routines shared by the framework's own collections, and the
// capacity tables of the int-keyed hash collections.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "core/base/Exceptions.h"

namespace ZEMTFramework::Core {

// An equality comparer. An empty one stands for the element type's own
// equality (see DefaultEquals), which keeps the common case free of an
// indirect call.
template <typename T>
using EqualityComparer = std::function<bool(const T&, const T&)>;

// The default equality of T: its own operator== where it has one, otherwise
// a byte comparison for records whose bytes are all value bits.
template <typename T>
inline bool DefaultEquals(const T& a, const T& b) {
    if constexpr (std::equality_comparable<T>) {
        return a == b;
    } else {
        static_assert(std::has_unique_object_representations_v<T>,
                      "element type needs operator== (e.g. a defaulted one)");
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
}

class ArrayHelpers {
public:
    // Replaces `array` with one of `newSize` elements, the whole old array
    // copied to its front and default values behind. Shrinking is refused and
    // leaves the array as it was.
    template <typename T>
    static void Grow(std::vector<T>& array, int newSize) {
        if (newSize < static_cast<int>(array.size())) throw ArgumentException("Destination array was not long enough.");
        std::vector<T> grown(static_cast<std::size_t>(newSize));
        for (std::size_t i = 0; i < array.size(); ++i) grown[i] = array[i];
        array.swap(grown);
    }

    // First index below `calculatedLenght` whose element equals `value` by
    // `comparer` (stored element first); -1 when none.
    template <typename T>
    static int IndexOf(const T* array, const T& value, const EqualityComparer<T>& comparer, int calculatedLenght) {
        if (comparer) {
            for (int i = 0; i < calculatedLenght; ++i)
                if (comparer(array[i], value)) return i;
        } else {
            for (int i = 0; i < calculatedLenght; ++i)
                if (DefaultEquals(array[i], value)) return i;
        }
        return -1;
    }
    template <typename T>
    static int IndexOf(const std::vector<T>& array, const T& value, const EqualityComparer<T>& comparer,
                       int calculatedLenght) {
        return IndexOf(array.data(), value, comparer, calculatedLenght);
    }

    // First index of `value` in the whole array; -1 when absent.
    static int IndexOfUnsafeInt(const int* array, int length, int value) {
        for (const int* p = array; p != array + length; ++p)
            if (*p == value) return static_cast<int>(p - array);
        return -1;
    }
    static int IndexOfUnsafeInt(const std::vector<int>& array, int value) {
        return IndexOfUnsafeInt(array.data(), static_cast<int>(array.size()), value);
    }
    static int IndexOfUnsafeUShort(const std::uint16_t* array, int length, std::uint16_t value) {
        for (const std::uint16_t* p = array; p != array + length; ++p)
            if (*p == value) return static_cast<int>(p - array);
        return -1;
    }
    static int IndexOfUnsafeUShort(const std::vector<std::uint16_t>& array, std::uint16_t value) {
        return IndexOfUnsafeUShort(array.data(), static_cast<int>(array.size()), value);
    }
};

// Capacities of the int-keyed hash collections. Every one is 2^k - 1, so the
// collections use it directly as the bit mask of their bucket index.
class HashHelpers {
public:
    static constexpr std::array<int, 22> capacitySizes = {
        3,       15,      63,      255,     1023,     4095,     16383,    65535,     131071,    262143,    524287,
        1048575, 2097151, 4194303, 8388607, 16777215, 33554431, 67108863, 134217727, 268435455, 536870911, 1073741823};
    static constexpr std::array<int, 27> smallCapacitySizes = {
        3,       7,       15,       31,       63,       127,       255,       511,       1023,
        2047,    4095,    16383,    65535,    131071,   262143,    524287,    1048575,   2097151,
        4194303, 8388607, 16777215, 33554431, 67108863, 134217727, 268435455, 536870911, 1073741823};

    static int GetCapacity(int min) { return Pick(capacitySizes, min); }
    static int GetCapacitySmall(int min) { return Pick(smallCapacitySizes, min); }
    static int ExpandCapacity(int oldSize) { return Expand(oldSize, &GetCapacity); }
    static int ExpandCapacitySmall(int oldSize) { return Expand(oldSize, &GetCapacitySmall); }

private:
    template <std::size_t N>
    static int Pick(const std::array<int, N>& table, int min) {
        for (int size : table)
            if (size >= min) return size;
        throw ZEMTException("Capacity is too big");
    }
    static int Expand(int oldSize, int (*lookup)(int)) {
        // Doubled in 64 bits so sizes past the int range still reach the
        // "too big" answer instead of wrapping.
        const long long newSize = 2LL * oldSize;
        if (oldSize <= 2146435068 && newSize >= 2146435070) return 2146435069;
        if (newSize > 1073741823) throw ZEMTException("Capacity is too big");
        return lookup(static_cast<int>(newSize));
    }
};

}  // namespace ZEMTFramework::Core

#pragma once
// The list of an enumeration's values, which C++ cannot enumerate by itself.
// An enumeration that is drawn at random declares its values once:
//
//   template <> struct Helpers::EnumValues<BodyType> {
//       static constexpr std::array Values{BodyType::None, BodyType::Slim, BodyType::Big};
//   };
//
// SortedEnumValues gives them in the platform's order: by the values'
// unsigned magnitude.
#include <algorithm>
#include <type_traits>
#include <vector>

namespace Helpers {

template <typename T>
struct EnumValues;

template <typename T>
concept EnumWithValues = std::is_enum_v<T> && requires {
    EnumValues<T>::Values;
};

template <EnumWithValues T>
const std::vector<T>& SortedEnumValues() {
    static const std::vector<T> sorted = [] {
        std::vector<T> v(std::begin(EnumValues<T>::Values), std::end(EnumValues<T>::Values));
        using U = std::make_unsigned_t<std::underlying_type_t<T>>;
        std::stable_sort(v.begin(), v.end(), [](T a, T b) { return static_cast<U>(a) < static_cast<U>(b); });
        return v;
    }();
    return sorted;
}

}  // namespace Helpers

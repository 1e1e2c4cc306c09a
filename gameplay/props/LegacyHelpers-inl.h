/*
 * Picks a random enumeration value by drawing an index into the list that EnumValues gives.
 */
#pragma once
#include "core/base/Random.h"
#include "gameplay/props/LegacyHelpers.h"

namespace LegacyMirlo {

template <typename T>
T EnumExtensions::GetRandom() {
    const std::vector<T> values = EnumValues<T>::All();
    return values[std::size_t(ZEMTFramework::Core::Random::Range(0, int(values.size())))];
}

}  // namespace LegacyMirlo

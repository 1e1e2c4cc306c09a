#pragma once
// Records of a component mask and of a component filter. Only the type
// hashes travel; dense indices are derived again from the registry.
#include <array>
#include <tuple>

#include "core/ecs/Filter.h"
#include "core/types/ZEMTMask.h"
#include "serialization/wire/MessagePackFormatters.h"

namespace ZEMTFramework::Core {

struct ZEMTMaskResolver {
    int TypeHashCode = 0;

    ZEMTMaskResolver In(ZEMTMask& data) {
        TypeHashCode = data.TypeHashCode;
        return *this;
    }
    ZEMTMaskResolver In(int& data) {
        TypeHashCode = data;
        return *this;
    }
    void Out(int& data) { data = TypeHashCode; }
    // The registered mask of the hash, index included; an unknown hash is
    // logged and leaves the mask as it was.
    void Out(ZEMTMask& data);

    static constexpr auto MessagePackFields() { return std::tuple{&ZEMTMaskResolver::TypeHashCode}; }
};

// The seventh mask of a filter is not carried.
struct FilterMaskResolver {
    int Length = 0;
    ZEMTMaskResolver Mask1, Mask2, Mask3, Mask4, Mask5, Mask6;

    FilterMaskResolver In(Filter& data) {
        Length = data.Lenght;
        int i = 0;
        for (ZEMTMaskResolver* mask : Carried()) mask->TypeHashCode = data[i++];
        return *this;
    }
    void Out(Filter& data) {
        data.Lenght = Length;
        int i = 0;
        for (const ZEMTMaskResolver* mask : Carried()) data.Set(i++, mask->TypeHashCode);
    }

    // The filter's masks in order, from its first.
    std::array<ZEMTMaskResolver*, 6> Carried() { return {&Mask1, &Mask2, &Mask3, &Mask4, &Mask5, &Mask6}; }

    static constexpr auto MessagePackFields() {
        return std::tuple{&FilterMaskResolver::Length, &FilterMaskResolver::Mask1, &FilterMaskResolver::Mask2,
                          &FilterMaskResolver::Mask3,  &FilterMaskResolver::Mask4, &FilterMaskResolver::Mask5,
                          &FilterMaskResolver::Mask6};
    }
};

}  // namespace ZEMTFramework::Core

#pragma once
// Records of a component mask and of a component filter. Only the type
// hashes travel; dense indices are derived again from the registry.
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
        Mask1.TypeHashCode = data.Mask01;
        Mask2.TypeHashCode = data.Mask02;
        Mask3.TypeHashCode = data.Mask03;
        Mask4.TypeHashCode = data.Mask04;
        Mask5.TypeHashCode = data.Mask05;
        Mask6.TypeHashCode = data.Mask06;
        return *this;
    }
    void Out(Filter& data) {
        data.Lenght = Length;
        data.Mask01 = Mask1.TypeHashCode;
        data.Mask02 = Mask2.TypeHashCode;
        data.Mask03 = Mask3.TypeHashCode;
        data.Mask04 = Mask4.TypeHashCode;
        data.Mask05 = Mask5.TypeHashCode;
        data.Mask06 = Mask6.TypeHashCode;
    }

    static constexpr auto MessagePackFields() {
        return std::tuple{&FilterMaskResolver::Length, &FilterMaskResolver::Mask1, &FilterMaskResolver::Mask2,
                          &FilterMaskResolver::Mask3,  &FilterMaskResolver::Mask4, &FilterMaskResolver::Mask5,
                          &FilterMaskResolver::Mask6};
    }
};

}  // namespace ZEMTFramework::Core

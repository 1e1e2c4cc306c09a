#pragma once
// A field record for one int, used where a member travels through a record
// of its own.
#include <tuple>

#include "serialization/wire/IResolver.h"
#include "serialization/wire/MessagePackFormatters.h"

namespace ZEMTFramework::Core {

struct CheckResolver {
    int Data = 0;

    CheckResolver In(int& data) {
        Data = data;
        return *this;
    }
    void Out(int& data) { data = Data; }

    static constexpr auto MessagePackFields() { return std::tuple{&CheckResolver::Data}; }
};

}  // namespace ZEMTFramework::Core

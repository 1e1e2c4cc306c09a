#pragma once
// A component with one value and its copy record, for the thread-safe copy
// tests.
#include "core/types/BaseComponent.h"

namespace TestSupport {

struct Health : ZEMTFramework::Core::BaseComponent {
    int Value = 0;
};

struct HealthRecord {
    int Value = 0;
    HealthRecord In(Health& h) {
        Value = h.Value;
        return *this;
    }
    void Out(Health& h) const { h.Value = Value; }
};

}  // namespace TestSupport

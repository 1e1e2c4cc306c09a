#pragma once
// The plain counters a counters holder creates for an id it does not have:
// a value and an id, no bounds and no events.
#include <cstdint>

#include "core/counters/ICounter.h"

namespace ZEMTFramework::Core {

class DefaultFloatCounter : public ICounter<float> {
public:
    DefaultFloatCounter() = default;
    explicit DefaultFloatCounter(int id) : id(id) {}
    DefaultFloatCounter(float value, int id) : value(value), id(id) {}

    float Value() const override { return value; }
    int Id() const override { return id; }
    void SetValue(float v) override { value = v; }
    void ChangeValue(float delta) override { value += delta; }

private:
    float value = 0.f;
    int id = 0;
};

class DefaultIntCounter : public ICounter<int> {
public:
    DefaultIntCounter() = default;
    explicit DefaultIntCounter(int id) : id(id) {}
    DefaultIntCounter(int value, int id) : value(value), id(id) {}

    int Value() const override { return value; }
    int Id() const override { return id; }
    void SetValue(int v) override { value = v; }
    // Wraps on overflow, as 32-bit two's-complement addition does.
    void ChangeValue(int delta) override {
        value = static_cast<int>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(delta));
    }

private:
    int value = 0;
    int id = 0;
};

}  // namespace ZEMTFramework::Core

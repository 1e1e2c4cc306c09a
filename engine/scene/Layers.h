#pragma once
// Named layers of scene objects (0 to 31). Layer 0 is "Default"; content or
// code names the others.
#include <array>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int Count = 32;
    // The layer with that name, or -1.
    static int NameToLayer(std::string_view name) {
        for (int i = 0; i < Count; ++i)
            if (!Names()[i].empty() && Names()[i] == name) return i;
        return -1;
    }
    static const std::string& LayerToName(int layer) {
        static const std::string none;
        return layer >= 0 && layer < Count ? Names()[layer] : none;
    }
    // Names a layer; false for a layer outside 0..31.
    static bool SetName(int layer, std::string name) {
        if (layer < 0 || layer >= Count) return false;
        Names()[layer] = std::move(name);
        return true;
    }
    static void Reset() {
        Names() = {};
        Names()[0] = "Default";
    }

private:
    static std::array<std::string, Count>& Names() {
        static std::array<std::string, Count> names = [] {
            std::array<std::string, Count> n{};
            n[0] = "Default";
            return n;
        }();
        return names;
    }
};

// A set of layers as bits.
struct LayerMask {
    int value = 0;
    bool Contains(int layer) const { return layer >= 0 && layer < Layers::Count && (value >> layer) & 1; }
};

}  // namespace engine

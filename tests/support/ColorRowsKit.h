#pragma once
// The colour mini-games' pieces as the tests lay them out: a row template of
// colour tiles, a bare finish and a palette of distinct colours.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Prefab.h"
#include "gameplay/modes/ColorCycle.h"
#include "gameplay/modes/ModesContent.h"
#include "support/GameplayTestKit.h"

namespace TestSupport {

class ColorRowsFixture : public PlayerFixture {
protected:
    // A template with `count` tiles in a row, centred on the origin.
    static std::unique_ptr<engine::GameObject> Row(int count) {
        Gameplay::RegisterModeBehaviours();
        nlohmann::json row = {{"name", "Row"}, {"children", nlohmann::json::array()}};
        for (int i = 0; i < count; ++i)
            row["children"].push_back({{"name", "Tile" + std::to_string(i)},
                                       {"position", {i - count / 2.f, 0.f, 0.f}},
                                       {"components", nlohmann::json::array({{{"type", "ColorElement"}}})}});
        return engine::BuildTemplate(row);
    }
    static std::unique_ptr<engine::GameObject> Finish() { return engine::BuildTemplate({{"name", "Finish"}}); }
    // `n` colours, no two alike and none black.
    static ColorModes::ColorsDataSO Palette(int n) {
        ColorModes::ColorsDataSO p;
        for (int i = 0; i < n; ++i) p.colors.push_back({engine::Color{i / 4.f, 1.f - i / 4.f, 0.5f, 1.f}});
        return p;
    }
};

}  // namespace TestSupport

// Every icon the bundled content names is drawn as a picture of its own, not
// as the white rectangle of a missing image; buttons' close marks sit over
// the button; plain panels stay plain.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/IconArt.h"

namespace {

using engine::render::IconArtFor;

// The values of the content's icon fields, over every JSON file in data/.
std::set<std::string> BundledIconKeys() {
    static const std::set<std::string> fields = {"icon", "Icon", "TrailIcon", "Preview", "Flag", "removeIcon"};
    std::set<std::string> keys;
    auto walk = [&](auto& self, const nlohmann::json& j) -> void {
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                // "Icon" also names scene objects (a child called Icon): those have no '/' nor "Icon" suffix.
                if (fields.count(it.key()) && it->is_string()) {
                    const std::string v = it->get<std::string>();
                    if (v.find('/') != std::string::npos || (v.size() > 4 && v.ends_with("Icon"))) keys.insert(v);
                }
                self(self, *it);
            }
        } else if (j.is_array()) {
            for (const auto& e : j) self(self, e);
        }
    };
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(ZEMT_SOURCE_DIR) + "/data")) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_discarded()) walk(walk, j);
    }
    return keys;
}

TEST(IconArtTest, EveryBundledIconHasArt) {
    const std::set<std::string> keys = BundledIconKeys();
    ASSERT_GT(keys.size(), 20u);
    for (const std::string& key : keys) {
        if (key == "Panel/Icon") continue;  // a path to a scene object
        const auto art = IconArtFor(key);
        ASSERT_TRUE(art) << key << " would be drawn as a plain rectangle";
        EXPECT_FALSE(art->pieces.empty() && art->glyphs.empty()) << key;
    }
}

TEST(IconArtTest, ItemTypesCurrenciesAndMarksDiffer) {
    // One key per kind: none draws like another.
    const char* kinds[] = {"Skins/Cap",
                           "Skins/ShortHairIcon",
                           "Skins/RoundGlassesIcon",
                           "Skins/TShirtIcon",
                           "Skins/Jeans",
                           "Skins/SneakersIcon",
                           "Skins/RedCape",
                           "Skins/Kitty",
                           "Skins/FacePlain",
                           "CoinIcon",
                           "GemIcon",
                           "Cases/Epic",
                           "Icons/FireTrail",
                           "ui/flags/Russian",
                           "Previews/Noobie",
                           "ui/close",
                           "ui/wheel"};
    std::set<std::string> drawings;
    for (const char* key : kinds) {
        const auto art = IconArtFor(key);
        ASSERT_TRUE(art) << key;
        std::string d;
        for (const auto& piece : art->pieces)
            for (const auto& p : piece.triangles) d += std::to_string(p.x) + std::to_string(p.y);
        EXPECT_TRUE(drawings.insert(d).second) << key << " draws like another kind";
    }
    EXPECT_TRUE(IconArtFor("ui/close")->overButton);
    EXPECT_FALSE(IconArtFor("CoinIcon")->overButton);
    EXPECT_EQ(IconArtFor("ui/button"), nullptr);
    EXPECT_EQ(IconArtFor("ui/slot"), nullptr);
    EXPECT_EQ(IconArtFor("Skins/Cap"), IconArtFor("Skins/Cap"));
}

}  // namespace

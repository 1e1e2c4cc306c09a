// Components kept in files of their own: the timed save's cadence, dirty
// components written and read back, and what is refused or logged.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/save/SaveAndLoadToSeparateFileLocalSystem.h"
#include "serialization/entities/JSONResolvers-inl.h"
#include "serialization/entities/ResolversMap.h"
#include "support/GameFlowKit.h"

namespace {

using namespace GameFlowTest;
using Components::ISaveToSeparateFileComponent;

// Drives the separate-file save in two ways: a timer moved on by one-second frames, and direct
// save and load calls on hand-made components. A component carries its own dirty flag and file
// name, so a test decides what gets written and where. A resolver, registered in the shared map
// before the save, copies the volume to and from JSON; a type without one has no JSON form.
struct SettingsFile : Core::BaseComponent, ISaveToSeparateFileComponent {
    int volume = 0;
    bool dirty = false;
    std::string file = "/settings.json";
    bool GetIsDirty() const override { return dirty; }
    void SetIsDirty(bool value) override { dirty = value; }
    std::string GetFileName() const override { return file; }
};
// A second type, without a JSON form.
struct UnresolvedFile : SettingsFile {};

// In fills the record from the component and returns a copy of it; Out writes the value back on
// load. The macro takes the JSON key from the member name, so renaming the member changes the
// saved text.
struct SettingsFileResolver {
    int volume = 0;
    SettingsFileResolver In(SettingsFile& c) {
        volume = c.volume;
        return *this;
    }
    void Out(SettingsFile& c) { c.volume = volume; }
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(SettingsFileResolver, volume)
};

using System = Systems::SaveAndLoadToSeparateFileLocalSystem;

class SeparateFileSaveTest : public GameFlowFixture {
protected:
    Core::ResolversMap& map() { return *Core::EntityManager::GetResolversMap(); }
    // A file that can't be opened also gives an empty string, so absence has to be checked with
    // exists instead.
    std::string Text(const std::string& name) {
        std::ifstream in(folder / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(SeparateFileSaveTest, TheTimedSaveComesOnTheFrameAfterTheSumPassesTheCooldown) {
    Core::Entity* owner = WorldAt(0)->GetEntityFromPool("Settings");
    auto system = std::make_shared<System>();
    owner->AddZemtSystem(system);
    owner->Init();
    // Each reading is taken before its frame runs: entry 6 holds 6 just before frame 7, entry 7
    // holds 0 just before frame 8.
    std::vector<float> atStart;
    for (int frame = 1; frame <= 8; ++frame) {
        atStart.push_back(system->CurrentCooldown());
        Frame(1.f);
    }
    // Frame 7 saves and starts again, frame 8 adds its second.
    EXPECT_EQ(atStart, (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 0}));
    EXPECT_FLOAT_EQ(system->CurrentCooldown(), 1.f);
}

TEST_F(SeparateFileSaveTest, DirtyComponentsAreWrittenAndReadBack) {
    map().JSONTables().Register<SettingsFile, SettingsFileResolver>();
    SettingsFile dirty, clean, badName;
    dirty.volume = 7;
    dirty.dirty = true;
    clean.file = "/clean.json";
    badName.file = "/../outside.json";
    // Dirty on purpose, so the name is the only reason left for not writing it.
    badName.dirty = true;
    UnresolvedFile unresolved;
    unresolved.file = "/unresolved.json";
    unresolved.dirty = true;
    std::ofstream(folder / "unresolved.json") << "kept";

    System::SaveComponents({&dirty, &clean, &badName, &unresolved}, map());
    EXPECT_FALSE(dirty.dirty);
    EXPECT_EQ(Text("settings.json"), "{\"volume\":7}");
    EXPECT_FALSE(std::filesystem::exists(folder / "clean.json"));
    EXPECT_TRUE(badName.dirty);
    EXPECT_TRUE(Logged("refused save file name \"/../outside.json\": only a plain file name is allowed"));
    // No JSON form: the file is not wiped and the component stays dirty.
    EXPECT_EQ(Text("unresolved.json"), "kept");
    EXPECT_TRUE(unresolved.dirty);

    SettingsFile loaded, missing;
    missing.file = "/none.json";
    // Differs from the default 0, so a reset would show.
    missing.volume = 3;
    System::LoadComponents({&loaded, &missing}, map(), "Settings");
    EXPECT_EQ(loaded.volume, 7);
    EXPECT_EQ(missing.volume, 3);

    // An unclosed brace can't be parsed; the 7 from the earlier load must survive the failure.
    std::ofstream(folder / "settings.json") << "{";
    System::LoadComponents({&loaded}, map(), "Settings");
    EXPECT_TRUE(Logged("we cant load " + std::to_string(loaded.GetTypeHashCode()) + " component on Settings"));
    EXPECT_EQ(loaded.volume, 7);
}

}  // namespace

#pragma once
// A clean scriptable-framework state per test: a temporary persistent data
// folder, a recording framework log, a fresh asset set with a game
// configuration naming a saver, and no global data until first use.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/KeyValueSaver.h"
#include "core/base/ZEMTDebug.h"
#include "engine/app/Application.h"
#include "engine/base/Time.h"
#include "serialization/entities/SaveManager.h"
#include "support/RecordingDebug.h"
#include "support/ScratchFolder.h"

namespace TestSupport {

class ScriptableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.string());
        ZEMTFramework::Engine::SaveManager::SetPersistentDataPath(folder.string());
        debug = std::make_shared<RecordingDebug>();
        ZEMTFramework::Core::ZEMTDebug::Init(debug);
    }
    void TearDown() override {
        MorvaneFramework::GlobalData::Reset();
        MorvaneFramework::ScriptableAssets::Reset();
        MorvaneFramework::GlobalData::SetTimerSaverFactory(nullptr);
        ZEMTFramework::Engine::SaveManager::SetWriteFunctionForTesting(nullptr);
        ZEMTFramework::Engine::SaveManager::SetPersistentDataPath("");
        engine::Application::SetSystemTimeSource(nullptr);
        engine::Time::Reset();
        ZEMTFramework::Core::ZEMTDebug::Init(std::make_shared<ZEMTFramework::Core::NullDebug>());
    }

    // Makes `T` the configured saver (asset name "Saver").
    template <typename T>
    T* UseSaver() {
        auto& assets = MorvaneFramework::ScriptableAssets::Current();
        T* saver = assets.Add<T>("Saver");
        auto* config = assets.Add<MorvaneFramework::GameConfiguration>(MorvaneFramework::GlobalData::CONFIG_PATH);
        config->saver = saver;
        return saver;
    }

    // Simulates an app restart: the assets are disabled and enabled again
    // and a new global data object (which loads the saver) is made.
    void Restart() {
        MorvaneFramework::GlobalData::Reset();
        MorvaneFramework::ScriptableAssets::Current().ReEnableAll();
    }

    std::string SavePath() const { return (folder / "vrkqnd.json").string(); }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    static void WriteFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    bool Logged(const std::string& part) const {
        return std::any_of(debug->lines.begin(), debug->lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    int CountLogged(const std::string& part) const {
        return static_cast<int>(std::count_if(debug->lines.begin(), debug->lines.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    std::vector<std::filesystem::path> FilesBeside(const std::string& prefix) const {
        std::vector<std::filesystem::path> found;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path());
        return found;
    }

    // Removed when the fixture goes, however the test ended.
    TestSupport::ScratchFolder scratch{"scriptable"};
    std::filesystem::path folder = scratch.path();
    std::shared_ptr<RecordingDebug> debug;
};

}  // namespace TestSupport

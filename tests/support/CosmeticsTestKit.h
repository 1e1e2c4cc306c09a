/*
 * Prepares a cosmetics test from a scratch folder up to skins and an applicator. SetUp points the
 * engine and the save manager at the same folder, then registers the saver, the counter and the
 * queue as assets and joins the analytics listener to world 0. The Make helpers tie every skin to
 * that one counter and queue, so SetUp has to run before them. The remaining helpers read back
 * what was stored, either through the saver or straight from the file.
 */
#pragma once
// Worlds (world 0 hears the analytics commands), an engine, a temporary
// persistent data folder with the real key-value saver, and helpers that
// make skins, catalogues and applicators as content would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DunroFramework/services/JsonSaver.h"
#include "DunroFramework/skin-model/SkinApplicator.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/Variables.h"
#include "commands/records/AnalyticsCommands.h"
#include "engine/app/Application.h"
#include "engine/scene/Prefab.h"
#include "serialization/entities/SaveManager.h"
#include "support/AnalyticsTestKit.h"
#include "support/GameTestKit.h"
#include "support/ScratchFolder.h"

namespace TestSupport {

class CosmeticsFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Application::SetPersistentDataPath(folder.string());
        ZEMTFramework::Engine::SaveManager::SetPersistentDataPath(folder.string());
        auto& assets = MorvaneFramework::ScriptableAssets::Current();
        saver = assets.Add<DunroFramework::JsonSaver>("Saver");
        // The configuration goes in under GlobalData's own path constant and carries the same
        // saver that StoredBool and StoredString read.
        assets.Add<MorvaneFramework::GameConfiguration>(MorvaneFramework::GlobalData::CONFIG_PATH)->saver = saver;
        newCount = assets.Add<MorvaneFramework::IntVariable>("NewSkinsCount");
        queue = assets.Add<SkinQueueVariable>("UnlockedSkins");
        ZEMTFramework::Core::Entity* logic = WorldAt(0)->GetEntityFromPool("GameLogic");
        logic->AddZemtSystem(analytics);
        logic->Init();
        // The reaction is joined by hand, with a raw pointer; the fixture's shared pointer keeps
        // the listener alive past TearDown.
        WorldAt(0)->AddGlobalReactCommand<Commands::AnalyticsEventCommand>(analytics.get());
    }
    void TearDown() override {
        // Scene objects go first, while the assets and the worlds still exist; the base teardown
        // comes last because its SetUp ran first.
        engine.scene().Clear();
        MorvaneFramework::GlobalData::Reset();
        MorvaneFramework::ScriptableAssets::Reset();
        ZEMTFramework::Engine::SaveManager::SetPersistentDataPath("");
        GameFixture::TearDown();
    }

    // T needs the skin fields set here. MakeSkin<T>("Red", type) registers the asset "Red" with
    // the ID "Red-id" and COMMON rarity.
    template <class T>
    T* MakeSkin(
        const std::string& assetName, DunroFramework::Modules::DunroSkin::SkinType type,
        DunroFramework::Modules::DunroSkin::Rarity rarity = DunroFramework::Modules::DunroSkin::Rarity::COMMON) {
        T* skin = MorvaneFramework::ScriptableAssets::Current().Add<T>(assetName);
        skin->ID = assetName + "-id";
        skin->type = type;
        skin->rarity = rarity;
        skin->newCount = newCount;
        skin->unlockedQueue = queue;
        return skin;
    }
    // A mesh skin whose model is an empty object named after the skin.
    template <class T>
    T* MakeMeshSkin(const std::string& assetName, DunroFramework::Modules::DunroSkin::SkinType type) {
        T* skin = MakeSkin<T>(assetName, type);
        skin->skinTemplate = engine::GameObject::CreateTemplate(assetName + "Model");
        return skin;
    }
    // The catalogue "Skins" and the player's applicator "Player Skins" over
    // it, its maps filled; a saving applicator keeps its choices in the save.
    void MakeCatalogue(bool saving) {
        auto& assets = MorvaneFramework::ScriptableAssets::Current();
        data = assets.Add<DunroFramework::Modules::DunroSkin::SkinsData>("Skins");
        applicator = assets.Add<DunroFramework::Modules::DunroSkin::SkinApplicator>("Player Skins");
        applicator->saving = saving;
        applicator->skinsData = data;
        // Comes last, so that the catalogue and the saving flag are in place when the maps are
        // built.
        applicator->FillMaps();
    }
    std::string SaveFileText() const {
        // A file that can't be opened gives an empty text, the same as an empty file.
        std::ifstream in(folder / "vrkqnd.json", std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    bool StoredBool(const std::string& key) {
        bool value = false;
        // False means either a missing key or a stored false.
        return saver->TryGetBool(key, value) && value;
    }
    std::string StoredString(const std::string& key) {
        std::string value;
        // The found flag is dropped, so the result alone doesn't tell a missing key from a stored
        // empty text.
        saver->TryGetString(key, value);
        return value;
    }

    // Removed when the fixture goes, however the test ended.
    TestSupport::ScratchFolder scratch{"cosmetics"};
    // Members are initialised in declaration order, so this must stay below scratch.
    std::filesystem::path folder = scratch.path();
    DunroFramework::JsonSaver* saver = nullptr;
    MorvaneFramework::IntVariable* newCount = nullptr;
    SkinQueueVariable* queue = nullptr;
    std::shared_ptr<AnalyticsHeard> analytics = std::make_shared<AnalyticsHeard>();
    // Made by MakeCatalogue.
    DunroFramework::Modules::DunroSkin::SkinsData* data = nullptr;
    DunroFramework::Modules::DunroSkin::SkinApplicator* applicator = nullptr;
};

}  // namespace TestSupport

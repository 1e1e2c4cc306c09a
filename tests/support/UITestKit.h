/*
 * Runs the game on JSON built in memory, so that UI tests choose exactly which windows exist.
 * SetUp fills a content store with shared blueprints and containers, and tests add windows to it.
 * Start then registers the store with the engine, builds the scene, runs a frame and looks up the
 * UI system, so `ui` can be used from there on. Frames moves the game forward, while Windows and
 * Logged read back the live entities and the log text.
 */
#pragma once
// A running game with the UI system on "UiManager", a main canvas actor
// ("UIRoot", a screen-space canvas) and windows from content: blueprints,
// containers, templates and UI blueprints read through the content store, as
// the game reads data/. Tests add their own windows with AddWindow.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/ZEMTDebug.h"
#include "core/base/ZEMTDebugEngineSide.h"
#include "core/bridge/EntityContainerContent.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/World.h"
#include "core/types/StaticRegistries.h"
#include "engine/base/Log.h"
#include "engine/driver/Engine.h"
#include "engine/scene/Prefab.h"
#include "ui/system/UIComponents.h"
#include "ui/system/UIContentTypes.h"
#include "ui/system/UISystem.h"

namespace UITestKit {

using nlohmann::json;
using namespace ZEMTFramework;

class UIGameFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.f / 60.f;

    void SetUp() override {
        Core::StaticRegistries::ResetAll();
        engine = std::make_unique<engine::Engine>();
        // The sink captures the fixture, so TearDown must replace it before `log` dies; the text
        // is a view, so it is copied.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { log.emplace_back(text); });
        Core::ZEMTDebug::Init(std::make_shared<Engine::ZEMTDebugEngineSide>());
        Engine::RegisterUIContentTypes();
        content = std::make_unique<Engine::ContentStore>();
        // The first argument is the key by which other assets refer to this one:
        // "UiManagerContainer" below lists "UISystemBP" among its systems.
        Asset("UISystemBP", "SystemBluePrint", {{"class", "UISystemBluePrint"}});
        Asset("CanvasesBP", "SystemBluePrint", {{"class", "AdditionalCanvasesSystemBluePrint"}});
        Asset("CloseBP", "SystemBluePrint", {{"class", "CloseButtonSystemBluePrint"}});
        Asset("HideBP", "SystemBluePrint", {{"class", "HideUISystemBluePrint"}});
        Asset("MainCanvasTag", "ComponentBluePrint", {{"class", "MainCanvasTagComponentBluePrint"}});
        Asset("Transform", "ComponentBluePrint", {{"class", "EngineTransformComponentBluePrint"}});
        // A container with no components or systems, given to the controller in Start for the four
        // roles these tests leave bare.
        Asset("Empty", "ActorContainer", json::object());
        Asset("UiManagerContainer", "ActorContainer", {{"systems", {"UISystemBP"}}});
        Asset("MainCanvasContainer", "ActorContainer",
              {{"components", {"MainCanvasTag", "Transform"}}, {"systems", {"CanvasesBP"}}});
        Asset("WindowContainer", "ActorContainer", {{"components", {"Transform"}}, {"systems", {"CloseBP", "HideBP"}}});
    }
    void TearDown() override {
        // The scene is cleared while the engine, worlds and content its objects use still exist.
        // The sink goes after the engine, so messages logged during its destruction are still
        // kept.
        engine->scene().Clear();
        Core::EntityManager::DestroyOwnedInstance();
        content.reset();
        engine.reset();
        engine::Log::SetSink({});
        engine::ComponentRegistry::Reset();
        Core::StaticRegistries::ResetAll();
    }

    void Asset(const std::string& key, const std::string& type, const json& body) {
        content->LoadAsset(key, type, body, key + ".json");
    }
    // A window template `name` (a full-screen panel with a "Close" button
    // registered under the access id "Close") and its UI blueprint.
    void AddWindow(const std::string& name, const std::string& uiType, std::vector<std::string> groups = {},
                   const std::string& container = "WindowContainer") {
        // In these nested braces a list of pairs that each start with a string becomes a JSON
        // object, and other lists become arrays. The extra pair of braces around a single object
        // is therefore what makes it a one-element array, as for "children".
        json window = {
            {"name", name},
            {"behaviours",
             {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
              {{"type", "UIActor"}, {"container", container}},
              {{"type", "UIAccessMonoComponent"}, {"Buttons", {{{"id", "Close"}, {"path", "Close"}}}}}}},
            {"children",
             {{{"name", "Close"},
               {"behaviours",
                {{{"type", "RectTransform"}, {"sizeDelta", {100, 50}}}, {{"type", "Image"}}, {{"type", "Button"}}}}}}}};
        Asset(name, "Template", window);
        // For a window "Shop" the template is "Shop" and the blueprint "ShopBluePrint", tied
        // together by the UIActor field.
        json bp = {{"UIActor", name}, {"UIType", uiType}};
        if (!groups.empty()) bp["Groups"] = groups;
        Asset(name + "BluePrint", "UIBluePrint", bp);
    }
    // Builds the scene (controller and main canvas) and runs its first frame.
    void Start(int loadFrames = 1) {
        Asset(
            "Main", "Scene",
            {{"objects",
              {{{"name", "GameController"},
                {"behaviours",
                 {{{"type", "GameController"},
                   {"playerContainer", "Empty"},
                   {"gameLogicContainer", "Empty"},
                   {"uiManagerContainer", "UiManagerContainer"},
                   {"sceneManagerContainer", "Empty"},
                   {"inputManagerContainer", "Empty"}},
                  {{"type", "LateStartProvider"}}}}},
               {{"name", "UIRoot"},
                {"behaviours",
                 {{{"type", "RectTransform"}},
                  {{"type", "Canvas"}, {"renderMode", "ScreenSpaceOverlay"}},
                  {{"type", "UIActor"}, {"initActorMode", "InitOnStart"}, {"container", "MainCanvasContainer"}}}}}}}});
        // The scene names its containers by key, so the assets are registered before it is built.
        content->RegisterAssets(engine->assets());
        engine->assets().SetLoadFrames(loadFrames);
        content->BuildScene("Main", engine->scene());
        // The scene's objects start in this frame, so the UI system is looked up after it and not
        // before.
        Frames(1);
        ui = Core::EntityManager::Default()->GetSingleSystem<Engine::UISystem>();
        ASSERT_NE(ui, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame(kStep);
    }
    // The live windows of a view type, in filter order.
    std::vector<Core::Entity*> Windows(const std::string& uiType) {
        std::vector<Core::Entity*> found;
        Core::World* world = Core::EntityManager::Default();
        auto* filter = world->GetFilter<Components::UITagComponent>();
        // Brings the filter up to date, so that windows made or closed since its last update are
        // counted rightly.
        filter->ForceUpdateFilter();
        const int id = Engine::UIIdentifier(uiType).Id();
        // Null and dead entries are skipped before the tag is read.
        for (Core::Entity* e : filter->ToArray())
            if (e && e->IsAlive() && e->GetComponent<Components::UITagComponent>()->ViewTypeId() == id)
                found.push_back(e);
        return found;
    }
    static int Id(const std::string& name) { return Engine::UIIdentifier(name).Id(); }
    bool Logged(const std::string& text) const {
        for (const auto& line : log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<Engine::ContentStore> content;
    std::vector<std::string> log;
    // Not owned; null until Start has found it.
    Engine::UISystem* ui = nullptr;
};

}  // namespace UITestKit

/*
 * Builds the red light level and its view once the factories are ready. Start picks the factories,
 * Update calls Build each frame until it has gone through, and OnDestroy takes down the results.
 * The view is optional: when it can't be made, the level is still created and started with a null
 * view.
 */
#include "DunroFramework/windows/menu/RedGreenLightEntry.h"

#include "DunroFramework/windows/hud/UIFactory.h"
#include "core/base/ZEMTDebug.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/modes/RedGreenLight.h"
#include "gameplay/modes/RedGreenLightFactory.h"

namespace DunroFramework {

namespace {

void RedGreenEntryLog(const std::string& text) { ZEMTFramework::Core::ZEMTDebug::Log("[RedGreenLightEntry] " + text); }

}  // namespace

RedGreenLightEntry::RedGreenLightEntry() = default;

// A copy builds its own level: it takes nothing of what the original made.
RedGreenLightEntry::RedGreenLightEntry(const RedGreenLightEntry& other) : engine::Behaviour(other) {}

RedGreenLightEntry::~RedGreenLightEntry() = default;

void RedGreenLightEntry::Start() {
    using LegacyMirlo::RedGreenLight::RedGreenLightFactory;
    levels = Game::ServiceLocator::GetShared<RedGreenLightFactory>();
    if (!levels) {
        levels = std::make_shared<RedGreenLightFactory>();
        levels->Init();
        ownLevels = true;
    }
    ui = Game::ServiceLocator::GetShared<UIFactory>();
    if (!ui) {
        ui = std::make_shared<UIFactory>();
        ownUI = true;
        try {
            ui->Init();
        } catch (const std::exception& e) {
            ZEMTFramework::Core::ZEMTDebug::LogError(std::string("[RedGreenLightEntry] no head-up view: ") + e.what());
            // An empty ui tells Build not to wait for a view. ownUI stays true, which is why
            // OnDestroy tests both.
            ui.reset();
        }
    }
    RedGreenEntryLog(std::string("the level comes from ") +
                     (ownLevels ? "a factory of its own" : "the game's factory") + ", its view from " +
                     (ownUI ? "a UI factory of its own" : "the game's UI factory"));
}

void RedGreenLightEntry::Update() {
    if (!built) Build();
}

void RedGreenLightEntry::Build() {
    // Both factories' templates load on later frames.
    if (!levels || !levels->IsReady() || (ui && !ui->IsReady())) return;
    // Set before anything is created, so a failed view or level is not tried again on the next
    // frame.
    built = true;
    if (ui) {
        try {
            if (!ui->UIRoot()) ui->CreateUIRoot();
            view = ui->CreateRedGreenLightUIView();
        } catch (const MissingTemplateError& e) {
            ZEMTFramework::Core::ZEMTDebug::LogError(std::string("[RedGreenLightEntry] no head-up view: ") + e.what());
        }
    }
    game = levels->CreateLevel();
    LegacyMirlo::RedGreenLight::RedGreenLightGame* made = game.Get();
    if (!made) return;
    // The view is created before the level so that it can be handed over here.
    made->InitializeFromScene(view.Get());
    RedGreenEntryLog(std::string("the level is built") + (view ? " with its head-up view" : ", without a view"));
}

void RedGreenLightEntry::OnDestroy() {
    // What the entry made goes with it (a game's reset or a trip's end may
    // have taken it already).
    if (auto* v = view.Get()) engine::Object::Destroy(v->gameObject());
    // Cleanup is used only while the factory's current level is this one. If the factory has moved
    // on to another, just this entry's own object is destroyed and the newer level is left alone.
    if (auto* g = game.Get(); g && levels && levels->Game() == g) levels->Cleanup();
    else if (g) engine::Object::Destroy(g->gameObject());
    // A shared UI factory belongs to the game and is not cleaned up here.
    if (ownUI && ui) ui->Cleanup();
    view = nullptr;
    game = nullptr;
}

}  // namespace DunroFramework

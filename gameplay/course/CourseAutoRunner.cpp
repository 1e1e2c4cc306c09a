/*
 * Claims the published player transform on waking, then polls until a started level manager has a
 * current checkpoint, and sets the bot on the same object running from there. The start happens
 * once; after it Update does nothing. Meanwhile a subscription to the saver logs each save, with
 * the currency's balance if one is set, until the runner is destroyed.
 */
#include "gameplay/course/CourseAutoRunner.h"

#include <vector>

#include "MorvaneFramework/shop/Currency.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/Saver.h"
#include "core/base/ZEMTDebug.h"
#include "engine/scene/Scene.h"
#include "gameplay/course/LevelCheckpoint.h"
#include "gameplay/course/LevelManager.h"
#include "gameplay/course/ParkourFollowBot.h"
#include "gameplay/course/TransformVariable.h"

namespace Parkour {

using ZEMTFramework::Core::ZEMTDebug;

void CourseAutoRunner::Awake() {
    // An empty variable, or one that already holds this transform, lets the runner go on. Leaving
    // here, before the subscription, keeps savedSource null, so OnDestroy has nothing to undo.
    if (playerTransform && playerTransform->Value() && playerTransform->Value() != transform()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    gameObject()->SetTag(playerTag);
    if (playerTransform) playerTransform->SetValue(transform());
    if (MorvaneFramework::Saver* saver = MorvaneFramework::GlobalData::Instance().GetSaver()) {
        savedSource = saver;
        const engine::Handle<CourseAutoRunner> self(this);
        savedSubscription = saver->OnSaved.Subscribe([self] {
            CourseAutoRunner* runner = self.Get();
            if (!runner) return;
            std::string line = "[CourseAutoRunner] saved";
            if (runner->currency)
                line += ": " + runner->currency->name() + " " + std::to_string(runner->currency->Balance());
            ZEMTDebug::Log(line);
        });
    }
}

void CourseAutoRunner::OnDestroy() {
    // savedSource is a plain pointer, so it is used only while the global data exists and still
    // hands out that same saver.
    if (savedSource && MorvaneFramework::GlobalData::Exists() &&
        MorvaneFramework::GlobalData::Instance().GetSaver() == savedSource)
        savedSource->OnSaved.Unsubscribe(savedSubscription);
    savedSource = nullptr;
}

void CourseAutoRunner::Update() {
    // The runner may have asked for its own destruction in Awake, and must not start the bot after
    // that.
    if (running || IsDestroyed()) return;
    if (!manager) {
        std::vector<LevelManager*> found;
        if (engine::Scene* scene = engine::Scene::Active()) scene->FindObjectsOfType(found);
        if (found.empty()) return;
        manager = found.front();
    }
    LevelManager* m = manager.Get();
    // Not ready is no error: the same checks run again on the next update.
    if (!m || !m->Started() || !m->currentCheckpoint) return;
    auto* bot = GetComponent<ParkourFollowBot>();
    if (!bot) return;
    bot->SpawnAtCheckpoint(m->currentCheckpoint.Get());
    running = true;
    ZEMTDebug::Log("[CourseAutoRunner] runs from " + m->currentCheckpoint->gameObject()->name());
}

}  // namespace Parkour

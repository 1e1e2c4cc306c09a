// The props as content names them (data/README.md lists the fields).
#include "gameplay/props/PropsContent.h"

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render-state/Rendering.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "gameplay/content/ContentReading.h"
#include "gameplay/fx/FxChannels.h"
#include "gameplay/fx/GameFxManager.h"
#include "gameplay/props/DebugWin.h"
#include "gameplay/props/LegacyHelpers.h"
#include "gameplay/props/PhysicsMovers.h"
#include "gameplay/props/Propeller.h"
#include "gameplay/props/RandomObjectSelector.h"
#include "gameplay/props/ScoreText.h"
#include "gameplay/props/TriggerProps.h"

namespace Parkour {
namespace {

using namespace Content;
using engine::ComponentRegistry;

}  // namespace

void RegisterPropBehaviours() {
    ComponentRegistry::Register<Crystal>("Crystal", [](Crystal& c, const json& j) {
        Only(j, {"gemsValue", "gemsBalance"});
        Read(j, "gemsValue", c.gemsValue);
        AssetLink(c, j, "gemsBalance", &Crystal::gemsBalance, "Crystal");
    });
    ComponentRegistry::Register<GoalDetect>("GoalDetect", [](GoalDetect& c, const json& j) {
        Only(j, {"goalEffects"});
        ObjectListLink(c, j, "goalEffects", &GoalDetect::goalEffects, "GoalDetect");
    });
    ComponentRegistry::Register<Portal>("Portal", [](Portal& c, const json& j) {
        Only(j, {"_sceneName", "_portalEnteredEvent"});
        Read(j, "_sceneName", c._sceneName);
        AssetLink(c, j, "_portalEnteredEvent", &Portal::_portalEnteredEvent, "Portal");
    });
    ComponentRegistry::Register<PopitElement>("PopitElement", [](PopitElement& c, const json& j) {
        Only(j, {"popitActivated"});
        AssetLink(c, j, "popitActivated", &PopitElement::popitActivated, "PopitElement");
    });
    ComponentRegistry::Register<PropellerRotation>("PropellerRotation", [](PropellerRotation& c, const json& j) {
        Only(j, {"rotationSpeed", "rotationDuration"});
        Read(j, "rotationSpeed", c.rotationSpeed);
        Read(j, "rotationDuration", c.rotationDuration);
    });
    ComponentRegistry::Register<PropellerStart>("PropellerStart", [](PropellerStart& c, const json& j) {
        Only(j, {"propeller"});
        ObjectLink(c, j, "propeller", &PropellerStart::propeller, "PropellerStart");
    });
    ComponentRegistry::Register<RandomObjectSelector>(
        "RandomObjectSelector", [](RandomObjectSelector& c, const json& j) {
            Only(j, {"objects", "numberOfObjectsToKeep"});
            Read(j, "numberOfObjectsToKeep", c.numberOfObjectsToKeep);
            ObjectListLink(c, j, "objects", &RandomObjectSelector::objects, "RandomObjectSelector");
        });
    ComponentRegistry::Register<PhysicsObjectMove>("PhysicsObjectMove", [](PhysicsObjectMove& c, const json& j) {
        Only(j, {"moveAxis", "moveDistance", "moveTime"});
        Read(j, "moveAxis", c.moveAxis);
        Read(j, "moveDistance", c.moveDistance);
        Read(j, "moveTime", c.moveTime);
    });
    ComponentRegistry::Register<PhysicsMovementController>(
        "PhysicsMovementController", [](PhysicsMovementController& c, const json& j) {
            Only(j, {"waypoints", "speed", "stoppingDistance", "brakingDistance", "rotationSpeed", "stopDuration",
                     "brakeForce", "stopPointIndex"});
            Read(j, "speed", c.speed);
            Read(j, "stoppingDistance", c.stoppingDistance);
            Read(j, "brakingDistance", c.brakingDistance);
            Read(j, "rotationSpeed", c.rotationSpeed);
            Read(j, "stopDuration", c.stopDuration);
            Read(j, "brakeForce", c.brakeForce);
            Read(j, "stopPointIndex", c.stopPointIndex);
            ObjectListLink(c, j, "waypoints", &PhysicsMovementController::waypoints, "PhysicsMovementController");
        });
    ComponentRegistry::Register<ScoreText>("ScoreText", [](ScoreText& c, const json& j) {
        Only(j, {"playerScore", "scoreText"});
        AssetLink(c, j, "playerScore", &ScoreText::playerScore, "ScoreText");
        ObjectLink(c, j, "scoreText", &ScoreText::scoreText, "ScoreText");
    });
    ComponentRegistry::Register<DebugWin>("DebugWin", [](DebugWin&, const json& j) { Only(j, {}); });
    ComponentRegistry::Register<DebugScore>("DebugScore", [](DebugScore&, const json& j) { Only(j, {}); });
    ComponentRegistry::Register<DrawCenterOfMassGizmos>("DrawCenterOfMassGizmos",
                                                        [](DrawCenterOfMassGizmos&, const json& j) { Only(j, {}); });
    ComponentRegistry::Register<LegacyMirlo::ObjectCulling>(
        "ObjectCulling", [](LegacyMirlo::ObjectCulling& c, const json& j) {
            Only(j, {"CullDistance", "FullObjectCulling", "objects", "renderers"});
            Read(j, "CullDistance", c.CullDistance);
            Read(j, "FullObjectCulling", c.FullObjectCulling);
            ObjectListLink(c, j, "objects", &LegacyMirlo::ObjectCulling::objects, "ObjectCulling");
            ObjectListLink(c, j, "renderers", &LegacyMirlo::ObjectCulling::renderers, "ObjectCulling");
        });
    ComponentRegistry::Register<GameFxManager>("GameFxManager", [](GameFxManager& c, const json& j) {
        Only(j, {"showFXEventChannel"});
        AssetLink(c, j, "showFXEventChannel", &GameFxManager::showFXEventChannel, "GameFxManager");
    });
}

void RegisterFxAssetTypes() {
    using A = MorvaneFramework::ScriptableAssets;
    A::RegisterType<ShowFXEventChannel>("ShowFXEventChannel");
    A::RegisterType<PlayerFXEventChannel>("PlayerFXEventChannel");
    A::RegisterType<BotFXEventChannel>("BotFXEventChannel");
}

}  // namespace Parkour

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

// Ties each behaviour to the name content uses for it, and each listed field to a member pointer.
// The strings are the contract with the data: a C++ member can be renamed by changing its pointer
// alone, while a changed string no longer matches content written with the old one.
void RegisterPropBehaviours() {
    RegisterFields<Crystal>("Crystal", Field{"gemsValue", &Crystal::gemsValue},
                            Field{"gemsBalance", &Crystal::gemsBalance});
    RegisterFields<GoalDetect>("GoalDetect", Field{"goalEffects", &GoalDetect::goalEffects});
    RegisterFields<Portal>("Portal", Field{"_sceneName", &Portal::_sceneName},
                           Field{"_portalEnteredEvent", &Portal::_portalEnteredEvent});
    RegisterFields<PopitElement>("PopitElement", Field{"popitActivated", &PopitElement::popitActivated});
    using PR = PropellerRotation;
    // isRotating is left out because it is running state, which StartRotation and its task
    // control.
    RegisterFields<PR>("PropellerRotation", Field{"rotationSpeed", &PR::rotationSpeed},
                       Field{"rotationDuration", &PR::rotationDuration});
    RegisterFields<PropellerStart>("PropellerStart", Field{"propeller", &PropellerStart::propeller});
    using ROS = RandomObjectSelector;
    RegisterFields<ROS>("RandomObjectSelector", Field{"numberOfObjectsToKeep", &ROS::numberOfObjectsToKeep},
                        Field{"objects", &ROS::objects});
    using POM = PhysicsObjectMove;
    // The body is not listed, since Start takes the Rigidbody of the same object when rb is empty.
    // The end points are worked out there too, from the axis and the distance.
    RegisterFields<POM>("PhysicsObjectMove", Field{"moveAxis", &POM::moveAxis},
                        Field{"moveDistance", &POM::moveDistance}, Field{"moveTime", &POM::moveTime});
    using PMC = PhysicsMovementController;
    // stopPointIndex counts from 0 in the waypoints list, so reordering the waypoints moves the
    // stop; an index outside the list means the route has no stop. acceleration is not listed, and
    // the mover does not read it.
    RegisterFields<PMC>("PhysicsMovementController", Field{"speed", &PMC::speed},
                        Field{"stoppingDistance", &PMC::stoppingDistance},
                        Field{"brakingDistance", &PMC::brakingDistance}, Field{"rotationSpeed", &PMC::rotationSpeed},
                        Field{"stopDuration", &PMC::stopDuration}, Field{"brakeForce", &PMC::brakeForce},
                        Field{"stopPointIndex", &PMC::stopPointIndex}, Field{"waypoints", &PMC::waypoints});
    RegisterFields<ScoreText>("ScoreText", Field{"playerScore", &ScoreText::playerScore},
                              Field{"scoreText", &ScoreText::scoreText});
    // This and the next two have no fields to fill, and are registered by name alone.
    RegisterFields<DebugWin>("DebugWin");
    RegisterFields<DebugScore>("DebugScore");
    RegisterFields<DrawCenterOfMassGizmos>("DrawCenterOfMassGizmos");
    using OC = LegacyMirlo::ObjectCulling;
    // OC reaches the culling service's component through the LegacyMirlo alias, so content keeps
    // the plain name "ObjectCulling".
    RegisterFields<OC>("ObjectCulling", Field{"CullDistance", &OC::CullDistance},
                       Field{"FullObjectCulling", &OC::FullObjectCulling}, Field{"objects", &OC::objects},
                       Field{"renderers", &OC::renderers});
    RegisterFields<GameFxManager>("GameFxManager", Field{"showFXEventChannel", &GameFxManager::showFXEventChannel});
}

// Event channels are registered as scriptable asset types, apart from the behaviours above, so
// registering one group does not cover the other. A new channel type needs its own line here.
void RegisterFxAssetTypes() {
    using A = MorvaneFramework::ScriptableAssets;
    A::RegisterType<ShowFXEventChannel>("ShowFXEventChannel");
    A::RegisterType<PlayerFXEventChannel>("PlayerFXEventChannel");
    A::RegisterType<BotFXEventChannel>("BotFXEventChannel");
}

}  // namespace Parkour

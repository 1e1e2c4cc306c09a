// The cataclysm behaviours as content names them (data/README.md lists the
// fields).
#include "gameplay/cataclysm/CataclysmContent.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Prefab.h"
#include "gameplay/cataclysm/CataclysmCycle.h"
#include "gameplay/cataclysm/Cataclysms.h"
#include "gameplay/content/ContentReading.h"

namespace Parkour {
namespace {

using namespace Content;
using engine::ComponentRegistry;

// Tornado, Tsunami and Lava share this because rb is a member of their common base. A body left
// without a link takes the Rigidbody of its own object in CataclysmBody::Awake.
void ReadBody(CataclysmBody& c, const json& j, const char* name) { ObjectLink(c, j, "rb", &CataclysmBody::rb, name); }

}  // namespace

void RegisterCataclysmBehaviours() {
    using C = CataclysmCycle;
    RegisterFields<C>("CataclysmCycle", Field{"tornadoPrefab", &C::tornadoPrefab},
                      Field{"mrBlackPrefab", &C::mrBlackPrefab}, Field{"tsunamiPrefab", &C::tsunamiPrefab},
                      Field{"lavaPrefab", &C::lavaPrefab}, Field{"staticData", &C::staticData},
                      Field{"playerTransform", &C::playerTransform});
    // The manager has no content fields: its kinds and interval arrive through Construct, and its
    // Update does nothing before that.
    RegisterFields<CataclysmManager>("CataclysmManager");
    // Only the turning rate is content. Speed, lifetime and waypoints come from the static data
    // through Construct, which is how MrBlack can use the same behaviour with other values.
    ComponentRegistry::Register<Tornado>("Tornado", [](Tornado& c, const json& j) {
        Only(j, {"rb", "rotateSpeed"});
        Read(j, "rotateSpeed", c.rotateSpeed);
        ReadBody(c, j, "Tornado");
    });
    ComponentRegistry::Register<Tsunami>("Tsunami", [](Tsunami& c, const json& j) {
        Only(j, {"rb"});
        ReadBody(c, j, "Tsunami");
    });
    ComponentRegistry::Register<Lava>("Lava", [](Lava& c, const json& j) {
        Only(j, {"rb"});
        ReadBody(c, j, "Lava");
    });
    ComponentRegistry::Register<EffectZone>("EffectZone", [](EffectZone& c, const json& j) {
        Only(j, {"effectType"});
        std::string type = "Water";
        Read(j, "effectType", type);
        // The match is exact, so "water" in lower case throws instead of falling back to the
        // default.
        if (type == "Water") c.effectType = EffectType::Water;
        else if (type == "Fire") c.effectType = EffectType::Fire;
        else throw std::runtime_error("field \"effectType\" must be \"Water\" or \"Fire\"");
    });
    // MakeCataclysm takes the route from the static data's TornadoWayPoints, not from these
    // components.
    RegisterFields<TornadoWayPoint>("TornadoWayPoint");
    // The delay runs from the end of a cataclysm, not from the moment the bot was hit.
    RegisterFields<BotDeath>("BotDeath", Field{"respawnDelay", &BotDeath::respawnDelay},
                             Field{"botModel", &BotDeath::botModel});
}

}  // namespace Parkour

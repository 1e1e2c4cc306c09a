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

void ReadBody(CataclysmBody& c, const json& j, const char* name) { ObjectLink(c, j, "rb", &CataclysmBody::rb, name); }

}  // namespace

void RegisterCataclysmBehaviours() {
    ComponentRegistry::Register<CataclysmCycle>("CataclysmCycle", [](CataclysmCycle& c, const json& j) {
        Only(j, {"tornadoPrefab", "mrBlackPrefab", "tsunamiPrefab", "lavaPrefab", "staticData", "playerTransform"});
        Read(j, "tornadoPrefab", c.tornadoPrefab);
        Read(j, "mrBlackPrefab", c.mrBlackPrefab);
        Read(j, "tsunamiPrefab", c.tsunamiPrefab);
        Read(j, "lavaPrefab", c.lavaPrefab);
        Read(j, "staticData", c.staticData);
        Read(j, "playerTransform", c.playerTransform);
    });
    ComponentRegistry::Register<CataclysmManager>("CataclysmManager",
                                                  [](CataclysmManager&, const json& j) { Only(j, {}); });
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
        if (type == "Water") c.effectType = EffectType::Water;
        else if (type == "Fire") c.effectType = EffectType::Fire;
        else throw std::runtime_error("field \"effectType\" must be \"Water\" or \"Fire\"");
    });
    ComponentRegistry::Register<TornadoWayPoint>("TornadoWayPoint",
                                                 [](TornadoWayPoint&, const json& j) { Only(j, {}); });
    ComponentRegistry::Register<BotDeath>("BotDeath", [](BotDeath& c, const json& j) {
        Only(j, {"botModel", "respawnDelay"});
        Read(j, "respawnDelay", c.respawnDelay);
        ObjectListLink(c, j, "botModel", &BotDeath::botModel, "BotDeath");
    });
}

}  // namespace Parkour

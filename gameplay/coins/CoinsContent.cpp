#include "gameplay/coins/CoinsContent.h"

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/shop/Currency.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/physics/Colliders.h"
#include "engine/render-state/Rendering.h"
#include "engine/scene/Prefab.h"
#include "gameplay/coins/Coins.h"
#include "gameplay/content/ContentReading.h"

namespace Parkour {

using engine::ComponentRegistry;

void RegisterCoinBehaviours() {
    // Inside the function: the unity batch's neighbours have readers of the same names.
    using namespace Content;
    ComponentRegistry::Register<Coin>("Coin", [](Coin& c, const json& j) {
        Only(j, {"playerTag", "currency", "amount", "heightOffset", "collectedVariable", "onCoinCollected"});
        Read(j, "playerTag", c.playerTag);
        Read(j, "amount", c.amount);
        Read(j, "heightOffset", c.heightOffset);
        AssetLink(c, j, "currency", &Coin::currency, "Coin");
        AssetLink(c, j, "collectedVariable", &Coin::collectedVariable, "Coin");
        AssetLink(c, j, "onCoinCollected", &Coin::onCoinCollected, "Coin");
    });
    ComponentRegistry::Register<GemCoin>("GemCoin", [](GemCoin& c, const json& j) {
        Only(j, {"grabCollider", "movingSpeed", "visual", "gemsAmount", "amount"});
        Read(j, "movingSpeed", c.movingSpeed);
        Read(j, "amount", c.amount);
        ObjectLink(c, j, "grabCollider", &GemCoin::grabCollider, "GemCoin");
        ObjectLink(c, j, "visual", &GemCoin::visual, "GemCoin");
        AssetLink(c, j, "gemsAmount", &GemCoin::gemsAmount, "GemCoin");
    });
    ComponentRegistry::Register<PlayerCoinCollector>("PlayerCoinCollector", [](PlayerCoinCollector& c, const json& j) {
        Only(j, {"collectVFX", "collectPoint", "collectDistance"});
        Read(j, "collectDistance", c.collectDistance);
        ObjectLink(c, j, "collectVFX", &PlayerCoinCollector::collectVFX, "PlayerCoinCollector");
        ObjectLink(c, j, "collectPoint", &PlayerCoinCollector::collectPoint, "PlayerCoinCollector");
    });
}

}  // namespace Parkour

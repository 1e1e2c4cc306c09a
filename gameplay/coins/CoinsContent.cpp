/*
 * Binds the names used in content to members of the three coin behaviours, one registration call
 * per behaviour; a renamed key here no longer matches existing content.
 */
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
    // The three pointer fields may stay unset: the coin checks each for null on touch and skips
    // that part of the payout.
    RegisterFields<Coin>("Coin", Field{"playerTag", &Coin::playerTag}, Field{"amount", &Coin::amount},
                         Field{"heightOffset", &Coin::heightOffset}, Field{"currency", &Coin::currency},
                         Field{"collectedVariable", &Coin::collectedVariable},
                         Field{"onCoinCollected", &Coin::onCoinCollected});
    // The target and the moving flag are left out because Grab sets them during play.
    RegisterFields<GemCoin>("GemCoin", Field{"movingSpeed", &GemCoin::movingSpeed}, Field{"amount", &GemCoin::amount},
                            Field{"grabCollider", &GemCoin::grabCollider}, Field{"visual", &GemCoin::visual},
                            Field{"gemsAmount", &GemCoin::gemsAmount});
    using P = PlayerCoinCollector;
    // Without a collectPoint the collector uses its own transform; without collectVFX it collects
    // with no particles.
    RegisterFields<P>("PlayerCoinCollector", Field{"collectDistance", &P::collectDistance},
                      Field{"collectVFX", &P::collectVFX}, Field{"collectPoint", &P::collectPoint});
}

}  // namespace Parkour

#pragma once
// The coins as content names them (fields: data/README.md, "The course's
// coins"): "Coin" (the course coin), "GemCoin" and "PlayerCoinCollector".
namespace Parkour {
void RegisterCoinBehaviours();
}

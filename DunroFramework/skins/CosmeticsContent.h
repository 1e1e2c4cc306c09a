#pragma once
// The cosmetics' content types: the skin, catalogue, applicator, case,
// reward and small-action assets by their type names, and the behaviours
// their templates carry.
namespace DunroFramework {
void RegisterCosmeticsAssetTypes();
void RegisterCosmeticsBehaviours();
}  // namespace DunroFramework

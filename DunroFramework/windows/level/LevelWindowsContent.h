#pragma once
// The level windows, the trail shop, the head-up views and the inventory
// view as content types (data/README.md lists their fields).
namespace DunroFramework {
void RegisterLevelWindowContent();
}

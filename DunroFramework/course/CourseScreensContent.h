#pragma once
// Makes the course screens and widgets, the currency widgets and the shop
// screen nameable in template files. The stand variable is the skins'
// (the cosmetics' asset types).
namespace DunroFramework {
void RegisterCourseScreenContent();
}  // namespace DunroFramework

#pragma once
// Makes the course screens and widgets, the currency widgets and the shop
// screen nameable in template files, and the stand variable in the
// scriptable catalogue.
namespace DunroFramework {
void RegisterCourseScreenContent();
void RegisterCourseScreenAssetTypes();
}  // namespace DunroFramework

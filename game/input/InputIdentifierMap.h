/*
 * Provides compile-time int constants for comparison with the index that an input command carries.
 * Each is hashed from the string in its initializer, and the assertions at the end pin four of the
 * results.
 */
#pragma once
// Ids of the input identifiers: the name hash of each identifier's name. The
// input commands carry them as `Index`.
#include "core/base/IndexGenerator.h"

namespace Game {

struct InputIdentifierMap {
    using IndexGenerator = ZEMTFramework::Core::IndexGenerator;

    // The string decides the value, not the constant's own name: renaming a constant keeps its id,
    // while editing its string changes it. The string therefore has to stay equal to the
    // identifier name used in the settings table, or commands for that action no longer match the
    // constant.
    static constexpr int CamModeChange = IndexGenerator::GetIndexForType("CamModeChange");
    static constexpr int Cancel = IndexGenerator::GetIndexForType("Cancel");
    static constexpr int Click = IndexGenerator::GetIndexForType("Click");
    static constexpr int Delta = IndexGenerator::GetIndexForType("Delta");
    static constexpr int Fire = IndexGenerator::GetIndexForType("Fire");
    static constexpr int Interact = IndexGenerator::GetIndexForType("Interact");
    static constexpr int Jump = IndexGenerator::GetIndexForType("Jump");
    static constexpr int Look = IndexGenerator::GetIndexForType("Look");
    static constexpr int MiddleClick = IndexGenerator::GetIndexForType("MiddleClick");
    static constexpr int Move = IndexGenerator::GetIndexForType("Move");
    static constexpr int Navigate = IndexGenerator::GetIndexForType("Navigate");
    static constexpr int Point = IndexGenerator::GetIndexForType("Point");
    static constexpr int RightClick = IndexGenerator::GetIndexForType("RightClick");
    static constexpr int ScrollWheel = IndexGenerator::GetIndexForType("ScrollWheel");
    static constexpr int Submit = IndexGenerator::GetIndexForType("Submit");
    static constexpr int Touch0 = IndexGenerator::GetIndexForType("Touch0");
    static constexpr int Touch1 = IndexGenerator::GetIndexForType("Touch1");
    static constexpr int TrackedDeviceOrientation = IndexGenerator::GetIndexForType("TrackedDeviceOrientation");
    static constexpr int TrackedDevicePosition = IndexGenerator::GetIndexForType("TrackedDevicePosition");
    static constexpr int UseWeapon = IndexGenerator::GetIndexForType("UseWeapon");
};

// The ids are hashes, so they follow no order and can be negative, as MiddleClick is; they do not
// suit array indexing. A change in hashing that alters one of these four values stops the build
// here.
static_assert(InputIdentifierMap::CamModeChange == 449843287);
static_assert(InputIdentifierMap::Jump == 160593506);
static_assert(InputIdentifierMap::MiddleClick == -1372442112);
static_assert(InputIdentifierMap::UseWeapon == 1726307868);

}  // namespace Game

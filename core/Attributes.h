#pragma once
// Markers for editors and checks outside the run time: they expand to nothing
// and change no behaviour. (The marker of fields that hold a world single is
// ZEMT_SINGLE in core/Markers.h.)
//
//   ZEMT_FEATURE("Abilities", "Combat")
//   ZEMT_REQUIRED_AT_CONTAINER(HealthComponent, TransformComponent)
//   class DamageSystem : public BaseSystem { ... };
//
//   ZEMT_HIDE_IN_INSPECTOR int cachedIndex = 0;
//   ZEMT_READ_ONLY int Points = 0;

// Groups a component or system type under named features.
#define ZEMT_FEATURE(...)
// Types that must be present in the same entity container.
#define ZEMT_REQUIRED_AT_CONTAINER(...)
// Editor display: hide the field.
#define ZEMT_HIDE_IN_INSPECTOR
// Editor display: show the field read-only.
#define ZEMT_READ_ONLY

#pragma once
// Markers read by the generator (tools/codegen). They expand to nothing; the
// generator scans headers for them. Keep each marked class head on one
// declaration with its base list, e.g.
//
//   ZEMT_COMPONENT
//   class PlayerPointsComponent : public BaseComponent, public ISavebleComponent {
//   public:
//       ZEMT_FIELD(0) int Points = 0;
//   };
//
//   ZEMT_SYSTEM
//   class ScoreSystem : public BaseSystem, public IReactGlobalCommand<SaveCommand> {
//       ZEMT_SINGLE std::shared_ptr<ScoreComponent> score;
//       ZEMT_REQUIRED std::shared_ptr<PlayerPointsComponent> points;
//   };

// The editor markers (ZEMT_DOC, ZEMT_REQUIRED_AT_CONTAINER, ...) come with these.
#include "core/base/Attributes.h"

// A component type: gets a type hash, a dense index, a mask, a factory entry.
#define ZEMT_COMPONENT
// A system type: gets a factory entry and a command binder.
#define ZEMT_SYSTEM
// A serialized field of a component, with its key in the resolver record.
#define ZEMT_FIELD(key)
// A system field filled from the owner entity's component of that type.
#define ZEMT_REQUIRED
// A system field filled with the world's single component or system of that type.
#define ZEMT_SINGLE
// A component field stored in its blueprint (the engine's stored fields).
#define ZEMT_STORED

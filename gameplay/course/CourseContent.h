#pragma once
// Makes the course's behaviours nameable in template and scene files and its
// asset kinds in the scriptable catalogue (fields: data/README.md, "Course").
namespace Parkour {
// Both of the below.
void RegisterCourseContent();
void RegisterCourseBehaviours();
// The course's asset kinds (TransformVariable, LevelCheckpointEvent,
// LevelElementTypeEvent, LevelsConfig) for ScriptableObjects.json.
void RegisterCourseAssetTypes();
}  // namespace Parkour

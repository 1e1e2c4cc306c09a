#pragma once
// Makes the course's behaviours nameable in template and scene files and its
// asset kinds in the scriptable catalogue (fields: data/README.md, "Course").
namespace Parkour {
void RegisterCourseContent();
}

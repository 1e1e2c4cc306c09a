#pragma once
// A documentation mark as the generator reads it from a ZEMT_DOC marker:
// segment tags and a comment. `ZEMT_DOC("UI", "shows a window")` (two
// texts) is a tag and a comment; with one text or three and more, the first
// is a tag and of the rest the first text equal to the last is the comment,
// every other text a further tag.
#include <optional>
#include <string>
#include <vector>

namespace ZEMTFramework::Core {

class DocumentationAttribute {
public:
    // A tag and a comment.
    DocumentationAttribute(std::optional<std::string> segmentType, std::optional<std::string> comment);
    // A tag followed by further tags and the comment.
    DocumentationAttribute(std::optional<std::string> tag,
                           const std::vector<std::optional<std::string>>& tagsAndComment);
    // The constructor a marker with these texts picks (two texts: tag and comment).
    static DocumentationAttribute FromMarker(const std::vector<std::optional<std::string>>& texts);

    std::vector<std::optional<std::string>> SegmentType;
    std::optional<std::string> Comment;
};

// A second mark of the family; no element carries it and nothing reads it.
struct ScenarioAttribute {
    std::string ScenarioName;
    float ScenarioStep = 0.0f;
    std::string Comment;
};

}  // namespace ZEMTFramework::Core

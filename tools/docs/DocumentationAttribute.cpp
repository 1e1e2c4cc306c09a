/*
 * Sorts the texts of a marker into segment tags and a comment, with FromMarker choosing the
 * constructor by their number. SegmentType ends up with at least one entry, which is an empty
 * optional when the marker has no texts.
 */
#include "tools/docs/DocumentationAttribute.h"

namespace ZEMTFramework::Core {

DocumentationAttribute::DocumentationAttribute(std::optional<std::string> segmentType,
                                               std::optional<std::string> comment)
    : Comment(std::move(comment)) {
    SegmentType.reserve(4);
    SegmentType.push_back(std::move(segmentType));
}

DocumentationAttribute::DocumentationAttribute(std::optional<std::string> tag,
                                               const std::vector<std::optional<std::string>>& tagsAndComment) {
    SegmentType.reserve(4);
    SegmentType.push_back(std::move(tag));
    if (tagsAndComment.empty()) return;
    // The search must stop, as the last text equals itself. For the rest "x", "y", "x" it stops at
    // 0: the comment is the first "x", and "y" and the second "x" become tags.
    std::size_t commentAt = 0;
    while (tagsAndComment[commentAt] != tagsAndComment.back()) ++commentAt;
    for (std::size_t i = 0; i < tagsAndComment.size(); ++i) {
        if (i == commentAt) Comment = tagsAndComment[i];
        else SegmentType.push_back(tagsAndComment[i]);
    }
}

DocumentationAttribute DocumentationAttribute::FromMarker(const std::vector<std::optional<std::string>>& texts) {
    if (texts.size() == 2) return DocumentationAttribute(texts[0], texts[1]);
    if (texts.empty())
        return DocumentationAttribute(std::optional<std::string>{}, std::vector<std::optional<std::string>>{});
    return DocumentationAttribute(texts[0], std::vector<std::optional<std::string>>(texts.begin() + 1, texts.end()));
}

}  // namespace ZEMTFramework::Core

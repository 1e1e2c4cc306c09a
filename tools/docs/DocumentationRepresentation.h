#pragma once
// One documented type of the documentation registry. A record refers to its
// two text arrays: a copy shares them, and equality compares them by
// identity, so a record equals its copies and not a record rebuilt from the
// same texts.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZEMTFramework::Core {

enum class DocumentationType : std::int32_t { Common = 0, Component = 1, System = 2 };

using DocumentationTexts = std::shared_ptr<const std::vector<std::string>>;

struct DocumentationRepresentation {
    DocumentationTexts SegmentTypes;
    DocumentationTexts Comments;
    std::optional<std::string> DataType;
    ZEMTFramework::Core::DocumentationType DocumentationType = DocumentationType::Common;
    std::optional<std::string> FilePath;  // never set by the registry; takes no part in equality

    bool Equals(const DocumentationRepresentation& other) const {
        return SegmentTypes == other.SegmentTypes && Comments == other.Comments && DataType == other.DataType &&
               DocumentationType == other.DocumentationType;
    }
    bool operator==(const DocumentationRepresentation& other) const { return Equals(other); }

    std::int32_t GetHashCode() const {
        // Wrapping 32-bit arithmetic, done unsigned.
        std::uint32_t h = 1939168364u;
        const auto mix = [&h](std::uint32_t part) { h = h * static_cast<std::uint32_t>(-1521134295) + part; };
        mix(static_cast<std::uint32_t>(std::hash<const void*>{}(SegmentTypes.get())));
        mix(static_cast<std::uint32_t>(std::hash<const void*>{}(Comments.get())));
        mix(DataType ? static_cast<std::uint32_t>(std::hash<std::string>{}(*DataType)) : 0u);
        mix(static_cast<std::uint32_t>(DocumentationType));
        return static_cast<std::int32_t>(h);
    }
};

// A record with fresh arrays.
inline DocumentationRepresentation MakeDocumentation(std::vector<std::string> segmentTypes,
                                                     std::vector<std::string> comments, std::string dataType,
                                                     DocumentationType kind) {
    return {std::make_shared<const std::vector<std::string>>(std::move(segmentTypes)),
            std::make_shared<const std::vector<std::string>>(std::move(comments)), std::move(dataType), kind,
            std::nullopt};
}

}  // namespace ZEMTFramework::Core

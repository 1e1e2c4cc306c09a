#pragma once
// Resources read by path from the content folder (Application::contentPath).
// A path is relative, '/'-separated, and may leave out the ".json"
// extension. Paths that climb out of the content folder ("..", absolute
// paths, empty segments, backslashes, NUL) are refused.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Resources {
public:
    static bool IsSafeRelativePath(std::string_view path);
    // The file a resource path names, if it exists (the exact name first,
    // then with ".json").
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    static bool Exists(std::string_view path) { return Resolve(path).has_value(); }

    // The file's text; empty when missing or refused (refusals are logged).
    static std::optional<std::string> LoadText(std::string_view path);
    // The file's JSON; empty when missing, refused or malformed (the last two
    // are logged with the file name and the parser's message).
    static std::optional<nlohmann::json> LoadJson(std::string_view path);
    // Same, but preserving member order.
    static std::optional<nlohmann::ordered_json> LoadOrderedJson(std::string_view path);
};

}  // namespace engine

/*
 * Turns a resource path into a file under the content folder and reads it as text or JSON. Each
 * load runs through Resolve, which checks the path before touching the disk, then through
 * LoadText; the JSON loaders add only the parsing. Failures come back as an empty optional, and a
 * file that simply does not exist is not logged.
 */
#include "engine/app/Resources.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/base/Log.h"

namespace engine {

bool Resources::IsSafeRelativePath(std::string_view path) {
    // A leading '/' matters most: joining an absolute path to the content folder would discard the
    // folder.
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // "ui//menu" splits into "ui", "" and "menu", and is refused at the empty part.
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part)
            if (c == '\\' || c == '\0' || c == ':') return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) {
    if (!IsSafeRelativePath(path)) {
        Log::Error("Resources: refused path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    const std::filesystem::path base = Application::contentPath();
    std::error_code ec;
    std::filesystem::path exact = base / std::string(path);
    // Directories do not count: with a folder "ui/menu" and a file "ui/menu.json", the path
    // "ui/menu" gives the file.
    if (std::filesystem::is_regular_file(exact, ec)) return exact;
    std::filesystem::path withJson = base / (std::string(path) + ".json");
    if (std::filesystem::is_regular_file(withJson, ec)) return withJson;
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Error("Resources: cannot read \"" + file->string() + "\"");
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file inserts nothing and sets the fail bit on `text`, but str() still gives "", so
    // the result is an empty string rather than no value.
    text << in.rdbuf();
    return text.str();
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    auto text = LoadText(path);
    if (!text) return std::nullopt;
    try {
        return nlohmann::json::parse(*text);
    } catch (const std::exception& e) {
        Log::Error("Resources: \"" + std::string(path) + "\" is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

std::optional<nlohmann::ordered_json> Resources::LoadOrderedJson(std::string_view path) {
    auto text = LoadText(path);
    if (!text) return std::nullopt;
    try {
        return nlohmann::ordered_json::parse(*text);
    } catch (const std::exception& e) {
        Log::Error("Resources: \"" + std::string(path) + "\" is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

}  // namespace engine

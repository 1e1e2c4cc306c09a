#pragma once
// Reading the bundled content and checking texts, for tests of any folder.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace TestSupport {

// A JSON file of the bundled content, by its path under data/.
inline nlohmann::json ReadBundledJson(const std::string& path) {
    std::ifstream in(std::string(ZEMT_SOURCE_DIR) + "/data/" + path);
    return nlohmann::json::parse(in);
}

inline bool Contains(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

}  // namespace TestSupport

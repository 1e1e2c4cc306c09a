#include "sdk/base/JsonSettings.h"

namespace sdk::settings {

nlohmann::json Parse(std::string_view jsonText, const std::string& what) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(jsonText);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::invalid_argument(what + ": not JSON (" + e.what() + ")");
    }
    if (!json.is_object()) throw std::invalid_argument(what + ": the settings must be a JSON object");
    return json;
}

}  // namespace sdk::settings

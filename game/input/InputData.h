#pragma once
// The current input values by action name, where input producers (the web
// and mobile input service, the on-screen buttons, bots) and consumers (the
// player, the camera) meet: three tables, bool, float and 2-vector. Values
// live for the run and are not saved.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace Game {

// Reading a name that the table does not hold.
class InputDataKeyError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class InputData {
public:
    static constexpr const char* DefaultPath = "StaticData/InputData";

    void Set(const std::string& name, bool value) { boolActionsMap[name] = value; }
    void Set(const std::string& name, float value) { floatActionsMap[name] = value; }
    void Set(const std::string& name, glm::vec2 value) { vector2ActionsMap[name] = value; }

    // Throw InputDataKeyError naming the key when the table lacks it.
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    glm::vec2 GetVector2(std::string_view name) const;

    bool HasBool(std::string_view name) const { return boolActionsMap.contains(name); }
    bool HasFloat(std::string_view name) const { return floatActionsMap.contains(name); }
    bool HasVector2(std::string_view name) const { return vector2ActionsMap.contains(name); }

    // {"bool": {"Jump": false}, "float": {}, "vector2": {"Movement": [0, 0]}}
    // from a content resource; null (logged, naming the file and the field)
    // when it is missing or wrong.
    static std::shared_ptr<InputData> Load(std::string_view resourcePath = DefaultPath);

    std::map<std::string, bool, std::less<>> boolActionsMap;
    std::map<std::string, float, std::less<>> floatActionsMap;
    std::map<std::string, glm::vec2, std::less<>> vector2ActionsMap;
};

}  // namespace Game

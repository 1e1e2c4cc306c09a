#pragma once
// The concrete variables: each reads and writes its own table of the current
// saver under the asset's name.
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "MorvaneFramework/variables/ScriptableVariable.h"
#include "core/base/Attributes.h"

namespace MorvaneFramework {

class BoolVariable : public ScriptableVariable<bool> {
public:
    void SaveValue() override;
    bool TryLoadFromSaveSystem(bool& value) override;
};

// Content may give it a least value ("minValue", e.g. 0 for a balance): a
// saved value below it is raised to it with a warning naming the save file.
class IntVariable : public ScriptableVariable<int> {
public:
    int minValue = std::numeric_limits<int>::min();
    void SaveValue() override;
    bool TryLoadFromSaveSystem(int& value) override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

// Refuses non-finite values: an infinity or NaN (a division by zero) is
// logged and the variable keeps its value.
class FloatVariable : public ScriptableVariable<float> {
public:
    void SaveValue() override;
    bool TryLoadFromSaveSystem(float& value) override;

protected:
    bool Accepts(const float& value) override;
};

class StringVariable : public ScriptableVariable<std::string> {
public:
    void SaveValue() override;
    bool TryLoadFromSaveSystem(std::string& value) override;
};

class LongVariable : public ScriptableVariable<std::int64_t> {
public:
    void SaveValue() override;
    bool TryLoadFromSaveSystem(std::int64_t& value) override;
};

// Element kind number -> flag, in dictionary order; saved as the JSON text
// {"m_Keys":[...],"m_Values":[...]} in the string table. Stored text that is
// not such JSON is logged and the default is used.
using ElementsDict = std::vector<std::pair<int, bool>>;
class ElementsDictVariable : public ScriptableVariable<ElementsDict> {
public:
    void SaveValue() override;
    bool TryLoadFromSaveSystem(ElementsDict& value) override;
    static std::string ToJson(const ElementsDict& value);
    // False (with the reason) when the text is not an elements dictionary.
    static bool FromJson(const std::string& text, ElementsDict& value, std::string& error);
};

// A list variable that persists starts every load empty.
class StringListVariable : public ScriptableVariable<std::vector<std::string>> {
public:
    void SaveValue() override {}
    bool TryLoadFromSaveSystem(std::vector<std::string>& value) override {
        value.clear();
        return true;
    }
};

class HasPlayerLeftReviewVariable : public BoolVariable {};
class NoAdsActiveVariable : public BoolVariable {};
class PlayerCameraLockVariable : public BoolVariable {};
class PlayerMoveLockVariable : public BoolVariable {};
ZEMT_DOC(Doc::Variables, Doc::Bool, "whether the jump boost lasts without end")
class HasInfinityJumpBoostVariable : public BoolVariable {};
ZEMT_DOC(Doc::Variables, Doc::Bool, "whether the move speed boost lasts without end")
class HasInfinityMoveSpeedBoostVariable : public BoolVariable {};
ZEMT_DOC(Doc::Variables, Doc::Bool, "whether the jump boost is on")
class IsJumpBoostOnVariable : public BoolVariable {};
ZEMT_DOC(Doc::Variables, Doc::Bool, "whether the move speed boost is on")
class IsMoveSpeedBoostOnVariable : public BoolVariable {};
class PlayerGameLaunchCountVariable : public IntVariable {};
class PlayerScoreVariable : public IntVariable {};
ZEMT_DOC(Doc::Variables, Doc::Float, Doc::Player, "the player's jump speed")
class PlayerJumpSpeedVariable : public FloatVariable {};
ZEMT_DOC(Doc::Variables, Doc::Float, Doc::Player, "the player's move speed")
class PlayerMoveSpeedVariable : public FloatVariable {};

}  // namespace MorvaneFramework

/*
 * Ties typed variable assets to the key-value save, one typed table entry per asset name. The
 * shared template calls the two save hooks here. A load hook returns false when nothing usable is
 * stored, and a save hook does nothing when there is no current saver. Integers add a lower bound,
 * floats a finiteness check, and dictionaries travel as JSON text in the string table.
 */
#include "MorvaneFramework/variables/Variables.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/KeyValueSaver.h"
#include "MorvaneFramework/variables/ScriptableVariable-inl.h"
#include "core/base/ZEMTDebug.h"

namespace MorvaneFramework {

using ZEMTFramework::Core::ZEMTDebug;

// The template's member bodies come from the -inl header included above, so these instantiations
// emit them once for each value type. A variable over a new value type needs its own line here, or
// a unit that sees only the plain header fails to link.
template class ScriptableVariable<bool>;
template class ScriptableVariable<int>;
template class ScriptableVariable<float>;
template class ScriptableVariable<std::string>;
template class ScriptableVariable<std::int64_t>;
template class ScriptableVariable<ElementsDict>;
template class ScriptableVariable<std::vector<std::string>>;

void BoolVariable::SaveValue() {
    if (Saver* s = CurrentSaver()) s->SetBool(name(), _value);
}
bool BoolVariable::TryLoadFromSaveSystem(bool& value) {
    Saver* s = CurrentSaver();
    return s && s->TryGetBool(name(), value);
}

void IntVariable::SaveValue() {
    if (Saver* s = CurrentSaver()) s->SetInt(name(), _value);
}
// A value that is too low still counts as loaded: with minValue 0 and a stored -5, the warning is
// logged, value becomes 0 and the result is true. The default is not used in that case.
bool IntVariable::TryLoadFromSaveSystem(int& value) {
    Saver* s = CurrentSaver();
    if (!s || !s->TryGetInt(name(), value)) return false;
    if (value < minValue) {
        ZEMTDebug::LogWarning("[IntVariable] " + name() + ": the saved value " + std::to_string(value) + " in " +
                              KeyValueSaver::FilePath() + " is below its least, " + std::to_string(minValue) +
                              "; using " + std::to_string(minValue));
        value = minValue;
    }
    return true;
}
// The bound can only be checked once both reads are done. Without a "minValue" field the bound
// stays at the lowest int, so no default fails; with minValue 0, a default of -1 throws.
void IntVariable::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    ScriptableVariable<int>::ReadFields(fields, assets, file);
    AssetFields::Read(fields, "minValue", minValue, file);
    if (DefaultValue() < minValue) throw ZEMTFramework::Engine::ContentError(file, "defaultValue", "below minValue");
}

void FloatVariable::SaveValue() {
    if (Saver* s = CurrentSaver()) s->SetFloat(name(), _value);
}
bool FloatVariable::TryLoadFromSaveSystem(float& value) {
    Saver* s = CurrentSaver();
    return s && s->TryGetFloat(name(), value);
}
// std::isfinite is false for NaN and for both infinities, so one test covers them all.
bool FloatVariable::Accepts(const float& value) {
    if (std::isfinite(value)) return true;
    ZEMTDebug::LogError("[FloatVariable] " + name() + ": refused a non-finite value");
    return false;
}

void StringVariable::SaveValue() {
    if (Saver* s = CurrentSaver()) s->SetString(name(), _value);
}
bool StringVariable::TryLoadFromSaveSystem(std::string& value) {
    Saver* s = CurrentSaver();
    return s && s->TryGetString(name(), value);
}

void LongVariable::SaveValue() {
    if (Saver* s = CurrentSaver()) s->SetLong(name(), _value);
}
bool LongVariable::TryLoadFromSaveSystem(std::int64_t& value) {
    Saver* s = CurrentSaver();
    return s && s->TryGetLong(name(), value);
}

// Entry i of one list belongs to entry i of the other: (3, true), (7, false) becomes
// {"m_Keys":[3,7],"m_Values":[true,false]}. The ordered JSON type keeps the keys list first in the
// text, and an empty dictionary gives two empty lists.
std::string ElementsDictVariable::ToJson(const ElementsDict& value) {
    nlohmann::ordered_json json = {{"m_Keys", nlohmann::ordered_json::array()},
                                   {"m_Values", nlohmann::ordered_json::array()}};
    for (const auto& [key, flag] : value) {
        json["m_Keys"].push_back(key);
        json["m_Values"].push_back(flag);
    }
    return json.dump();
}

bool ElementsDictVariable::FromJson(const std::string& text, ElementsDict& value, std::string& error) {
    // With exceptions turned off, malformed text yields a discarded value, which the next test
    // turns into an ordinary false.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return false;
    }
    auto keys = json.find("m_Keys");
    auto values = json.find("m_Values");
    if (keys == json.end() || values == json.end() || !keys->is_array() || !values->is_array() ||
        keys->size() != values->size()) {
        error = "\"m_Keys\" and \"m_Values\" are not two lists of one length";
        return false;
    }
    ElementsDict read;
    for (std::size_t i = 0; i < keys->size(); ++i) {
        if (!(*keys)[i].is_number_integer() || !(*values)[i].is_boolean()) {
            error = "entry " + std::to_string(i) + " is not a number and a flag";
            return false;
        }
        const int key = (*keys)[i].get<int>();
        const bool flag = (*values)[i].get<bool>();
        // A repeated key keeps its first position and takes the last flag: keys [1,2,1] with flags
        // [true,false,false] read as (1, false), (2, false). So the result holds each key once.
        bool replaced = false;
        for (auto& entry : read)
            if (entry.first == key) entry.second = flag, replaced = true;
        if (!replaced) read.emplace_back(key, flag);
    }
    // Assigned only after every entry has passed, so a failed read leaves the caller's value as it
    // was.
    value = std::move(read);
    return true;
}

void ElementsDictVariable::SaveValue() {
    if (Saver* s = CurrentSaver()) s->SetString(name(), ToJson(_value));
}

// A missing saver or entry returns false without a log line; only text that is present but
// unreadable is logged.
bool ElementsDictVariable::TryLoadFromSaveSystem(ElementsDict& value) {
    Saver* s = CurrentSaver();
    std::string text;
    if (!s || !s->TryGetString(name(), text)) return false;
    std::string error;
    if (FromJson(text, value, error)) return true;
    ZEMTDebug::LogError("[ElementsDictVariable] " + name() + ": the stored value is unreadable (" + error +
                        "); using the default");
    return false;
}

}  // namespace MorvaneFramework

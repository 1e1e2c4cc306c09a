/*
 * Turns the inventory into compact JSON text and back, on top of a small table that keeps its
 * pairs in a vector. On the way out, Table splits the pairs into two parallel arrays. On the way
 * in, ReadTable fetches both arrays through Integers and Integer, and AfterDeserialize joins them
 * again. Refusals are thrown as std::invalid_argument with the place in the message, such as
 * Trails._keys[2], so a caller has one exception type to catch.
 */
#include "game/data/InventoryData.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Game {

template <typename TKey, typename TValue>
bool DictionaryData_Base<TKey, TValue>::TryAdd(const TKey& key, const TValue& value) {
    if (Find(key)) return false;
    entries.emplace_back(key, value);
    return true;
}

template <typename TKey, typename TValue>
TValue* DictionaryData_Base<TKey, TValue>::Find(const TKey& key) {
    auto it = std::find_if(entries.begin(), entries.end(), [&key](const auto& e) { return e.first == key; });
    return it == entries.end() ? nullptr : &it->second;
}

template <typename TKey, typename TValue>
const TValue* DictionaryData_Base<TKey, TValue>::Find(const TKey& key) const {
    // Shares the search of the other overload, which only reads the entries, so casting const away
    // changes nothing.
    return const_cast<DictionaryData_Base*>(this)->Find(key);
}

template <typename TKey, typename TValue>
void DictionaryData_Base<TKey, TValue>::Set(const TKey& key, const TValue& value) {
    if (TValue* existing = Find(key)) *existing = value;
    else entries.emplace_back(key, value);
}

template <typename TKey, typename TValue>
void DictionaryData_Base<TKey, TValue>::AfterDeserialize(const std::vector<TKey>& keys,
                                                         const std::vector<TValue>& values) {
    if (keys.size() != values.size())
        throw std::invalid_argument("_keys has " + std::to_string(keys.size()) + " entries and _values " +
                                    std::to_string(values.size()));
    // Pairs are appended to what the table already holds, and those added before a repeated key
    // stay in it. FromJson fills a local object, so a half-read table never reaches its caller.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!TryAdd(keys[i], values[i]))
            throw std::invalid_argument("the key " + std::to_string(keys[i]) + " is given twice");
}

// The member definitions live in this source file, so a table of other types needs its own
// instantiation here or it will not link.
template class DictionaryData_Base<int, int>;

namespace {

nlohmann::ordered_json Table(const DictionaryData_Base<int, int>& table) {
    // Created as arrays explicitly, because an empty table must be written as [] and a default
    // JSON value would come out as null.
    nlohmann::ordered_json keys = nlohmann::ordered_json::array(), values = nlohmann::ordered_json::array();
    for (const auto& [key, value] : table.Entries()) {
        keys.push_back(key);
        values.push_back(value);
    }
    nlohmann::ordered_json j;
    j["_keys"] = std::move(keys);
    j["_values"] = std::move(values);
    return j;
}

int Integer(const nlohmann::json& v, const std::string& where) {
    if (!v.is_number_integer()) throw std::invalid_argument(where + ": expected an integer");
    // Read as 64 bits first, so that 2147483648 is refused by the range check instead of being
    // changed by the cast to int.
    const auto n = v.get<std::int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) throw std::invalid_argument(where + ": out of the 32-bit range");
    return static_cast<int>(n);
}

std::vector<int> Integers(const nlohmann::json& table, const char* member, const std::string& where) {
    std::vector<int> result;
    auto it = table.find(member);
    // A missing or null array counts as empty, so one key without any _values is reported later as
    // 1 entry against 0.
    if (it == table.end() || it->is_null()) return result;
    if (!it->is_array()) throw std::invalid_argument(where + "." + member + ": expected an array");
    for (std::size_t i = 0; i < it->size(); ++i)
        result.push_back(Integer((*it)[i], where + "." + member + "[" + std::to_string(i) + "]"));
    return result;
}

void ReadTable(const nlohmann::json& root, const char* member, DictionaryData_Base<int, int>& table) {
    auto it = root.find(member);
    if (it == root.end() || it->is_null()) return;
    if (!it->is_object()) throw std::invalid_argument(std::string(member) + ": expected an object");
    try {
        table.AfterDeserialize(Integers(*it, "_keys", member), Integers(*it, "_values", member));
    } catch (const std::invalid_argument& e) {
        const std::string message = e.what();
        // Messages from Integers already start with the member's name and pass unchanged; those
        // from AfterDeserialize do not, and become, for example, "Trails: the key 5 is given
        // twice".
        if (message.rfind(member, 0) == 0) throw;
        throw std::invalid_argument(std::string(member) + ": " + message);
    }
}

}  // namespace

std::string InventoryData::ToJson() const {
    nlohmann::ordered_json j;
    j["AppliedItems"]["Trail"] = AppliedItems.Trail;
    j["AppliedItems"]["Vehicle"] = AppliedItems.Vehicle;
    j["Trails"] = Table(Trails);
    j["Vehicles"] = Table(Vehicles);
    return j.dump();
}

InventoryData InventoryData::FromJson(const std::string& text) {
    // With exceptions turned off, bad syntax gives a discarded value, which is then reported as
    // std::invalid_argument like the other refusals.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) throw std::invalid_argument("not JSON");
    if (!root.is_object()) throw std::invalid_argument("expected an object");
    InventoryData data;
    if (auto applied = root.find("AppliedItems"); applied != root.end() && !applied->is_null()) {
        if (!applied->is_object()) throw std::invalid_argument("AppliedItems: expected an object");
        if (applied->contains("Trail")) data.AppliedItems.Trail = Integer((*applied)["Trail"], "AppliedItems.Trail");
        if (applied->contains("Vehicle"))
            data.AppliedItems.Vehicle = Integer((*applied)["Vehicle"], "AppliedItems.Vehicle");
    }
    ReadTable(root, "Trails", data.Trails);
    ReadTable(root, "Vehicles", data.Vehicles);
    return data;
}

}  // namespace Game

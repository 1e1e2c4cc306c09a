#pragma once
// The record of the key-value save file "/vrkqnd.json": a time stamp and five
// independent typed tables. One key may stand in several tables.
#include <cstdint>
#include <string>
#include <vector>

#include "MorvaneFramework/assets/OrderedTable.h"

namespace MorvaneFramework {

struct SaveData {
    std::int64_t timestamp = 0;
    OrderedTable<std::int32_t> intSaveDict;
    OrderedTable<bool> boolSaveDict;
    OrderedTable<float> floatSaveDict;
    OrderedTable<std::string> stringSaveDict;
    OrderedTable<std::int64_t> longSaveDict;
};

// The compact JSON text of the record: six members in field order, each
// table as {"_serializedList":[{"Key":...,"Value":...},...]}, no white space.
std::string ToJson(const SaveData& data);

// Reads a record. False when the text is not a JSON object at all (`error`
// says why). Otherwise every well-formed pair is kept; each pair or member
// that cannot be used is skipped and described in `problems`.
bool FromJson(const std::string& text, SaveData& data, std::string& error, std::vector<std::string>& problems);

}  // namespace MorvaneFramework

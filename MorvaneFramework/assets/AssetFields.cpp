/*
 * Reads a pool's size limit and item template from JSON, where an absent or null field leaves its
 * target as it was.
 */
#include "MorvaneFramework/assets/AssetFields.h"

#include <exception>

#include "engine/scene/Prefab.h"

namespace MorvaneFramework::AssetFields {

void ReadTemplatePool(const nlohmann::json& fields, const char* templateField, const std::string& file, int& maxSize,
                      std::shared_ptr<engine::GameObject>& itemTemplate) {
    if (auto it = fields.find("maxSize"); it != fields.end() && !it->is_null()) {
        if (!FitsInt(*it)) throw ContentError(file, "maxSize", "expected a whole number");
        maxSize = it->get<int>();
    }
    auto it = fields.find(templateField);
    if (it == fields.end() || it->is_null()) return;
    // Build failures become a ContentError that names the file and field. The old template is then
    // kept, though maxSize may already have changed.
    try {
        itemTemplate = engine::BuildTemplate(*it, file + ": field \"" + templateField + "\"");
    } catch (const std::exception& e) {
        throw ContentError(file, templateField, e.what());
    }
}

}  // namespace MorvaneFramework::AssetFields

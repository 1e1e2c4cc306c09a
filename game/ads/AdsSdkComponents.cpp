/*
 * Finds the banner's unscaled size for a device and converts the banner component to and from its
 * JSON content. The field list pairs each stored name with a writer and a reader; defaultSizes has
 * handwritten ones because it is a list of records.
 */
#include "game/ads/AdsSdkComponents.h"

#include <string>

#include "core/base/ZEMTDebug.h"
#include "core/blueprints/BluePrintFields.h"
#include "sdk/display/DisplayMetrics.h"

namespace Components {

bool BannerSizeInfoComponent::TryGetDefaultSize(Systems::DeviceType device, glm::vec2& size) const {
    for (const auto& entry : defaultSizes) {
        if (entry.DeviceType == device) {
            size = entry.Size;
            return true;
        }
    }
    // Size is written on this path as well, so a caller never goes on with an uninitialized
    // vector.
    size = glm::vec2(0.f);
    return false;
}

float BannerSizeInfoComponent::GetScaleFactor() const {
    const float density = sdk::DisplayMetrics::Density();
    ZEMTFramework::Core::ZEMTDebug::Log("Scale factor: " + std::to_string(density));
    return density;
}

}  // namespace Components

namespace ZEMTFramework::Engine {

const std::vector<StoredField<::Components::BannerSizeInfoComponent>>&
StoredFields<::Components::BannerSizeInfoComponent>::Get() {
    using ::Components::BannerSizeInfoComponent;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const FieldList<BannerSizeInfoComponent> list{
        MakeField("IsEnabled", &BannerSizeInfoComponent::IsEnabled),
        StoredField<BannerSizeInfoComponent>{
            "defaultSizes",
            [](const BannerSizeInfoComponent& c) {
                // Started as an array, so that an empty list is written as [] and not as null,
                // which the reader below refuses.
                nlohmann::json out = nlohmann::json::array();
                for (const auto& s : c.defaultSizes)
                    out.push_back({{"DeviceType", static_cast<int>(s.DeviceType)}, {"Size", FieldJson::Write(s.Size)}});
                return out;
            },
            [](BannerSizeInfoComponent& c, const nlohmann::json& j) {
                if (!j.is_array()) throw ContentFieldError("defaultSizes", "expected an array");
                // Filled aside and moved in at the end: an error in a later entry throws before
                // the component's own list is changed.
                std::vector<Systems::DefaultBannerSize> sizes;
                for (std::size_t i = 0; i < j.size(); ++i) {
                    // Names the entry in error messages, for example defaultSizes[1].DeviceType.
                    const std::string at = "defaultSizes[" + std::to_string(i) + "]";
                    if (!j[i].is_object() || !j[i].contains("DeviceType") || !j[i].contains("Size"))
                        throw ContentFieldError(at, "expected an object with \"DeviceType\" and \"Size\"");
                    Systems::DefaultBannerSize s;
                    int device = 0;
                    FieldJson::Read(j[i]["DeviceType"], device, at + ".DeviceType");
                    // Checked before the cast and relies on Desktop being the last enumerator; a
                    // device type added after it must change this bound and the message.
                    if (device < 0 || device > static_cast<int>(Systems::DeviceType::Desktop))
                        throw ContentFieldError(at + ".DeviceType", "0 (Mobile), 1 (Tablet) or 2 (Desktop)");
                    s.DeviceType = static_cast<Systems::DeviceType>(device);
                    FieldJson::Read(j[i]["Size"], s.Size, at + ".Size");
                    sizes.push_back(s);
                }
                c.defaultSizes = std::move(sizes);
            }},
        MakeField("ScaledSize", &BannerSizeInfoComponent::ScaledSize),
        MakeField("Offset", &BannerSizeInfoComponent::Offset)};
    return list;
}

}  // namespace ZEMTFramework::Engine

// The AI runner's stored fields: content names its default strategy by key
// in the strategy catalogue.
#include <memory>
#include <string>

#include "core/blueprints/BluePrintFields.h"
#include "strategies/graph/StrategyComponents.h"
#include "strategies/runners/StrategyLibrary.h"

namespace ZEMTFramework::Engine {

const FieldList<::Strategies::AIStrategyComponent>& StoredFields<::Strategies::AIStrategyComponent>::Get() {
    using ::Strategies::AIStrategyComponent;
    // Built on the first call and then shared: later calls return a reference to the same list,
    // which lives until the program ends.
    static const FieldList<AIStrategyComponent> list{
        MakeField<AIStrategyComponent, std::string>(
            "baseStrategy",
            [](const AIStrategyComponent& c) { return c.baseStrategy ? c.baseStrategy->GetName() : std::string(); },
            [](AIStrategyComponent& c, std::string key) {
                // The getter gives an empty string for an unset strategy, so an empty key has to
                // read back as unset and not as a failed lookup.
                if (key.empty()) {
                    c.baseStrategy = nullptr;
                    return;
                }
                auto& library = ::Strategies::StrategyLibrary::Current();
                // Loading comes first, because both the lookup and the missing-catalogue check
                // below depend on its outcome.
                library.EnsureLoaded();
                c.baseStrategy = library.Find<::Strategies::Strategy>(key);
                // Tested before the plain not-found case, so that the error names the absent
                // catalogue and not just the key.
                if (!c.baseStrategy && !library.MissingCatalogue().empty())
                    throw ContentFieldError("baseStrategy", "no strategy \"" + key + "\": the strategy catalogue " +
                                                                library.MissingCatalogue() + " is missing");
                if (!c.baseStrategy)
                    throw ContentFieldError("baseStrategy", "no strategy \"" + key + "\" in the strategy catalogue");
            }),
        MakeField("manualStart", &AIStrategyComponent::manualStart)};
    return list;
}

}  // namespace ZEMTFramework::Engine

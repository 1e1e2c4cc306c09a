// The blueprints through which content runs strategies on an entity: the AI
// runner's settings, naming its default strategy by key in the strategy
// catalogue, and the runner systems.
#include <memory>
#include <string>

#include "core/blueprints/BluePrint-inl.h"
#include "core/blueprints/BluePrintCatalogue.h"
#include "strategies/StrategyBluePrints.h"
#include "strategies/StrategyLibrary.h"
#include "strategies/StrategyRunnerSystems.h"

namespace ZEMTFramework::Engine {

// This specialisation has to stand before the first use that would instantiate StoredFields for
// the component, so keep it above the blueprint macros.
template <>
struct StoredFields<::Strategies::AIStrategyComponent> {
    static const FieldList<::Strategies::AIStrategyComponent>& Get() {
        using ::Strategies::AIStrategyComponent;
        // Built on the first call and shared by later ones, so the returned reference stays valid.
        static const FieldList<AIStrategyComponent> list{
            MakeField<AIStrategyComponent, std::string>(
                "baseStrategy",
                [](const AIStrategyComponent& c) { return c.baseStrategy ? c.baseStrategy->GetName() : std::string(); },
                [](AIStrategyComponent& c, std::string key) {
                    // An empty key means no default strategy. It mirrors the getter, which gives
                    // an empty string for a null pointer, so an unset field survives being read
                    // out and stored again.
                    if (key.empty()) {
                        c.baseStrategy = nullptr;
                        return;
                    }
                    auto& library = ::Strategies::StrategyLibrary::Current();
                    // Loading comes before the lookup, so that a key is not reported as unknown
                    // merely because the catalogue has not been read yet.
                    library.EnsureLoaded();
                    c.baseStrategy = library.Find<::Strategies::Strategy>(key);
                    // The field has already been overwritten here, so after the exception the
                    // component holds null and not its former strategy.
                    if (!c.baseStrategy)
                        throw ContentFieldError("baseStrategy", "no strategy \"" + key + "\" in the strategy catalogue");
                }),
            MakeField("manualStart", &AIStrategyComponent::manualStart)};
        return list;
    }
};

}  // namespace ZEMTFramework::Engine

ZEMT_COMPONENT_BLUEPRINT(::Strategies::AIStrategyComponent, AIStrategyComponent)
ZEMT_SYSTEM_BLUEPRINT(::Strategies::AINPCSystem, AINPCSystem)

namespace Strategies {

void RegisterStrategyBluePrints() {
    using ZEMTFramework::Engine::BluePrintCatalogue;
    BluePrintCatalogue::AddComponentBluePrint<ZEMTFramework::Engine::AIStrategyComponentBluePrint>(
        "AIStrategyComponentBluePrint");
    BluePrintCatalogue::AddSystemBluePrint<ZEMTFramework::Engine::AINPCSystemBluePrint>("AINPCSystemBluePrint");
}

}  // namespace Strategies

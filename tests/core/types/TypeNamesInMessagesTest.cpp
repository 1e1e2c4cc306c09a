// Messages name types as the code writes them, not in the compiler's
// mangled form ("N13ZEMTFramework6Engine11UIBluePrintE").
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "core/base/Exceptions.h"
#include "core/base/TypeName.h"
#include "core/ecs/BaseSystem.h"
#include "core/types/BaseComponent.h"
#include "core/types/TypesMap.h"

namespace TypeNamesInMessages {

// The type tables hold neither this component nor the system below, and the missing-key test
// depends on that: entering either one would make its lookup succeed and report no exception.
struct UnlistedComponent : ZEMTFramework::Core::BaseComponent {};
struct UnlistedSystem : ZEMTFramework::Core::BaseSystem {
    void InitSystem() override {}
};
// Gives the name tests a template argument and a nested type. A qualifier can then stand both
// outside the angle brackets, where the short name drops it, and inside them, where it stays.
template <typename T>
struct Holder {
    struct Inner {};
};

}  // namespace TypeNamesInMessages

namespace {

using ZEMTFramework::Core::KeyNotFoundException;
using ZEMTFramework::Core::TypesMap;
using namespace TypeNamesInMessages;

TEST(RuntimeTypeNames, AreTheNamesCodeWrites) {
    const struct {
        std::type_index type;
        const char* full;
        const char* brief;
    } cases[] = {
        {typeid(UnlistedComponent), "TypeNamesInMessages::UnlistedComponent", "UnlistedComponent"},
        {typeid(Holder<int>::Inner), "TypeNamesInMessages::Holder<int>::Inner", "Inner"},
        {typeid(Holder<UnlistedSystem>), "TypeNamesInMessages::Holder<TypeNamesInMessages::UnlistedSystem>",
         "Holder<TypeNamesInMessages::UnlistedSystem>"},
        {typeid(unsigned long), "unsigned long", "unsigned long"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZEMTFramework::Core::RuntimeTypeName(c.type), c.full);
        // Only the scopes outside the angle brackets are cut. For Holder<UnlistedSystem>, cutting
        // at the last "::" of the full name would leave "UnlistedSystem>", so the argument has to
        // keep its own qualifier.
        EXPECT_EQ(ZEMTFramework::Core::RuntimeShortTypeName(c.type), c.brief);
    }
}

// Every lookup of a type the tables do not hold fails with the missing-key
// message naming that type readably.
TEST(TypesMapMissingKey, NamesTheTypeAsCodeWritesIt) {
    // The bind calls take a pointer to a system, so a real object is needed. The lambdas capture
    // it by reference, and it must outlive the loop that runs them.
    UnlistedSystem system;
    const struct {
        const char* call;
        std::function<void()> run;
        const char* type;
    } lookups[] = {
        {"GetHashOfComponentByType", [] { TypesMap::GetHashOfComponentByType<UnlistedComponent>(); },
         "TypeNamesInMessages::UnlistedComponent"},
        {"GetIndexByType", [] { TypesMap::GetIndexByType<Holder<UnlistedComponent>>(); },
         "TypeNamesInMessages::Holder<TypeNamesInMessages::UnlistedComponent>"},
        {"BindSystem", [&] { TypesMap::BindSystem(&system); }, "TypeNamesInMessages::UnlistedSystem"},
        {"UnBindSystem", [&] { TypesMap::UnBindSystem(&system); }, "TypeNamesInMessages::UnlistedSystem"},
    };
    for (const auto& lookup : lookups) {
        try {
            lookup.run();
            // Reached when the lookup returns normally. The failure is not fatal, so the remaining
            // lookups still run and report under their own call name.
            ADD_FAILURE() << lookup.call << ": no exception";
        } catch (const KeyNotFoundException& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("The given key '") + lookup.type + "' was not present in the dictionary.")
                << lookup.call;
        }
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "tools/codegen/Generator.h"

namespace ZEMTFramework::Core::Generator {
namespace {

bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// Stored fields public and private, one unstored, a tag, a system, and an
// unmarked class that must not be taken for a blueprint.
const char* const kSources = R"(#include "core/ecs/BaseComponent.h"
namespace Components {
ZEMT_COMPONENT
class ScoreComponent : public BaseComponent {
public:
    ZEMT_STORED float Speed = 0.0f;
    int NotStored = 0;
    friend struct ZEMTFramework::Engine::StoredFields<ScoreComponent>;
private:
    ZEMT_STORED int points = 0;
};
ZEMT_COMPONENT
class FlagTagComponent : public BaseComponent {};
class Plain {};
}
namespace Systems {
ZEMT_SYSTEM
class TickSystem : public BaseSystem {};
}
)";

CodeGenerator Make(const std::string& list) {
    CodeGenerator gen;
    gen.LoadBinderOrder("TickSystem\n");
    gen.LoadBluePrintList(list);
    gen.AddSource(kSources, "components/Fixture.h");
    gen.GatherAssembly();
    return gen;
}

TEST(BluePrintWriter, WritesTablesFromStoredMarkersAndMakersInListOrder) {
    const auto files = Make("# content names\nFlagTagComponent\nTickSystem\nScoreComponent\n").GenerateFiles();
    const std::string& h = files.at("BluePrints.h");
    EXPECT_TRUE(Has(h, "#include \"components/Fixture.h\""));
    EXPECT_TRUE(Has(h, "struct StoredFields<::Components::ScoreComponent>"));
    EXPECT_TRUE(Has(h,
                    "MakeField(\"Speed\", &::Components::ScoreComponent::Speed),\n"
                    "            MakeField(\"points\", &::Components::ScoreComponent::points)};"));
    EXPECT_FALSE(Has(h, "NotStored"));
    EXPECT_FALSE(Has(h, "StoredFields<::Components::FlagTagComponent>"));  // a tag stores nothing
    EXPECT_TRUE(Has(h,
                    "ZEMT_COMPONENT_BLUEPRINT(::Components::FlagTagComponent, FlagTagComponent)\n"
                    "ZEMT_SYSTEM_BLUEPRINT(::Systems::TickSystem, TickSystem)\n"
                    "ZEMT_COMPONENT_BLUEPRINT(::Components::ScoreComponent, ScoreComponent)\n"));
    const std::string& c = files.at("ComponentBluePrintMakers.inc");
    EXPECT_TRUE(Has(c,
                    "C<FlagTagComponentBluePrint>(\"FlagTagComponentBluePrint\"),\n"
                    "C<ScoreComponentBluePrint>(\"ScoreComponentBluePrint\"),\n"));
    EXPECT_FALSE(Has(c, "TickSystem"));
    const std::string& s = files.at("SystemBluePrintMakers.inc");
    EXPECT_TRUE(Has(s, "S<TickSystemBluePrint>(\"TickSystemBluePrint\"),\n"));
    EXPECT_FALSE(Has(s, "Score"));
}

TEST(BluePrintWriter, RefusesListsItCannotMake) {
    struct Case {
        const char* list;
        const char* message;
    } const cases[] = {
        {"Missing\n", "'Missing' is no marked component or system"},
        {"Plain\n", "'Plain' is no marked component or system"},
        {"TickSystem\nTickSystem\n", "'TickSystem' is listed twice"},
    };
    for (const auto& c : cases) {
        try {
            Make(c.list).GenerateFiles();
            ADD_FAILURE() << c.list << ": accepted";
        } catch (const GeneratorError& e) {
            EXPECT_TRUE(Has(e.what(), c.message)) << e.what();
        }
    }
}

TEST(BluePrintWriter, NoListNoBluePrintFiles) {
    CodeGenerator gen;
    gen.AddSource(kSources, "components/Fixture.h");
    gen.GatherAssembly();
    EXPECT_EQ(gen.GenerateFiles().count("BluePrints.h"), 0u);
}

}  // namespace
}  // namespace ZEMTFramework::Core::Generator

/*
 * Pins the numeric ids that named identifiers hand out and the places that store them, namely an
 * int field, a modifier held by a blueprint and a UI blueprint; the expected ids are literals, so
 * a change in how names become numbers fails here.
 */
#include <gtest/gtest.h>

#include "core/blueprints/InitId.h"
#include "core/blueprints/ModifierBluePrint.h"
#include "core/blueprints/UIBluePrint.h"

namespace ZEMTFramework::Engine {
namespace {

struct TestModifier {
    virtual ~TestModifier() = default;
    int ModifierID = 0;
};
struct OtherModifier : TestModifier {};

class TestModifierBluePrint final : public ModifierBluePrint<TestModifier> {
public:
    explicit TestModifierBluePrint(std::string name) : ModifierBluePrint(std::move(name)) {}
};

TEST(IdentifierAssetsTest, InitIdFillsOnlyAnEmptyField) {
    const UIIdentifier jump("Jump");
    struct Case {
        const IdentifierContainer* asset;
        int before, after;
    };
    // A null asset clears the field, even one holding 7; a real asset fills only a field at 0, so
    // a preset 5 survives.
    const Case cases[] = {{nullptr, 7, 0}, {&jump, 0, 160593506}, {&jump, 5, 5}};
    for (const auto& c : cases) {
        int field = c.before;
        IdentifierContainerHelper::InitId(c.asset, field);
        EXPECT_EQ(field, c.after);
    }
}

TEST(IdentifierAssetsTest, ModifierBluePrintStampsItsIdAndSharesItsModifier) {
    TestModifierBluePrint blueprint("MainMenuState");
    // The id stays 0 until OnEnable writes it.
    EXPECT_EQ(blueprint.GetModifier()->ModifierID, 0);
    blueprint.OnEnable();
    EXPECT_EQ(blueprint.GetModifier()->ModifierID, 673588641);
    EXPECT_EQ(blueprint.GetModifier(), blueprint.GetModifier());
    EXPECT_EQ(blueprint.GetModifierWithCast<TestModifier>(), blueprint.GetModifier());
    // The held object is a plain TestModifier, so a cast to the derived type yields null.
    EXPECT_EQ(blueprint.GetModifierWithCast<OtherModifier>(), nullptr);
}

TEST(IdentifierAssetsTest, UIBluePrintGroupsAndType) {
    UIBluePrint blueprint;
    EXPECT_EQ(blueprint.GetUITypeId(), 0);
    blueprint.UIType = std::make_shared<UIIdentifier>("Jump");
    blueprint.Groups = {3, 9};
    EXPECT_EQ(blueprint.GetUITypeId(), 160593506);
    EXPECT_TRUE(blueprint.IsInGroup(9));
    EXPECT_FALSE(blueprint.IsInGroup(4));
}

}  // namespace
}  // namespace ZEMTFramework::Engine

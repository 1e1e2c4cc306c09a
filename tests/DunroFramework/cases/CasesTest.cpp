// Skin cases: the bake (weights and the item list), the scripted and
// weighted rarity draws, the opening's event, skin and payment, and the open
// screen's shakes and reveal.
#include <gtest/gtest.h>

#include "DunroFramework/cases/CaseScreens.h"
#include "DunroFramework/cases/Rewards.h"
#include "MorvaneFramework/shop/Currency.h"
#include "engine/app/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "sdk/simulated/SimulatedSdks.h"
#include "support/CosmeticsTestKit.h"

namespace {

using namespace DunroFramework;
using Modules::DunroSkin::HeadSkin;
using Modules::DunroSkin::SkinType;

// The fixture creates one case with weights, a count and a coin currency, and leaves the skins and
// payments to each test. Data goes through the case in two stages: baking turns the skin list and
// the payment map into the item list and the draw limit, and opening picks a rarity, then unlocks
// a skin or pays out. Tests fix the draw or script the rarities to make the outcome certain. The
// open screen's fixture builds on this one and advances time frame by frame to observe the
// animation around a single opening.
class CasesTest : public TestSupport::CosmeticsFixture {
protected:
    void SetUp() override {
        CosmeticsFixture::SetUp();
        sdks.designEvents.Initialize();
        auto& assets = MorvaneFramework::ScriptableAssets::Current();
        count = assets.Add<MorvaneFramework::IntVariable>("EpicCaseCount");
        coins = assets.Add<MorvaneFramework::CurrencyDefinition>("Coins");
        coins->playerAmount = assets.Add<MorvaneFramework::IntVariable>("CoinsAmount");
        skinCase = assets.Add<SkinCase>("Epic case");
        skinCase->AvailableCount = count;
        skinCase->chancesMap = {{Rarity::COMMON, 70}, {Rarity::RARE, 25}, {Rarity::EPIC, 5}};
    }
    HeadSkin* Skin(const std::string& name, Rarity rarity) { return MakeSkin<HeadSkin>(name, SkinType::HEAD, rarity); }
    SkinCaseCurrencyItem Pay(int amount) { return {coins, engine::Sprite::Get("CoinIcon"), amount}; }
    std::size_t Designed(const std::string& name) {
        return sdks.analyticsLog.Count(sdk::analytics::DesignEventAnalytics::SinkName, name);
    }

    sdk::SimulatedSdks sdks;
    MorvaneFramework::IntVariable* count = nullptr;
    MorvaneFramework::CurrencyDefinition* coins = nullptr;
    SkinCase* skinCase = nullptr;
};

TEST_F(CasesTest, WeightsOfSeventyTwentyFiveAndFiveGiveAMaximumOf101AndTheirDrawRanges) {
    skinCase->SkinList = {Skin("C", Rarity::COMMON), Skin("R", Rarity::RARE), Skin("E", Rarity::EPIC)};
    skinCase->BakeSkinList();
    // The weights sum to 100 and the bake adds one, so a draw with an exclusive limit of 101
    // covers 0 to 100.
    EXPECT_EQ(skinCase->MaxRandomValue, 101);
    // Each rarity ends at its running total, inclusive: 70, 95 and 100. That gives COMMON 71
    // values (0 to 70), RARE 25 (71 to 95) and EPIC 5 (96 to 100), so the extra value falls to the
    // first entry.
    const std::pair<int, Rarity> draws[] = {{0, Rarity::COMMON}, {70, Rarity::COMMON}, {71, Rarity::RARE},
                                            {95, Rarity::RARE},  {96, Rarity::EPIC},   {100, Rarity::EPIC}};
    for (const auto& [r, rarity] : draws) EXPECT_EQ(skinCase->RarityForDraw(r), rarity) << "r = " << r;

    skinCase->chancesMap = {{Rarity::RARE, 0}, {Rarity::COMMON, 10}};
    // The inclusive limit also lets a first entry of weight 0 win the draw of 0, since 0 does not
    // exceed its total of 0. A zero weight does not exclude a rarity listed first.
    EXPECT_EQ(skinCase->RarityForDraw(0), Rarity::RARE);
}

TEST_F(CasesTest, TheBakeListsSkinsThenPaymentsFromTheHighestRarityDown) {
    HeadSkin* crown = Skin("Crown", Rarity::LEGENDARY);
    HeadSkin* cap = Skin("Cap", Rarity::COMMON);
    HeadSkin* halo = Skin("Halo", Rarity::LEGENDARY);
    skinCase->SkinList = {crown, cap, halo};
    skinCase->rarityCurrencyMap = {{Rarity::COMMON, Pay(50)}, {Rarity::LEGENDARY, Pay(500)}};
    skinCase->chancesMap = {{Rarity::COMMON, 90}, {Rarity::LEGENDARY, 10}};

    skinCase->BakeSkinList();

    ASSERT_EQ(skinCase->Items.size(), 5u);
    // Two legendary skins, their payment, one common skin and its payment make five. Both maps
    // above list COMMON first, so the order has to come from the rarity. Skins have an empty
    // count, payments an x and the amount.
    const std::pair<Rarity, std::string> expected[] = {{Rarity::LEGENDARY, ""},
                                                       {Rarity::LEGENDARY, ""},
                                                       {Rarity::LEGENDARY, "x500"},
                                                       {Rarity::COMMON, ""},
                                                       {Rarity::COMMON, "x50"}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(skinCase->Items[i].Rarity, expected[i].first) << i;
        EXPECT_EQ(skinCase->Items[i].Count, expected[i].second) << i;
    }
    // Crown stands before Halo in SkinList and is expected to stay ahead of it within their
    // rarity.
    EXPECT_EQ(skinCase->Items[0].Icon, crown->icon);
    EXPECT_EQ(debug->lines.back(), "Skins baked. Case Items count: 5");
}

TEST_F(CasesTest, OpeningReportsTheCaseFollowsTheScriptedListAndPaysWhenAllAreOwned) {
    HeadSkin* common = Skin("Cap", Rarity::COMMON);
    HeadSkin* epic = Skin("Crown", Rarity::EPIC);
    skinCase->SkinList = {common, epic};
    // The first two openings take their rarity from this list in order; the third finds it used up
    // and falls back to the weighted draw.
    skinCase->randomRarityList = {Rarity::EPIC, Rarity::COMMON};
    skinCase->rarityCurrencyMap = {{Rarity::COMMON, Pay(50)}, {Rarity::EPIC, Pay(200)}};
    skinCase->BakeSkinList();
    // Replaces the random source with a constant 0, which lies in the COMMON range of 0 to 70, so
    // the third opening has a known result.
    skinCase->draw = [](int) { return 0; };

    CaseItem first = skinCase->Open();
    // The event name is the prefix followed directly by the case's name in capitals with its space
    // as an underscore: "Epic case" becomes EPIC_CASE.
    EXPECT_EQ(Designed("CASE_OPENEDEPIC_CASE"), 1u);
    EXPECT_EQ(first.Rarity, Rarity::EPIC);
    EXPECT_TRUE(epic->Unlocked());
    // An empty count marks a won skin; only a payment carries an amount.
    EXPECT_EQ(first.Count, "");

    EXPECT_EQ(skinCase->Open().Rarity, Rarity::COMMON);
    EXPECT_TRUE(common->Unlocked());

    CaseItem third = skinCase->Open();  // weighted: r = 0 is COMMON, all owned
    EXPECT_EQ(third.Rarity, Rarity::COMMON);
    EXPECT_EQ(third.Count, "x50");
    // Only the third opening pays: the first two each unlocked a skin.
    EXPECT_EQ(coins->Balance(), 50);
    int opened = 0;
    // The number of openings is kept in the saver under the case's name, so it can outlast the
    // asset in memory.
    saver->TryGetInt("Epic case", opened);
    EXPECT_EQ(opened, 3);
    // Every opening takes one from the count, and Open does not stop at zero: three openings from
    // 0 leave -3.
    EXPECT_EQ(count->Value(), -3);
}

TEST_F(CasesTest, RewardsAddCasesAndOnlyTheCaseRewardReportsAResource) {
    auto& assets = MorvaneFramework::ScriptableAssets::Current();
    auto* reward = assets.Add<CaseReward>("Two cases");
    reward->Case = skinCase;
    reward->amount = 2;
    reward->GiveReward();
    EXPECT_EQ(count->Value(), 2);
    // One event for a reward of two cases: the report is made per reward, not per case.
    EXPECT_EQ(sdks.analyticsLog.Count(sdk::analytics::DesignEventAnalytics::SinkName, "GEMS"), 1u);

    auto* add = assets.Add<AddCaseAction>("AddThree");
    add->_case = skinCase;
    add->value = 3;
    add->Invoke();
    EXPECT_EQ(count->Value(), 5);
}

// The menu's case entry follows a change of language while it is shown: its
// name and the word after its count.
TEST_F(CasesTest, TheCaseEntryFollowsAChangeOfLanguage) {
    engine::LocalizationTable table;
    table.Set("EPIC_CASE", "English", "Epic case");
    table.Set("EPIC_CASE", "Russian", "Эпический кейс");
    table.Set("CASES_COUNT", "English", "cases");
    table.Set("CASES_COUNT", "Russian", "кейсов");
    engine::LocalizationManager::AddTable(std::move(table));
    engine::LocalizationManager::SetCurrentLanguage("English");
    skinCase->caseName = "EPIC_CASE";
    count->SetValue(2);
    auto* entry = engine::GameObject::Create("Entry");
    // Kept inactive while its fields are filled in, so the entry first becomes active with its
    // case, term and labels in place.
    entry->SetActive(false);
    auto* frame = entry->AddComponent<UICaseFrame>();
    frame->skinCase = skinCase;
    frame->countTerm = "CASES_COUNT";
    frame->titleMesh = entry->CreateChild("Title")->AddComponent<engine::TextLabel>();
    frame->countMesh = entry->CreateChild("Count")->AddComponent<engine::TextLabel>();
    entry->SetActive(true);
    EXPECT_EQ(frame->titleMesh->text(), "Epic case");
    EXPECT_EQ(frame->countMesh->text(), "2 cases");
    engine::LocalizationManager::SetCurrentLanguage("Russian");
    // No frame runs after the language change, so the entry must rewrite its labels from the
    // change itself.
    EXPECT_EQ(frame->titleMesh->text(), "Эпический кейс");
    EXPECT_EQ(frame->countMesh->text(), "2 кейсов");
    engine::Object::Destroy(entry);
    Frame();
    // Raises the language change once more after the entry is destroyed; a listener still
    // registered would write to labels that no longer exist.
    engine::LocalizationManager::SetCurrentLanguage("English");  // no listener of the gone entry is left
    // The tables and the current language are global, so they are cleared for the tests that
    // follow.
    engine::LocalizationManager::Reset();
}

// Adds an open screen to the case set-up, with a single common skin and one case available. The
// first opening therefore wins the skin and a second one pays 50 coins. The screen is already open
// when a test body starts, and its two events are counted from before that point.
class CaseOpenScreenTest : public CasesTest {
protected:
    void SetUp() override {
        CasesTest::SetUp();
        auto& assets = MorvaneFramework::ScriptableAssets::Current();
        skinCase->SkinList = {Skin("Cap", Rarity::COMMON)};
        skinCase->rarityCurrencyMap = {{Rarity::COMMON, Pay(50)}};
        skinCase->BakeSkinList();
        count->SetValue(1);
        selected = assets.Add<CaseVariable>("SelectedCase");
        selected->SetValue(skinCase);
        pool = assets.Add<UICaseItemFramePool>("CaseFrames");
        pool->frameTemplate = engine::GameObject::CreateTemplate("Frame");
        pool->frameTemplate->AddComponent<UICaseItemFrame>();

        screenTemplate = engine::GameObject::CreateTemplate("CaseOpen");
        auto* part = screenTemplate->AddComponent<UICaseOpenScreen>();
        part->shakeCount = 3;
        part->shakeDuration = 0.1f;
        part->shakeCooldown = 0.3f;
        part->currentCase = selected;
        part->framePool = pool;
        part->caseIcon = screenTemplate->CreateChild("Case")->AddComponent<engine::Image>();
        part->framePoint = screenTemplate->CreateChild("FramePoint")->transform();
        part->openMoreButton = screenTemplate->CreateChild("OpenMore");
        part->claimButton = screenTemplate->CreateChild("Claim");
        screen = engine::Instantiate(*screenTemplate)->GetComponent<UICaseOpenScreen>();
        punched = screen->OnCasePunched.Subscribe([this] { ++punches; });
        opened = screen->OnCaseOpened.Subscribe([this] { ++reveals; });
        screen->Open();
    }
    void RunSeconds(float seconds) {
        // Counts 60 frames to a second. The added half rounds to the nearest frame, so a product
        // that comes out slightly below a whole number does not lose one: 0.65 seconds gives 39
        // frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) Frame();
    }

    CaseVariable* selected = nullptr;
    UICaseItemFramePool* pool = nullptr;
    std::unique_ptr<engine::GameObject> screenTemplate;
    UICaseOpenScreen* screen = nullptr;
    ZEMTFramework::Core::EventSubscription punched, opened;
    int punches = 0, reveals = 0;
};

TEST_F(CaseOpenScreenTest, TheRevealComesAfterThreeShakesOfHalfASecondAndATapDuringThemStartsNothing) {
    screen->OnBackgroundClicked();
    EXPECT_EQ(count->Value(), 0);  // consumed at the tap
    RunSeconds(0.75f);
    // This tap lands 0.75 seconds in, halfway through the shakes. If it started another opening,
    // there would be extra punches or the count would fall to -1.
    screen->OnBackgroundClicked();
    RunSeconds(0.65f);
    // At 1.4 seconds (45 + 39 frames) nothing is revealed yet; the next 12 frames reach 1.6. The
    // reveal so falls around 3 x 0.5 = 1.5 seconds, later than the 1.2 that three times duration
    // plus cooldown would give.
    EXPECT_EQ(reveals, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(reveals, 1);
    EXPECT_EQ(punches, 3);
    EXPECT_EQ(count->Value(), 0);
    ASSERT_TRUE(screen->_frame);
    // The only case was used, so opening another is not offered and claiming is.
    EXPECT_FALSE(screen->openMoreButton->activeSelf());
    EXPECT_TRUE(screen->claimButton->activeSelf());

    screen->Close();
    screen->Close();
    // The second Close must not hand the frame back again, which would leave two in the pool.
    EXPECT_EQ(pool->CountInactive(), 1u);
}

// The reveal reads: the rarity in its colour and the won item's name on a
// page in a deep shade of that colour (not the colour itself, which would
// hide the label), the name in the current language with the count of a
// currency item.
TEST_F(CaseOpenScreenTest, TheRevealShowsTheRarityAndTheWonItemsNameLegibly) {
    engine::LocalizationTable table;
    table.Set("Cap", "English", "Cap");
    table.Set("Cap", "Russian", "Кепка");
    table.Set("Coins", "English", "Coins");
    engine::LocalizationManager::AddTable(std::move(table));
    engine::LocalizationManager::SetCurrentLanguage("Russian");
    const engine::Color common{0.8f, 0.8f, 0.8f, 1.f};
    screen->rarityColorMap[Rarity::COMMON] = common;
    screen->rarityTermsMap[Rarity::COMMON] = "Cap";  // any term with a text
    screen->background = screen->gameObject()->AddComponent<engine::Image>();
    screen->rarityMesh = screen->gameObject()->CreateChild("Rarity")->AddComponent<engine::TextLabel>();
    screen->itemNameMesh = screen->gameObject()->CreateChild("ItemName")->AddComponent<engine::TextLabel>();
    // The set-up already opened the screen before these labels existed, so it is opened again to
    // bring them to their starting state, with the name hidden until the reveal.
    screen->Open();
    EXPECT_FALSE(screen->itemNameMesh->gameObject()->activeSelf());
    screen->OnBackgroundClicked();
    // Two seconds leave a margin after the reveal at about one and a half.
    RunSeconds(2.f);
    ASSERT_EQ(reveals, 1);
    EXPECT_TRUE(screen->itemNameMesh->gameObject()->activeSelf());
    // The skin's name serves as the term, so "Cap" is shown through its Russian text.
    EXPECT_EQ(screen->itemNameMesh->text(), "Кепка");
    EXPECT_EQ(screen->rarityMesh->color, common);
    // The usual weights for red, green and blue sum to 1, so the grey of 0.8 has a luminance of
    // 0.8 and the page must stay below about 0.27, a third of it.
    auto luminance = [](const engine::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    EXPECT_LT(luminance(screen->background->color) * 3.f, luminance(common)) << "the page hides the rarity label";

    // With every skin owned the case pays its currency: the name says what and how much.
    screen->Close();
    // The first opening used up the only case, so another is added before the next tap.
    count->SetValue(1);
    screen->Open();
    screen->OnBackgroundClicked();
    RunSeconds(2.f);
    EXPECT_EQ(screen->itemNameMesh->text(), "Coins x50");  // no Russian text: the fallback's
    engine::LocalizationManager::Reset();
}

}  // namespace

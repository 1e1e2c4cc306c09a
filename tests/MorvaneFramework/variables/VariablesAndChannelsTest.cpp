// Variables, channels, actions and conditions over the key-value save.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/channels/ScriptableActions.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "MorvaneFramework/variables/Variables.h"
#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/bridge/EntityContainerContent.h"
#include "core/ecs/BaseSystem.h"
#include "core/ecs/Entity.h"
#include "core/types/StaticRegistries.h"
#include "support/AnalyticsProbeFixture.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;
using ZEMTFramework::Core::EntityManager;

// Counts the entries written into the int table.
class CountingSaver : public EditorSaver {
public:
    // Counts first, then stores through the base, so the table behaves as with a plain
    // EditorSaver. Only int writes are counted.
    void SetInt(const std::string& key, int value) override {
        ++intWrites;
        EditorSaver::SetInt(key, value);
    }
    int intWrites = 0;
};

class VariablesTest : public TestSupport::ScriptableFixture {};

TEST_F(VariablesTest, FirstAccessRaisesOneNotificationAndAnEqualWriteNone) {
    UseSaver<EditorSaver>();
    auto* v = ScriptableAssets::Current().Add<IntVariable>("Score");
    v->_defaultValue = 4;
    int raised = 0;
    v->OnValueChanged.Subscribe([&] { ++raised; });
    // This first access loads the default 4 and raises once; writing the same 4 then adds nothing,
    // so the count is 1, not 2.
    v->SetValue(4);
    EXPECT_EQ(raised, 1);
    v->SetValue(4);
    EXPECT_EQ(raised, 1);
    v->SetValue(5);
    EXPECT_EQ(raised, 2);
}

TEST_F(VariablesTest, PersistingVariableReadsTheSaveLoadedWhenGlobalDataIsCreated) {
    // The file must be on disk before the first read below. It holds Score but not Fresh, so one
    // variable takes the stored 42 and the other falls back to its default.
    WriteFile(SavePath(), R"({"timestamp":0,"intSaveDict":{"_serializedList":[{"Key":"Score","Value":42}]},)"
                          R"("boolSaveDict":{"_serializedList":[]},"floatSaveDict":{"_serializedList":[]},)"
                          R"("stringSaveDict":{"_serializedList":[]},"longSaveDict":{"_serializedList":[]}})");
    auto* saver = UseSaver<EditorSaver>();
    auto* score = ScriptableAssets::Current().Add<IntVariable>("Score");
    score->saving = true;
    auto* fresh = ScriptableAssets::Current().Add<IntVariable>("Fresh");
    fresh->saving = true;
    fresh->_defaultValue = 3;
    // Read before anything loaded the saver explicitly.
    EXPECT_EQ(score->Value(), 42);
    EXPECT_EQ(fresh->Value(), 3);
    int stored = 0;
    EXPECT_TRUE(saver->TryGetInt("Fresh", stored));  // the default is written back
    EXPECT_EQ(stored, 3);
    // The start-up's own load keeps what was set since.
    score->SetValue(43);
    // The test has not called Save, so the file still says 42. Getting 43 back shows that this
    // load does not overwrite the table in memory.
    saver->Load();
    EXPECT_TRUE(saver->TryGetInt("Score", stored));
    EXPECT_EQ(stored, 43);
}

// A balance below its least (a negative coin count in the save) is raised
// to it, told with the file and the key; content cannot start below it.
TEST_F(VariablesTest, ASavedIntBelowItsLeastIsRaisedToItWithAWarning) {
    WriteFile(SavePath(), R"({"timestamp":0,"intSaveDict":{"_serializedList":[{"Key":"Coins","Value":-50}]},)"
                          R"("boolSaveDict":{"_serializedList":[]},"floatSaveDict":{"_serializedList":[]},)"
                          R"("stringSaveDict":{"_serializedList":[]},"longSaveDict":{"_serializedList":[]}})");
    UseSaver<EditorSaver>();
    auto* coins = ScriptableAssets::Current().Add<IntVariable>("Coins");
    coins->ReadFields(nlohmann::json::parse(R"({"defaultValue": 0, "minValue": 0, "saving": true})"),
                      ScriptableAssets::Current(), "Scriptable/Currency/CoinsAmount.json");
    EXPECT_EQ(coins->Value(), 0);
    EXPECT_TRUE(
        Logged("[IntVariable] Coins: the saved value -50 in " + SavePath() + " is below its least, 0; using 0"));
    auto* wrong = ScriptableAssets::Current().Add<IntVariable>("Wrong");
    // A default of -1 under a least value of 0 is refused with an exception, unlike a saved value,
    // which is raised and used.
    EXPECT_THROW(wrong->ReadFields(nlohmann::json::parse(R"({"defaultValue": -1, "minValue": 0})"),
                                   ScriptableAssets::Current(), "Scriptable/Wrong.json"),
                 ZEMTFramework::Engine::ContentError);
}

TEST_F(VariablesTest, EachChangeWritesOnceHoweverOftenTheVariableLoads) {
    auto* saver = UseSaver<CountingSaver>();
    auto* v = ScriptableAssets::Current().Add<IntVariable>("Count");
    v->saving = true;
    // Three reloads before one write: if OnEnable left an extra writer behind each time, the
    // single SetValue below would be counted more than once.
    for (int cycle = 0; cycle < 3; ++cycle) {
        v->OnEnable();
        (void)v->Value();
    }
    // Loading a persisting variable can write its default back, so the counter is cleared to leave
    // only the write made by SetValue.
    saver->intWrites = 0;
    v->SetValue(9);
    EXPECT_EQ(saver->intWrites, 1);
}

TEST_F(VariablesTest, ResetValueWritesTheDefaultEvenWithoutSaving) {
    auto* saver = UseSaver<EditorSaver>();
    auto* v = ScriptableAssets::Current().Add<BoolVariable>("Flag");
    v->_defaultValue = true;
    v->SetValue(false);
    v->ResetValue();
    // Starts as the opposite of the expected value, so a true can only have come from the table.
    // The variable's saving flag is never set here.
    bool stored = false;
    EXPECT_TRUE(saver->TryGetBool("Flag", stored));
    EXPECT_TRUE(stored);
    EXPECT_TRUE(v->Value());
}

TEST_F(VariablesTest, HalvingByZeroIsRefusedAndTheValueKept) {
    auto* saver = UseSaver<EditorSaver>();
    auto* speed = ScriptableAssets::Current().Add<FloatVariable>("Speed");
    speed->saving = true;
    speed->_defaultValue = 10.f;
    HalveFloatVariable halve;
    halve.targetVariable = speed;
    halve.value = 4.f;
    // 10 divided by 4 gives 2.5, which becomes the value that the refused call further down must
    // leave in place.
    halve.Invoke();
    EXPECT_FLOAT_EQ(speed->Value(), 2.5f);
    // Dividing by 0 would give infinity. The variable rejects it and logs the refusal, so neither
    // the value nor the save takes a non-finite number.
    halve.value = 0.f;
    halve.Invoke();
    EXPECT_FLOAT_EQ(speed->Value(), 2.5f);
    EXPECT_TRUE(Logged("refused a non-finite value"));
    saver->Save();
    // A second saver has its own tables, so what it finds comes from the file that Save wrote and
    // not from the first saver's memory.
    EditorSaver reader;
    reader.Load();
    float stored = 0;
    EXPECT_TRUE(reader.TryGetFloat("Speed", stored));
    EXPECT_FLOAT_EQ(stored, 2.5f);
}

TEST_F(VariablesTest, UnreadableStoredDictionaryIsLoggedAndTheDefaultUsed) {
    auto* saver = UseSaver<EditorSaver>();
    auto* dict = ScriptableAssets::Current().Add<ElementsDictVariable>("Elements");
    dict->saving = true;
    dict->_defaultValue = {{2, true}};
    // The broken text goes in before the first Value call, because that call is what reads the
    // stored string.
    saver->SetString("Elements", "{not json");
    ElementsDict value;
    EXPECT_NO_THROW(value = dict->Value());
    EXPECT_EQ(value, (ElementsDict{{2, true}}));
    EXPECT_TRUE(Logged("[ElementsDictVariable] Elements: the stored value is unreadable"));

    // A failed read does not block later writes: this one replaces the unreadable text. Keys and
    // values are stored as two parallel arrays, so 1 pairs with false and 3 with true.
    dict->SetValue({{1, false}, {3, true}});
    std::string text;
    ASSERT_TRUE(saver->TryGetString("Elements", text));
    EXPECT_EQ(text, R"({"m_Keys":[1,3],"m_Values":[false,true]})");
}

TEST_F(VariablesTest, ToggleWritesThroughOnce) {
    auto* saver = UseSaver<EditorSaver>();
    auto* flag = ScriptableAssets::Current().Add<BoolVariable>("Sound");
    flag->saving = true;
    (void)flag->Value();
    int raised = 0;
    // Subscribed after the first read, so the notification raised by loading is not counted and
    // the toggle alone accounts for the 1.
    flag->OnValueChanged.Subscribe([&] { ++raised; });
    ToggleBoolVariableAction toggle;
    toggle.variable = flag;
    toggle.Invoke();
    EXPECT_EQ(raised, 1);
    bool stored = false;
    EXPECT_TRUE(saver->TryGetBool("Sound", stored) && stored);
}

// A condition with a fixed answer that counts its evaluations.
struct Fixed : ScriptableCondition {
    explicit Fixed(bool v) : value(v) {}
    // Counting inside Get shows whether a composite condition stopped early: one that was skipped
    // keeps asked at 0.
    bool Get() override {
        ++asked;
        return value;
    }
    bool value;
    int asked = 0;
};

TEST(ConditionsTest, EmptyAndIsTrueEmptyOrIsFalseAndBothStopEarly) {
    AndCondition all;
    OrCondition any;
    EXPECT_TRUE(all.Get());
    EXPECT_FALSE(any.Get());
    Fixed no(false), yes(true), later(true);
    all.conditions = {&no, &later};
    EXPECT_FALSE(all.Get());
    EXPECT_EQ(later.asked, 0);
    // The shared later condition still has a count of 0 from the And case, so the same check works
    // again for Or.
    any.conditions = {&yes, &later};
    EXPECT_TRUE(any.Get());
    EXPECT_EQ(later.asked, 0);
}

TEST(ActionsTest, CompositeSkipsNullsAndStopsAtAFailure) {
    int ran = 0;
    struct Count : ScriptableAction {
        // A pointer is needed because a local struct cannot use the local variables of the
        // function around it.
        int* ran;
        void Invoke() override { ++*ran; }
    } first, last;
    first.ran = last.ran = &ran;
    ThrowExceptionAction boom;
    CompositeScriptableAction composite;
    // The first action runs, the null is passed over, the third throws and the last is never
    // reached, which leaves ran at 1.
    composite.actions = {&first, nullptr, &boom, &last};
    EXPECT_THROW(
        {
            try {
                composite.Invoke();
            } catch (const std::exception& e) {
                // The message is checked here and the exception thrown on, because EXPECT_THROW
                // only checks the type.
                EXPECT_STREQ(e.what(), "Debug Exception");
                throw;
            }
        },
        std::exception);
    EXPECT_EQ(ran, 1);
}

class ChannelsTest : public TestSupport::AnalyticsProbeFixture {};

TEST_F(ChannelsTest, OneTimeChannelReportsOnceAndNeverAfterARestart) {
    auto* saver = UseSaver<EditorSaver>();
    auto channel = std::make_unique<VoidEventChannel>();
    channel->analytic = true;
    channel->oneTime = true;
    // Ownership moves to the assets, and the returned pointer is used from here on. The name given
    // is also the event name that analytics reports.
    auto* tutorial = ScriptableAssets::Current().Add("TUTORIAL_DONE", std::move(channel));
    int heard = 0;
    tutorial->AddListener([&] { ++heard; });
    for (int i = 0; i < 3; ++i) tutorial->Invoke();
    // The one-time rule limits the analytics report only; listeners still hear all three raises.
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(probe->names, (std::vector<std::string>{"TUTORIAL_DONE"}));
    // Saving puts the mark that the event was reported into the file, where the next run can find
    // it.
    saver->Save();

    // A new run: the save file is in the tables before the channel decides.
    saver->Load();
    Restart();
    for (int i = 0; i < 3; ++i) tutorial->Invoke();
    EXPECT_EQ(probe->names.size(), 1u);
}

TEST_F(ChannelsTest, PlainAnalyticChannelReportsEveryRaiseAndStoresTheFlag) {
    auto* saver = UseSaver<EditorSaver>();
    auto channel = std::make_unique<GenericEventChannel<int>>();
    channel->analytic = true;
    auto* shown = ScriptableAssets::Current().Add("AD_SHOWN", std::move(channel));
    shown->Invoke(7);
    shown->Invoke(8);
    // Without oneTime both raises are reported, under the channel's name alone; the values 7 and 8
    // do not show in it. The flag is stored all the same.
    EXPECT_EQ(probe->names, (std::vector<std::string>{"AD_SHOWN", "AD_SHOWN"}));
    bool stored = false;
    EXPECT_TRUE(saver->TryGetBool("AD_SHOWN", stored) && stored);
}

TEST(CursorRequestsTest, ShowOnTheFirstRequesterHideWhenNoneIsLeft) {
    VoidEventChannel show, hide;
    int shown = 0, hidden = 0;
    show.AddListener([&] { ++shown; });
    hide.AddListener([&] { ++hidden; });
    CursorRequestHolder holder;
    holder.showCursorEvent = &show;
    holder.hideCursorEvent = &hide;
    INeedCursor a, b;
    holder.AddRequester(&a);
    holder.AddRequester(&a);
    holder.AddRequester(&b);
    // Three requests raise show twice, so a listener must cope with being told again while the
    // cursor is already shown.
    EXPECT_EQ(shown, 2);
    holder.RemoveRequester(&a);
    EXPECT_EQ(hidden, 0);
    holder.RemoveRequester(&b);
    holder.RemoveRequester(&b);
    // One removal released a although it was added twice. Removing b leaves nobody and raises
    // hide; removing it again finds the holder still empty and raises hide once more.
    EXPECT_EQ(hidden, 2);
}

}  // namespace

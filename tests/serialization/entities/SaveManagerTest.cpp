// The player save file: round trip, missing and damaged files, failed writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "components/base/PlayerPointsComponent.h"
#include "components/base/SoundVolumeComponent.h"
#include "components/quests/QuestComponents.h"
#include "components/quests/QuestsHistoryComponent.h"
#include "components/quests/QuestsStateComponent.h"
#include "components/view/ViewReadyTagComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "engine/app/Application.h"
#include "serialization/entities/ResolversMap.h"
#include "serialization/entities/SaveManager.h"
#include "serialization/wire/MessagePackSerializer.h"
#include "support/ScratchFolder.h"
#include "support/SerializationTestSupport.h"

using namespace ZEMTFramework::Core;
using ZEMTFramework::Engine::SaveFileException;
using ZEMTFramework::Engine::SaveManager;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

namespace {

// The loader's log text is compared with this byte for byte, so a changed message there has to be
// changed here too.
constexpr const char* kNoSave = "нет файла сохранения";

// Reads raw bytes up to the end of the stream. A file that can't be opened gives an empty vector,
// just like an empty file, so comparing with an empty result doesn't prove that the file exists.
Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Puts bytes in place without going through SaveManager, which lets a test plant content that no
// save would produce. The stream closes on return, so a load that follows sees the whole content.
void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// SaveManager keeps its folder and write function in static state, so the fixture redirects both
// around each test. The helpers split the work: MakePlayer builds the live entity, PlayerSave
// packs it into a record, and KeptCopies and ExpectCorrupted check what a refused load left on
// disk and in the log.
class SaveManagerTest : public SerializationTest::WithWorld {
protected:
    void SetUp() override {
        WithWorld::SetUp();
        SaveManager::SetPersistentDataPath(folder.string());
    }
    // Runs after a failed ASSERT as well, so a test that stops while a failing write function is
    // installed doesn't pass it on to the next one.
    void TearDown() override {
        SaveManager::SetWriteFunctionForTesting(nullptr);
        SaveManager::SetPersistentDataPath("");
        WithWorld::TearDown();
    }

    // The player's save as the game writes it: no systems, empty guid, the
    // saveable components in the entity's order.
    Entity* MakePlayer() {
        Entity* player = Entity::Get(EntityManager::Default(), "Player");
        StandartEntitiesExtentions::AddComponent<Components::PlayerPointsComponent>(player)->SetValue(1500);
        auto* quests = StandartEntitiesExtentions::AddComponent<Components::QuestsStateComponent>(player);
        // The outer braces are the collection and the inner ones a single element: one stage {1,
        // 2} here, one group {3, 4, 5} below.
        quests->ActiveStages = {{1, 2}};
        quests->ActiveGroups = {{3, 4, 5}};
        // The saved quest list is read from the active quest entities.
        for (const Components::QuestDataInfo& info :
             {Components::QuestDataInfo{6, 7, 8, 9}, Components::QuestDataInfo{10, 11, 12, 13}}) {
            Entity* quest = Entity::Get(EntityManager::Default(), "Quest");
            StandartEntitiesExtentions::AddComponent<Components::QuestInfoComponent>(quest)->QuestDataInfo = info;
            // Each quest already carries its data when it is initialised, and is initialised
            // before the player's state refers to it.
            quest->Init();
            quests->AddActiveQuest(quest);
        }
        auto* history = StandartEntitiesExtentions::AddComponent<Components::QuestsHistoryComponent>(player);
        history->CompletedStages = {{0, 1}, {2, 3}};
        history->CompletedQuests = {{4, 5, 6, 7}};
        auto* sound = StandartEntitiesExtentions::AddComponent<Components::SoundVolumeComponent>(player);
        sound->IsSoundOn = false;
        // Set away from the 1.0 that a new component reports, so the round trip can tell a value
        // that was left out from one that was stored.
        sound->MusicVolume = 0.3f;
        // A fifth component that isn't saveable. The record must still hold four containers, which
        // shows that packing filters by interface.
        StandartEntitiesExtentions::AddComponent<Components::ViewReadyTagComponent>(player);
        return player;
    }

    EntityResolver PlayerSave(Entity* player) {
        EntityResolver save;
        // The list is optional and starts out absent, and pushing into an absent one would be
        // undefined. It also makes an entity with nothing to save give an empty list, not a
        // missing one.
        save.Components.emplace();
        // The query yields interface pointers, while the resolvers map takes an IComponent. The
        // reference form of dynamic_cast throws std::bad_cast if a saveable object is not a
        // component, so none is skipped silently.
        for (auto* c : player->GetComponentsByType<Components::ISavebleComponent>())
            save.Components->push_back(
                EntityManager::GetResolversMap()->GetComponentContainer(*dynamic_cast<IComponent*>(c)));
        return save;
    }

    // The reason, where the damaged bytes were kept, then the missing-save line.
    void ExpectCorrupted(const std::string& copy) {
        // The indexing below needs all three lines to be there. The exact count also means callers
        // must clear the log before each load they check.
        ASSERT_EQ(log->lines.size(), 3u);
        // Searching backwards from position 0 can match at the very start and nowhere else, so
        // this is a "starts with" test.
        EXPECT_EQ(log->lines[0].rfind("our data corrupted: ", 0), 0u) << log->lines[0];
        // The prefix alone is not enough: some reason has to follow it.
        EXPECT_GT(log->lines[0].size(), std::string("our data corrupted: ").size());
        EXPECT_EQ(log->lines[1], "kept a copy of the damaged save at " + copy);
        EXPECT_EQ(log->lines[2], kNoSave);
    }
    // The damaged copies kept beside `path` ("<path>.corrupt-<time>..."), by name.
    static std::vector<std::string> KeptCopies(const std::string& path) {
        std::vector<std::string> kept;
        const fs::path p(path);
        for (const auto& e : fs::directory_iterator(p.parent_path()))
            if (e.path().filename().string().rfind(p.filename().string() + ".corrupt", 0) == 0)
                kept.push_back(e.path().string());
        // Directory order is unspecified, so the names are sorted, shorter ones first. Plain text
        // order would put a name ending in "-10" before one ending in "-9"; comparing lengths
        // first keeps numeric endings in counting order.
        std::sort(kept.begin(), kept.end(), [](const std::string& a, const std::string& b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        return kept;
    }

    // Removed when the fixture goes, however the test ended.
    TestSupport::ScratchFolder scratch{"save"};
    // Initialised from scratch, so it must stay declared after it: members are built in
    // declaration order.
    fs::path folder = scratch.path();
};

// Checks the save at three levels: the raw bytes on disk, the decoded record against the one
// written, and the components rebuilt on a new entity. The last step catches a resolver that packs
// and compares well but doesn't restore the live values.
TEST_F(SaveManagerTest, PlayerSaveRoundTripsTheFourSaveableComponents) {
    Entity* player = MakePlayer();
    const EntityResolver save = PlayerSave(player);
    ASSERT_EQ(save.Components->size(), 4u);
    const std::string path = SaveManager::PlayerSavePath();
    EXPECT_EQ(path, folder.string() + "/save.data");
    SaveManager::SaveToFile(path, save);

    const Bytes bytes = ReadFile(path);
    ASSERT_GE(bytes.size(), 2u);
    // In MessagePack 0x93 opens an array of three: the systems, the components and the guid, whose
    // 36 characters of text end the file.
    EXPECT_EQ(bytes[0], 0x93);
    EXPECT_EQ(bytes[1], 0xC0);  // no systems
    EXPECT_EQ(std::string(bytes.end() - 36, bytes.end()), "00000000-0000-0000-0000-000000000000");

    EntityResolver loaded;
    ASSERT_TRUE(SaveManager::TryLoadFromFile(path, loaded));
    EXPECT_EQ(loaded, save);

    Entity* fresh = Entity::Get(EntityManager::Default(), "Player");
    for (const auto& container : *loaded.Components)
        EntityManager::GetResolversMap()->LoadComponentFromContainer(container, *fresh, false);
    // The entity started without components, so these four all come from the record.
    EXPECT_EQ(fresh->GetComponents().Count(), 4);
    EXPECT_EQ(StandartEntitiesExtentions::GetComponent<Components::PlayerPointsComponent>(fresh)->GetValue(), 1500);
    auto* quests = StandartEntitiesExtentions::GetComponent<Components::QuestsStateComponent>(fresh);
    EXPECT_EQ(quests->ActiveStages, (std::unordered_set<Components::QuestStageInfo>{{1, 2}}));
    EXPECT_EQ(quests->ActiveGroups, (std::unordered_set<Components::QuestGroupInfo>{{3, 4, 5}}));
    // Compared as a vector, so the order in which the quests were added has to survive too; the
    // stages and groups above are sets and have no order.
    EXPECT_EQ(quests->GetQuestIndeces(), (std::vector<Components::QuestDataInfo>{{6, 7, 8, 9}, {10, 11, 12, 13}}));
    auto* history = StandartEntitiesExtentions::GetComponent<Components::QuestsHistoryComponent>(fresh);
    EXPECT_EQ(history->CompletedStages.size(), 2u);
    EXPECT_EQ(history->CompletedQuests, (std::unordered_set<Components::QuestDataInfo>{{4, 5, 6, 7}}));
    auto* sound = StandartEntitiesExtentions::GetComponent<Components::SoundVolumeComponent>(fresh);
    EXPECT_FALSE(sound->IsSoundOn);
    EXPECT_EQ(sound->MusicVolume, 1.0f);  // not saved
}

TEST_F(SaveManagerTest, MissingFileLogsAndGivesTheDefaultRecord) {
    EntityResolver loaded;
    // Starts the record off different from a default one. The equality below then proves that a
    // failed load resets its output and doesn't just leave it alone.
    loaded.Components.emplace();
    EXPECT_FALSE(SaveManager::TryLoadFromFile(SaveManager::PlayerSavePath(), loaded));
    EXPECT_EQ(log->lines, std::vector<std::string>{kNoSave});
    EXPECT_EQ(loaded, EntityResolver{});

    // The same idea for the byte form: the leftover 1 must be gone after the failed load.
    Bytes data{1};
    EXPECT_FALSE(SaveManager::TryLoadFromFile(SaveManager::PlayerSavePath(), data));
    EXPECT_TRUE(data.empty());

    // An empty file is a file: the byte form reads it.
    WriteFile(SaveManager::PlayerSavePath(), {});
    // Success with no bytes differs from the missing file above, though the output is the same.
    // The record form refuses an empty file, as the first input of the next test shows.
    EXPECT_TRUE(SaveManager::TryLoadFromFile(SaveManager::PlayerSavePath(), data));
    EXPECT_TRUE(data.empty());
}

TEST_F(SaveManagerTest, DamagedFilesAreRefusedAndLeftAsTheyAre) {
    const Bytes good = ZEMTFramework::Serialize::MessagePackSerializer::Serialize(PlayerSave(MakePlayer()));
    // Keeps the first half of the record, so the file ends in the middle of it.
    Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    Bytes flippedHeader = good;
    // 0x93 becomes 0x13, a plain integer where an array has to start.
    flippedHeader[0] ^= 0x80;
    Bytes flippedGuid = good;
    // The fifth byte from the end lies inside the guid's text. Its '0' (0x30) becomes 'p' (0x70),
    // which is no hex digit, while the framing around it stays valid.
    flippedGuid[good.size() - 5] ^= 0x40;
    Bytes trailing = good;
    // The record itself is complete here; the one byte left over after it is the reason to refuse.
    trailing.push_back(0x00);
    // Two of the hand-written inputs announce far more than they hold: 0xDD 7F FF FF FF an array
    // of 2147483647 elements, 0xC6 FF FF FF FF a binary of 4294967295 bytes. Nothing follows
    // either header.
    const std::vector<Bytes> inputs = {
        {},
        truncated,
        flippedHeader,
        flippedGuid,
        trailing,
        {0x93, 0xC0, 0xDD, 0x7F, 0xFF, 0xFF, 0xFF},  // two billion containers
        {0x93, 0xC0, 0x91, 0x95, 0x00, 0xCE, 0x1A, 0x60, 0x6E, 0x91, 0xC6, 0xFF, 0xFF, 0xFF, 0xFF},
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    };
    const std::string path = SaveManager::PlayerSavePath();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(i);
        WriteFile(path, inputs[i]);
        // ExpectCorrupted counts lines exactly, so those of the previous input have to go first.
        log->lines.clear();
        EntityResolver loaded;
        EXPECT_FALSE(SaveManager::TryLoadFromFile(path, loaded));
        EXPECT_EQ(loaded, EntityResolver{});
        const auto kept = KeptCopies(path);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].rfind(path + ".corrupt-", 0), 0u) << kept[0];
        ExpectCorrupted(kept[0]);
        EXPECT_EQ(log->lines[0].rfind("our data corrupted: " + path + ": ", 0), 0u) << log->lines[0];
        // The damaged file stays where it was, byte for byte, and the copy holds the same bytes.
        EXPECT_EQ(ReadFile(path), inputs[i]);
        EXPECT_EQ(ReadFile(kept[0]), inputs[i]);
        // The check above expects one copy per input, so this one must not be there for the next
        // round.
        fs::remove(kept[0]);
    }

    // Every single-bit flip of the record either still decodes or is
    // refused with an exception (the loader's corrupted-data path).
    for (std::size_t bit = 0; bit < good.size() * 8; ++bit) {
        Bytes flipped = good;
        // Bit 13, for example, is bit 5 of byte 1, so that byte is XORed with 0x20. Decoding
        // happens in memory, without touching the save file.
        flipped[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
        try {
            ZEMTFramework::Serialize::MessagePackSerializer::Deserialize<EntityResolver>(flipped);
        } catch (const std::exception&) {
        }
    }
}

TEST_F(SaveManagerTest, ADamagedSaveIsCopiedOnceAndSurvivesTheNextSave) {
    const std::string path = SaveManager::PlayerSavePath();
    const Bytes damaged{0x93, 0xC0, 0xDD, 0x7F};
    WriteFile(path, damaged);
    EntityResolver loaded;
    EXPECT_FALSE(SaveManager::TryLoadFromFile(path, loaded));
    EXPECT_FALSE(SaveManager::TryLoadFromFile(path, loaded));  // the same bytes: no second copy
    // Saving replaces the damaged file, so from here on the copy is the one place where its bytes
    // remain.
    SaveManager::SaveToFile(path, PlayerSave(MakePlayer()));
    auto kept = KeptCopies(path);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0]), damaged);

    // Different damage must get a copy of its own without replacing the first. The checks below
    // rely on KeptCopies listing the earlier copy first.
    const Bytes otherDamage{0xFF, 0xFF};
    WriteFile(path, otherDamage);
    EXPECT_FALSE(SaveManager::TryLoadFromFile(path, loaded));
    kept = KeptCopies(path);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(ReadFile(kept[0]), damaged);
    EXPECT_EQ(ReadFile(kept[1]), otherDamage);
}

TEST_F(SaveManagerTest, AFifoAtTheSavePathIsRefusedWithoutBlocking) {
    const std::string path = SaveManager::PlayerSavePath();
    // Opening a FIFO for reading normally waits for a writer, and none comes here, so a loader
    // that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EntityResolver loaded;
    EXPECT_FALSE(SaveManager::TryLoadFromFile(path, loaded));
    ASSERT_FALSE(log->lines.empty());
    EXPECT_NE(log->lines[0].find("is not a file"), std::string::npos) << log->lines[0];
    Bytes bytes;
    EXPECT_FALSE(SaveManager::TryLoadFromFile(path, bytes));
}

TEST_F(SaveManagerTest, ManyEmptyRecordsAreRefusedBeforeTheyAreBuilt) {
    // One byte on the wire (an empty array) decodes into a whole container:
    // a million of them would build far more than the file holds.
    constexpr std::uint32_t kCount = 1'000'000;
    // The four bytes after 0xDD are the element count, high byte first: 0x000F4240 is 1000000.
    // They have to match kCount.
    Bytes flood{0x93, 0xC0, 0xDD, 0x00, 0x0F, 0x42, 0x40};
    flood.insert(flood.end(), kCount, 0x90);
    // Fills the third slot, so the framing is complete. With 1000001 bytes after the count for
    // 1000000 elements, a check for one byte per element would let this file through.
    flood.push_back(0xC0);
    const std::string path = SaveManager::PlayerSavePath();
    WriteFile(path, flood);
    EntityResolver loaded;
    EXPECT_FALSE(SaveManager::TryLoadFromFile(path, loaded));
    ASSERT_FALSE(log->lines.empty());
    EXPECT_NE(log->lines[0].find("more elements than its size can hold"), std::string::npos) << log->lines[0];
}

TEST_F(SaveManagerTest, TwoWritersToOnePathInstallOneWholeFile) {
    const std::string path = SaveManager::PlayerSavePath();
    // Different fill bytes and lengths make a mixed or cut-off file differ from both inputs.
    const Bytes a(64 * 1024, 0xAA), b(32 * 1024, 0xBB);
    auto writer = [&](const Bytes& bytes) {
        for (int i = 0; i < 50; ++i) SaveManager::SaveToFile(path, bytes);
    };
    std::thread first(writer, std::cref(a)), second(writer, std::cref(b));
    // Both threads use locals of this test by reference, so they must finish before it reads the
    // result or returns. Which writer comes last is not fixed, hence either content is accepted.
    first.join();
    second.join();
    const Bytes result = ReadFile(path);
    EXPECT_TRUE(result == a || result == b);
    // A hundred saves must leave no temporary file behind in the folder.
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), "save.data") << "left behind: " << entry.path();
}

TEST_F(SaveManagerTest, AFailedWriteLeavesThePreviousSaveIntact) {
    const std::string path = SaveManager::PlayerSavePath();
    const Bytes previous{0x93, 0xC0, 0x90, 0xA0};
    SaveManager::SaveToFile(path, previous);

    // The write stops part-way: a few bytes go out, then the disk fails.
    SaveManager::SetWriteFunctionForTesting([](int fd, const void* data, std::size_t size) -> long {
        // Remembers between calls that the partial write has happened: the first call passes on at
        // most 3 bytes, and later ones fail the way write does, with errno set and -1 returned.
        static bool first = true;
        if (first) {
            first = false;
            return static_cast<long>(::write(fd, data, size < 3 ? size : 3));
        }
        errno = ENOSPC;
        return -1;
    });
    const Bytes next(200, 0x42);
    // The short first count is not an error in itself. The saver has to go on with the rest, meet
    // the failure there and report it.
    EXPECT_THROW(SaveManager::SaveToFile(path, next), SaveFileException);
    EXPECT_EQ(ReadFile(path), previous);
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    // Real writes must be back before the next save, which also shows that a failed one doesn't
    // block the path.
    SaveManager::SetWriteFunctionForTesting(nullptr);
    SaveManager::SaveToFile(path, Bytes{0x01});
    EXPECT_EQ(ReadFile(path), Bytes{0x01});  // shorter content replaces longer
}

TEST_F(SaveManagerTest, FoldersJsonAndClearing) {
    // Neither "a" nor "b" exists yet, so SaveToFile has to create both. SaveJson doesn't do this:
    // further down it throws for a missing folder.
    const std::string nested = (folder / "a" / "b" / "save.data").string();
    SaveManager::SaveToFile(nested, Bytes{0x90});
    EXPECT_EQ(ReadFile(nested), Bytes{0x90});

    std::string json;
    EXPECT_FALSE(SaveManager::TryLoadJson((folder / "none.json").string(), json));
    // A missing JSON file is reported by the return value alone, unlike a missing save record,
    // which also logs a line.
    EXPECT_TRUE(log->lines.empty());
    SaveManager::SaveJson((folder / "t.json").string(), "{\"a\":1}");
    ASSERT_TRUE(SaveManager::TryLoadJson((folder / "t.json").string(), json));
    EXPECT_EQ(json, "{\"a\":1}");
    EXPECT_THROW(SaveManager::SaveJson((folder / "missing" / "t.json").string(), "{}"), SaveFileException);

    // Both files exist before clearing, so the checks can show that the default save goes and the
    // player's stays.
    SaveManager::SaveToFile(SaveManager::PlayerSavePath(), Bytes{0x90});
    SaveManager::SaveToFile(SaveManager::DefaultSaveDataPath(), Bytes{0x90});
    SaveManager::ClearSavedData();
    EXPECT_FALSE(fs::exists(SaveManager::DefaultSaveDataPath()));
    EXPECT_TRUE(fs::exists(SaveManager::PlayerSavePath()));
    SaveManager::ClearSavedData();  // nothing there: still fine

    // Without an override the files live in the application's folder.
    SaveManager::SetPersistentDataPath("");
    EXPECT_EQ(SaveManager::PlayerSavePath(), engine::Application::persistentDataPath() + "/save.data");
}

}  // namespace

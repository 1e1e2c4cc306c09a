/*
 * Covers keyed asset loading, the catalogue that maps keys to files, resources read by path, and
 * application folders and notifications. A load is requested at once but completes on a later
 * frame, so the tests alternate requests with RunFrame. Requests for the same key and type share
 * one load and are counted; the last release destroys the asset. Failures reach a waiting task as
 * exceptions and a handle as a failed status. Catalogue tests work in a scratch content folder and
 * collect logged errors to see which input was refused.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Resources.h"
#include "engine/driver/Engine.h"
#include "engine/scene/JsonAsset.h"
#include "support/ScratchFolder.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Sprites built by the factory and sprites destroyed. Comparing the two shows whether an asset was
// unloaded or leaked.
int g_made = 0;
int g_freed = 0;

struct Sprite : Object {
    std::string pixels;
    ~Sprite() override { ++g_freed; }
};
// Has no members and no factory; it serves to ask for an existing key under a different type.
struct Sound : Object {};

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counters are globals and outlive a fixture, so each test has to start them from
        // zero.
        g_made = g_freed = 0;
        assets().AddAsset<Sprite>("hero", [] {
            ++g_made;
            auto s = std::make_unique<Sprite>();
            s->pixels = "hero-pixels";
            return s;
        });
    }
    Addressables& assets() { return engine.assets(); }

    // The key is taken by value because the coroutine outlives the call that started it; a
    // reference to a temporary string would dangle after the first suspension.
    static Task<std::string> LoadPixels(Addressables& a, std::string key) {
        AssetHandle<Sprite> h = a.LoadAsync<Sprite>(key);
        // Suspends until the load is done. A failed load throws here, which faults the task.
        Sprite* s = co_await h;
        // Copies the text before the release, because giving back the last reference destroys the
        // sprite.
        std::string out = s->pixels;
        a.Release(h);
        co_return out;
    }

    Engine engine;
};

TEST_F(AssetsTest, RequestsInOneFrameShareOneLoadAndTheLastReleaseUnloads) {
    assets().SetLoadFrames(3);
    AssetHandle<Sprite> a = assets().LoadAsync<Sprite>("hero");
    AssetHandle<Sprite> b = assets().LoadAsync<Sprite>("hero");
    EXPECT_EQ(assets().LoadsStarted("hero"), 1);
    EXPECT_EQ(assets().References("hero"), 2);

    // Sampled before each frame, so a three-frame load shows 0, 1/3 and 2/3, and completes with
    // the third frame.
    std::vector<float> progress;
    for (int i = 0; i < 3; ++i) {
        progress.push_back(a.PercentComplete());
        EXPECT_FALSE(a.IsDone());
        engine.RunFrame(0.02f);
    }
    EXPECT_EQ(progress, (std::vector<float>{0.f, 1.f / 3, 2.f / 3}));
    ASSERT_TRUE(a.IsDone());
    EXPECT_EQ(a.Status(), AsyncStatus::Succeeded);
    EXPECT_EQ(a.PercentComplete(), 1.f);
    ASSERT_NE(a.Result(), nullptr);
    EXPECT_EQ(a.Result(), b.Result());
    EXPECT_EQ(g_made, 1);

    // A request for a loaded asset joins it: no new load.
    AssetHandle<Sprite> c = assets().LoadAsync<Sprite>("hero");
    EXPECT_EQ(assets().LoadsStarted("hero"), 1);
    EXPECT_EQ(c.Result(), a.Result());

    // This handle watches the sprite without counting as a reference. It is taken before the
    // release empties "a", and turns false once the asset is destroyed.
    Handle<Sprite> sprite = a.Result();
    assets().Release(a);
    assets().Release(a);  // an emptied handle gives nothing back twice
    // Three references were held. "a" gave back one in spite of being released twice, and this
    // makes two, so "c" still keeps the sprite loaded.
    assets().Release(b);
    EXPECT_TRUE(assets().IsLoaded("hero"));
    EXPECT_TRUE(sprite);
    assets().Release(c);
    EXPECT_FALSE(assets().IsLoaded("hero"));
    EXPECT_FALSE(sprite) << "unloading destroys the asset";
    EXPECT_EQ(g_freed, 1);

    AssetHandle<Sprite> again = assets().LoadAsync<Sprite>("hero");
    // The unloaded asset is not remembered: the next request starts a second load.
    EXPECT_EQ(assets().LoadsStarted("hero"), 2);
    assets().Release(again);
}

TEST_F(AssetsTest, AwaitingTasksGetTheAssetOrTheFailure) {
    Task<std::string> ok = LoadPixels(assets(), "hero");
    EXPECT_FALSE(ok.IsCompleted()) << "loads complete on a later frame";
    engine.RunFrame(0.02f);
    ASSERT_TRUE(ok.IsCompleted());
    // The task has already released the sprite; the result is its own copy of the text.
    EXPECT_EQ(ok.Result(), "hero-pixels");

    struct Case {
        const char* name;
        // Called just before the request, so an injected failure hits the load of its own case.
        std::function<void()> arrange;
        std::string key;
        std::string messagePart;
    };
    const std::vector<Case> cases = {
        {"injected failure", [&] { assets().InjectFailure("hero", "disk on fire"); }, "hero", "disk on fire"},
        {"unknown key", [] {}, "villain", "villain"},
        {"factory throws",
         [&] {
             assets().AddAsset<Sprite>("broken",
                                       []() -> std::unique_ptr<Sprite> { throw std::runtime_error("bad pixels"); });
         },
         "broken", "bad pixels"},
    };
    for (const auto& c : cases) {
        c.arrange();
        Task<std::string> t = LoadPixels(assets(), c.key);
        engine.RunFrame(0.02f);
        // All three failures are awaited in the same way, whether they come from an injection, a
        // missing key or a throwing factory.
        ASSERT_TRUE(t.IsFaulted()) << c.name;
        try {
            // Result rethrows the failure. The factory's runtime_error arrives as an
            // AssetLoadException that still carries its message.
            t.Result();
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const AssetLoadException& e) {
            EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << c.name << ": " << e.what();
        }
    }
    // The failed load was dropped: the next request loads again and works.
    const int before = assets().LoadsStarted("hero");
    // The injected failure applied to one load only, so nothing has to be reset before this one.
    Task<std::string> retry = LoadPixels(assets(), "hero");
    engine.RunFrame(0.02f);
    EXPECT_EQ(assets().LoadsStarted("hero"), before + 1);
    EXPECT_EQ(retry.Result(), "hero-pixels");

    // The same key under another type is another asset (here: none).
    AssetHandle<Sound> sound = assets().LoadAsync<Sound>("hero");
    engine.RunFrame(0.02f);
    EXPECT_EQ(sound.Status(), AsyncStatus::Failed);
}

TEST_F(AssetsTest, ReleasingALoadInFlightDropsItsResult) {
    assets().SetLoadFrames(2);
    AssetHandle<Sprite> h = assets().LoadAsync<Sprite>("hero");
    // Copying a handle adds no reference, so the single release below gives up the load although
    // this copy still exists.
    AssetHandle<Sprite> copy = h;
    assets().Release(h);
    engine.RunFrames(2, 0.02f);
    // The copy is completed rather than left pending, with a null result, so code that polls it
    // does not wait forever.
    EXPECT_TRUE(copy.IsDone());
    EXPECT_EQ(copy.Result(), nullptr);
    EXPECT_FALSE(assets().IsLoaded("hero"));
    // Holds whether or not the factory was run: a sprite that was made must also have been
    // destroyed.
    EXPECT_EQ(g_made, g_freed);
}

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root / "Sprites");
        // Catalogue, asset and resource paths in these tests are resolved against this folder.
        Application::SetContentPath(root.string());
        Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    // The sink captures the fixture. Since "errors" is destroyed before "engine", a message logged
    // while the engine shuts down would otherwise be written to a dead vector.
    void TearDown() override { Log::SetSink(nullptr); }
    // The temporary stream closes at the end of the statement, so the file is complete for the
    // next line. The parent folder must already exist, which is why SetUp creates "Sprites".
    void Write(const std::string& relative, const std::string& text) { std::ofstream(root / relative) << text; }
    // Removed when the fixture goes, however the test ended.
    TestSupport::ScratchFolder scratch{"engine"};
    // Member order matters: "scratch" comes first because "root" is built from it, and the engine
    // is gone before the folder is removed.
    Engine engine;
    fs::path root = scratch.path();
    std::vector<std::string> errors;
};

TEST_F(CatalogueTest, KeysAndLabelsComeFromTheCatalogueNeverFromPaths) {
    Write("Sprites/hero.json", R"({"pixels": "from-file"})");
    Write("Sprites/coin.json", R"({"pixels": "coin"})");
    Write("config.json", R"({"lives": 3})");
    // Entries are numbered from 0. Number 3 points outside the content folder, 4 has an
    // unregistered type and 6 has no key. Number 5 is accepted although its file does not exist,
    // because files are read when an asset is loaded.
    Write("catalogue.json", R"({"assets": [
        {"key": "Hero", "type": "Sprite", "path": "Sprites/hero.json", "guid": "0a1b", "labels": ["Characters", "Start"]},
        {"key": "Coin", "type": "Sprite", "path": "Sprites/coin.json", "labels": ["Start"]},
        {"key": "Config", "type": "Json", "path": "config.json", "labels": ["Start"]},
        {"key": "Escape", "type": "Sprite", "path": "../outside.json"},
        {"key": "Odd", "type": "NoSuchType", "path": "x.json"},
        {"key": "Gone", "type": "Sprite", "path": "Sprites/gone.json"},
        {"type": "Sprite", "path": "Sprites/coin.json"}
    ]})");
    // Must come before LoadCatalogue, or the Sprite entries would name an unknown type too.
    engine.assets().RegisterType<Sprite>("Sprite", [](const nlohmann::json& j, const AssetLocation&) {
        auto s = std::make_unique<Sprite>();
        s->pixels = j.at("pixels").get<std::string>();
        return s;
    });
    // Bad entries are skipped and do not fail the catalogue as a whole.
    ASSERT_TRUE(engine.assets().LoadCatalogue("catalogue"));
    // Each of the three bad entries is named in an error.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("entry 3"), std::string::npos);
    EXPECT_NE(errors[1].find("entry 4"), std::string::npos);
    EXPECT_NE(errors[2].find("entry 6"), std::string::npos);

    auto keys = [](const std::vector<AssetLocation>& ls) {
        std::vector<std::string> out;
        for (auto& l : ls) out.push_back(l.key);
        return out;
    };
    // A label lists its entries in catalogue order. Asking with a type narrows the list, which
    // drops the Json entry in the next check.
    EXPECT_EQ(keys(engine.assets().Locations("Start")), (std::vector<std::string>{"Hero", "Coin", "Config"}));
    EXPECT_EQ(keys(engine.assets().Locations<Sprite>("Start")), (std::vector<std::string>{"Hero", "Coin"}));
    EXPECT_TRUE(engine.assets().Locations("Sprites/hero.json").empty()) << "a path is not a key";
    EXPECT_TRUE(engine.assets().Locations("Escape").empty());

    AssetHandle<Sprite> hero = engine.assets().LoadAsync<Sprite>("Hero");
    AssetHandle<Sprite> byReference = engine.assets().LoadAsync<Sprite>(AssetReference{"0a1b"});
    EXPECT_EQ(engine.assets().LoadsStarted("Hero"), 1) << "the key and the guid share one load";
    AssetHandle<JsonAsset> config = engine.assets().LoadAsync<JsonAsset>("Config");
    AssetHandle<Sprite> gone = engine.assets().LoadAsync<Sprite>("Gone");
    engine.RunFrame(0.02f);
    ASSERT_NE(hero.Result(), nullptr);
    EXPECT_EQ(hero.Result()->pixels, "from-file");
    // The reader above fills in the pixels alone; the name is set from the key by the loader.
    EXPECT_EQ(hero.Result()->name(), "Hero");
    EXPECT_EQ(byReference.Result(), hero.Result());
    ASSERT_NE(config.Result(), nullptr);
    EXPECT_EQ(config.Result()->json.at("lives"), 3);
    EXPECT_EQ(gone.Status(), AsyncStatus::Failed);
    // The error names the path, which tells the reader which file to look for.
    EXPECT_NE(gone.Error().find("Sprites/gone.json"), std::string::npos);
}

TEST_F(CatalogueTest, ResourcesReadByPathInsideTheContentFolderOnly) {
    Write("StaticData.json", R"({"a": 1})");
    Write("broken.json", "{not json");
    Write("notes.txt", "hello");
    // LoadJson adds the extension itself, while LoadText takes the full file name.
    EXPECT_EQ(Resources::LoadJson("StaticData")->at("a"), 1);
    EXPECT_EQ(*Resources::LoadText("notes.txt"), "hello");
    EXPECT_FALSE(Resources::LoadJson("missing").has_value());
    EXPECT_TRUE(errors.empty()) << "a missing resource is not an error";

    // A file that exists but cannot be parsed also gives an empty result, but unlike a missing one
    // it logs an error.
    EXPECT_FALSE(Resources::LoadJson("broken").has_value());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken"), std::string::npos);

    struct PathCase {
        const char* path;
        bool safe;
    };
    // Accepted paths are relative, with plain segments. Refused are empty paths, absolute ones,
    // "." and ".." segments, doubled or trailing slashes, backslashes and drive prefixes.
    for (const PathCase& c : {PathCase{"StaticData/Levels/one", true}, PathCase{"a.json", true}, PathCase{"", false},
                              PathCase{"/etc/passwd", false}, PathCase{"../secret", false},
                              PathCase{"a/../../b", false}, PathCase{"a//b", false}, PathCase{"a/./b", false},
                              PathCase{"a\\b", false}, PathCase{"C:x", false}, PathCase{"dir/", false}})
        EXPECT_EQ(Resources::IsSafeRelativePath(c.path), c.safe) << c.path;
}

TEST(ApplicationTest, PersistentDataFolderDefaultsUnderTheUserDataDirectory) {
    Engine engine;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before the variable is changed, because setenv may invalidate the pointer returned by
    // getenv.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(Application::DefaultPersistentDataPath(), "/tmp/xdg-test/zemt");
    ::unsetenv("XDG_DATA_HOME");
    // Without the data variable the default falls back to the home directory; the check is left
    // out if HOME is not set either.
    if (const char* home = std::getenv("HOME")) {
        EXPECT_EQ(Application::DefaultPersistentDataPath(), std::string(home) + "/.local/share/zemt");
    }
    // Restores the caller's environment. If the variable was unset at the start, it simply stays
    // unset.
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);

    const TestSupport::ScratchFolder scratch("persist");
    const fs::path dir = scratch.path() / "nested";
    Application::SetPersistentDataPath(dir.string());
    EXPECT_EQ(Application::persistentDataPath(), dir.string());
    // The folder "nested" does not exist yet, so this call has to create it.
    EXPECT_TRUE(Application::EnsurePersistentDataPath());
    EXPECT_TRUE(fs::is_directory(dir));

    struct Listener : Behaviour {
        std::vector<std::string> seen;
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    };
    auto* l = GameObject::Create("l")->AddComponent<Listener>();
    int pauseEvents = 0;
    Application::pauseChanged().Add([&](bool) { ++pauseEvents; });
    // The application starts focused, so this counts as a change and gives "blur".
    Application::SetFocused(false);
    Application::SetFocused(false);  // no change, no notification
    Application::SetPaused(true);
    Application::SetPaused(false);
    Application::SetFocused(true);
    // Five calls but four entries, because the repeated SetFocused is dropped.
    EXPECT_EQ(l->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    // Pausing and resuming both raise the event; focus changes do not.
    EXPECT_EQ(pauseEvents, 2);
}

}  // namespace

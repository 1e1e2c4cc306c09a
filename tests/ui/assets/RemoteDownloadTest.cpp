// Remote downloads from the stand-in catalogue folder: progress and byte
// counts once a frame, and a failed download reported as a failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/base/ZEMTDebug.h"
#include "engine/app/Application.h"
#include "engine/driver/Engine.h"
#include "support/RecordingDebug.h"
#include "support/ScratchFolder.h"
#include "ui/assets/AssetService.h"
#include "ui/assets/RemoteContent.h"

namespace {

namespace fs = std::filesystem;
using ZEMTFramework::Engine::AssetService;
using ZEMTFramework::Engine::RemoteContent;

// Gives each test its own catalogue in a scratch folder, with file sizes chosen so that the
// expected progress can be worked out exactly.
class RemoteDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Write("content/Remote/Levels/a.bin", 2000);
        Write("content/Remote/Levels/sub/b.bin", 1000);
        Write("content/Remote/Skins/c.bin", 1000);
        engine::Application::SetContentPath((root / "content").string());
        engine::Application::SetPersistentDataPath((root / "data").string());
        // The budget is shared state that outlasts the fixture, so TearDown has to put it back. At
        // 1000 bytes a frame, Levels (2000 + 1000 bytes) takes three frames and Skins takes one.
        RemoteContent::BytesPerFrame() = 1000;
        debug = std::make_shared<TestSupport::RecordingDebug>();
        ZEMTFramework::Core::ZEMTDebug::Init(debug);
    }
    void TearDown() override {
        RemoteContent::BytesPerFrame() = 256 * 1024;
        ZEMTFramework::Core::ZEMTDebug::Init(std::make_shared<ZEMTFramework::Core::NullDebug>());
    }
    void Write(const std::string& path, int bytes) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::binary) << std::string(static_cast<std::size_t>(bytes), 'x');
    }
    template <class T>
    void Run(const engine::Task<T>& task) {
        // The limit of 20 frames lets a load that never completes fail the caller's checks instead
        // of hanging the test.
        for (int i = 0; i < 20 && !task.IsCompleted(); ++i) game.RunFrame(1.f / 60.f);
    }

    // Removed when the fixture goes, however the test ended.
    TestSupport::ScratchFolder scratch{"remote"};
    engine::Engine game;
    // Initialised from scratch.path(), so it must stay declared after scratch.
    fs::path root = scratch.path();
    std::shared_ptr<TestSupport::RecordingDebug> debug;
};

TEST_F(RemoteDownloadTest, ReportsEachFrameAndCopiesTheGroup) {
    std::vector<float> progress;
    std::vector<std::pair<std::int64_t, std::int64_t>> sizes;
    auto task = AssetService::LoadRemote(
        "Levels", [&](float p) { progress.push_back(p); },
        [&](std::int64_t done, std::int64_t total) { sizes.emplace_back(done, total); });
    EXPECT_TRUE(progress.empty());  // the first report comes a frame later
    Run(task);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    // The 3000 bytes arrive as 1000, 2000 and 3000, which gives the first three values; the second
    // 1 is one more progress report that has no byte count to go with it, hence four values here
    // against three sizes below.
    EXPECT_EQ(progress, (std::vector<float>{1.f / 3.f, 2.f / 3.f, 1.f, 1.f}));
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_EQ(sizes.back(), (std::pair<std::int64_t, std::int64_t>(3000, 3000)));
    EXPECT_EQ(fs::file_size(root / "data/RemoteCache/Levels/sub/b.bin"), 1000u);
}

TEST_F(RemoteDownloadTest, AFailedDownloadFailsTheTaskAndIsLoggedOnce) {
    std::vector<float> progress;
    auto task = AssetService::LoadRemote("Missing", [&](float p) { progress.push_back(p); });
    Run(task);
    ASSERT_TRUE(task.IsFaulted());
    try {
        // Result() rethrows the stored failure, which is how the message with the group's name
        // reaches the check.
        task.Result();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Downloading error: no remote group \"Missing\"");
    }
    EXPECT_TRUE(progress.empty());  // never reported as complete
    // Counts matching log lines rather than looking for one, so that logging the same failure
    // twice would also fail the test.
    EXPECT_EQ(std::count_if(debug->lines.begin(), debug->lines.end(),
                            [](const std::string& l) { return l.find("Downloading error: ") != std::string::npos; }),
              1);
    // A path outside the catalogue is no group either.
    auto outside = AssetService::LoadRemote("../content");
    Run(outside);
    EXPECT_TRUE(outside.IsFaulted());
}

TEST_F(RemoteDownloadTest, AListReportsCombinedProgressAndFailsWhenOneFails) {
    std::vector<float> progress;
    std::pair<std::int64_t, std::int64_t> last;
    auto both = AssetService::LoadRemote(
        std::vector<std::string>{"Levels", "Skins"}, [&](float p) { progress.push_back(p); },
        [&](std::int64_t d, std::int64_t t) {
            last = {d, t};
        });
    Run(both);
    EXPECT_FALSE(both.IsFaulted());
    // First frame: a third of Levels and all of Skins.
    ASSERT_GE(progress.size(), 2u);
    // The list's progress is the plain mean of its groups, not weighted by size: (1/3 + 1) / 2 is
    // about 0.67, while by bytes it would be 2000 of 4000, or 0.5.
    EXPECT_FLOAT_EQ(progress[1], (1.f / 3.f + 1.f) / 2.f);
    EXPECT_FLOAT_EQ(progress.back(), 1.f);
    // Byte counts, unlike progress, are summed over the groups: 3000 for Levels and 1000 for
    // Skins.
    EXPECT_EQ(last, (std::pair<std::int64_t, std::int64_t>(4000, 4000)));

    auto oneBad = AssetService::LoadRemote(std::vector<std::string>{"Skins", "Missing"});
    Run(oneBad);
    EXPECT_TRUE(oneBad.IsFaulted());
    // Skins was already copied by the first list; the failure of its neighbour in the second must
    // not take the file away.
    EXPECT_TRUE(fs::exists(root / "data/RemoteCache/Skins/c.bin"));
}

}  // namespace

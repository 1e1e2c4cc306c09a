// The bundled course played headless on the physics layer: three bots and a
// path-following player body run a generated part to its big checkpoint,
// the next part is built and the progress saved, and a seed reproduces it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "MorvaneFramework/variables/GlobalData.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/base/Time.h"
#include "engine/driver/Engine.h"
#include "gameplay/course/AIFollowPathBehaviour.h"
#include "gameplay/course/PathNode.h"
#include "support/CourseTestKit.h"
#include "support/TestFiles.h"

namespace {

using namespace Parkour;

// Plays a whole course part twice with the same seed and compares everything observed. Each run
// fills one record: the generator's log lines, the frames of bot arrivals, checkpoint activations
// and the finish, and the saved progress. Three bots run the part first, then the player's body
// runs it and its finish makes the manager build the next part. A run has to start without a save
// file and end with the scene and the global state cleared, or the second run would differ from
// the first.
struct RunRecord {
    std::vector<std::string> parts;  // the generator's log of each part
    std::vector<int> botArrivals;    // frame each bot reached the end checkpoint
    std::vector<int> checkpointFrames;
    int finishFrame = -1;
    bool nextPartBuilt = false;
    std::string savedProgress;
    bool savedToFile = false;

    // Compares member by member, so a field added to the record becomes part of the
    // reproducibility check without further code.
    friend bool operator==(const RunRecord&, const RunRecord&) = default;
};

class CourseRunTest : public TestSupport::ScriptableFixture {
protected:
    // A constant step and not measured time: frame numbers are compared between runs, so the speed
    // of the machine must not affect them.
    static constexpr float kFrame = 1.f / 60.f;

    RunRecord Run(std::uint32_t seed) {
        // Progress saved by an earlier run would make the generator go on from there and build
        // different elements for the same seed.
        std::filesystem::remove(SavePath());
        // The log keeps growing across both runs; starting from this index keeps the first run's
        // part lines out of the second record.
        const std::size_t firstLine = debug->lines.size();
        RunRecord record;
        // Declared before the engine and therefore destroyed after it, since locals are destroyed
        // in reverse order.
        ZEMTFramework::Engine::ContentStore content;
        engine::Engine engine;
        engine::Application::SetPersistentDataPath(folder.string());
        auto& assets = TestSupport::LoadBundledGameTypes();
        TestSupport::LoadBundledCourse(content, engine);

        // The player: a bot body that carries the player's tag.
        auto botTemplate = content.BuildTemplate("CourseBot");
        engine::GameObject* player = engine::Instantiate(*botTemplate);
        player->SetTag("Player");
        // The tag and the published transform are both in place before the course starts.
        assets.Get<MorvaneFramework::TransformVariable>("PlayerTransform")->SetValue(player->transform());

        LevelManager* manager = TestSupport::StartCourse(content, engine, seed, kFrame);
        EXPECT_TRUE(manager && manager->Started());
        if (!manager || !manager->Started()) return record;

        // Handles and not raw pointers, because the start checkpoint is expected to be destroyed
        // when the next part is built, and the test later asks the handle whether that happened.
        const engine::Handle<LevelCheckpoint> startBig = manager->currentCheckpointList.front();
        const engine::Handle<LevelCheckpoint> endBig = manager->currentCheckpointList.back();
        // On the end checkpoint's pad (the first bot there stands on its last node).
        const glm::vec3 goal = endBig->BotSpawnStartPoint->Position();
        auto* checkpoints = assets.Get<LevelCheckpointEvent>("OnCheckpointActivated");
        auto* finished = assets.Get<MorvaneFramework::VoidEventChannel>("OnPlayerFinished");
        checkpoints->AddListener(
            [&](LevelCheckpoint* const&) { record.checkpointFrames.push_back(engine::Time::frameCount()); });
        finished->AddListener([&] { record.finishFrame = engine::Time::frameCount(); });

        // Three bots leave the start checkpoint a little apart.
        std::vector<ParkourFollowBot*> bots;
        record.botArrivals.assign(3, -1);
        auto arrived = [&] {
            return std::all_of(record.botArrivals.begin(), record.botArrivals.end(), [](int f) { return f >= 0; });
        };
        // The bots spawn at frames 0, 45 and 90. The loop ends when all three have arrived, or
        // after 7200 frames, two simulated minutes.
        for (int frame = 0; frame < 60 * 120 && !arrived(); ++frame) {
            if (bots.size() < 3 && frame % 45 == 0) {
                engine::Transform* at = startBig->TeleportPoint();
                engine::GameObject* bot = engine::Instantiate(*botTemplate, at->position(), at->rotation());
                bots.push_back(bot->GetComponent<ParkourFollowBot>());
                bots.back()->SpawnAtCheckpoint(startBig.Get());
            }
            engine.RunFrame(kFrame);
            for (std::size_t i = 0; i < bots.size(); ++i)
                if (record.botArrivals[i] < 0 && glm::length(bots[i]->transform()->position() - goal) < 3.5f)
                    record.botArrivals[i] = engine::Time::frameCount();
        }
        for (ParkourFollowBot* b : bots) {
            const glm::vec3 p = b->transform()->position();
            // The condition is about all bots together, but it is checked once per bot so that a
            // failure prints where each one stopped and how often it respawned.
            EXPECT_TRUE(arrived()) << "bot at " << p.x << "," << p.y << "," << p.z << " goal " << goal.x << ","
                                   << goal.y << "," << goal.z << " respawns " << b->respawnCount;
        }

        // Then the player runs the part; the end checkpoint builds the next one.
        player->GetComponent<ParkourFollowBot>()->SpawnAtCheckpoint(startBig.Get());
        for (int frame = 0; frame < 60 * 120 && record.finishFrame < 0; ++frame) engine.RunFrame(kFrame);
        // Three things show the change of parts: the old end checkpoint is now the first in the
        // list, there are at least three new elements, and the handle to the old start is empty.
        // The finish must have come first.
        record.nextPartBuilt = record.finishFrame >= 0 && manager->currentCheckpointList.front() == endBig &&
                               manager->currentElementList.size() >= 3 && !startBig;
        MorvaneFramework::Saver* saver = MorvaneFramework::GlobalData::Instance().GetSaver();
        saver->TryGetString("LevelProgress_World1", record.savedProgress);
        // The progress was read from the saver just above; writing it out now lets the next line
        // check that it reaches the file as well.
        saver->Save();
        record.savedToFile = ReadFile(SavePath()).find("LevelProgress_World1") != std::string::npos;
        for (std::size_t i = firstLine; i < debug->lines.size(); ++i)
            if (debug->lines[i].find("[LevelManager] part") != std::string::npos)
                record.parts.push_back(debug->lines[i]);

        engine.scene().Clear();
        MorvaneFramework::GlobalData::Reset();
        MorvaneFramework::ScriptableAssets::Reset();
        return record;
    }
};

TEST_F(CourseRunTest, BotsAndThePlayerRunAPartAndASeedReproducesTheRun) {
    const RunRecord first = Run(20261227);
    ASSERT_EQ(first.parts.size(), 2u);
    // Three elements have two ordinary checkpoints between them, with the big ones at both ends.
    EXPECT_GE(first.checkpointFrames.size(), 2u) << "a part has at least three elements";
    EXPECT_GT(first.finishFrame, 0);
    EXPECT_TRUE(first.nextPartBuilt);
    EXPECT_NE(first.savedProgress.find("\"elementsIndexMap\":{\"_serializedList\":["), std::string::npos);
    EXPECT_TRUE(first.savedToFile);
    for (int f : first.botArrivals) EXPECT_GT(f, 0);

    const RunRecord second = Run(20261227);
    // These two checks are contained in the full comparison below, but they show first whether the
    // generated parts or the timing went apart.
    EXPECT_EQ(second.parts, first.parts);
    EXPECT_EQ(second.checkpointFrames, first.checkpointFrames);
    EXPECT_EQ(second, first);
}

}  // namespace

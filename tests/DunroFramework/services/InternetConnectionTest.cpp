// The internet check against a server on the loopback address: a 200 is
// online, an error status and a hang are offline; offline raises one popup
// and probes again only on confirm; one probe runs at a time.
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "DunroFramework/boot/GameContentTypes.h"
#include "DunroFramework/cases/InfoPopupCommand.h"
#include "DunroFramework/cases/Popups.h"
#include "DunroFramework/services/InternetConnection.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/driver/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITest.h"
#include "support/RecordingDebug.h"

namespace {

using namespace std::chrono_literals;
using DunroFramework::InfoPopupCommand;
using DunroFramework::InternetConnectionCheck;
using DunroFramework::InternetConnectionService;

// Answers /ok with 200, /fail with 500, /slowok and /slowfail the same after
// half a second, and holds /hang until released. Tests that look at a probe
// while it runs use the slow ones: an instant answer can beat the next line
// of the test on a loaded machine.
class LoopbackServer {
public:
    LoopbackServer() {
        server.Get("/ok", [this](const httplib::Request&, httplib::Response& r) {
            ++served;
            r.set_content("ok", "text/plain");
        });
        server.Get("/fail", [this](const httplib::Request&, httplib::Response& r) {
            ++served;
            r.status = 500;
        });
        server.Get("/slowok", [this](const httplib::Request&, httplib::Response& r) {
            ++served;
            std::this_thread::sleep_for(500ms);
            r.set_content("ok", "text/plain");
        });
        server.Get("/slowfail", [this](const httplib::Request&, httplib::Response& r) {
            ++served;
            std::this_thread::sleep_for(500ms);
            r.status = 500;
        });
        server.Get("/hang", [this](const httplib::Request&, httplib::Response& r) {
            ++served;
            std::unique_lock lock(mutex);
            released.wait_for(lock, 10s, [this] { return release; });
            r.set_content("late", "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // A stop before the listen loop runs would be lost and the join would hang.
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        Release();
        server.stop();
        thread.join();
    }
    void Release() {
        std::lock_guard lock(mutex);
        release = true;
        released.notify_all();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    std::atomic<int> served{0};

private:
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
};

class InternetConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZEMTFramework::Core::ZEMTDebug::Init(debug);
        channel.AddListener([this](const InfoPopupCommand& c) { popups.push_back(c); });
    }
    void TearDown() override {
        ZEMTFramework::Core::ZEMTDebug::Init(std::make_shared<ZEMTFramework::Core::NullDebug>());
    }
    // Frames until no probe runs (bounded by wall time).
    void RunUntilIdle(InternetConnectionCheck& check) {
        const auto end = std::chrono::steady_clock::now() + 4s;
        do {
            game.RunFrame(1.f / 60.f);
            std::this_thread::sleep_for(1ms);
        } while (check.ProbeRunning() && std::chrono::steady_clock::now() < end);
        ASSERT_FALSE(check.ProbeRunning());
    }
    std::unique_ptr<InternetConnectionService> Service(const std::string& path, float interval = 60.f,
                                                       std::chrono::milliseconds limit = 300ms) {
        return std::make_unique<InternetConnectionService>(&channel, interval, server.Url(path), limit);
    }

    std::shared_ptr<TestSupport::RecordingDebug> debug = std::make_shared<TestSupport::RecordingDebug>();
    engine::Engine game;
    LoopbackServer server;
    DunroFramework::ShowInfoPopupEventChannel channel;
    std::vector<InfoPopupCommand> popups;
};

TEST(InternetConnectionDefaults, TheLimitIsFiveSecondsAndTheIntervalSixty) {
    InternetConnectionCheck check;
    EXPECT_EQ(check.timeout, 5000ms);
    EXPECT_EQ(check.checkInterval, 60.f);
    EXPECT_EQ(InternetConnectionCheck::CriticalVisualType, 1147974971);
}

struct ProbeCase {
    const char* name;
    const char* path;
    bool online;
};

class ProbeOutcome : public InternetConnectionTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbeOutcome, OnlyASuccessfulAnswerCountsAsOnline) {
    auto service = Service(GetParam().path);
    RunUntilIdle(service->Check());
    EXPECT_EQ(service->Check().isChecking, !GetParam().online);
    ASSERT_EQ(popups.size(), GetParam().online ? 0u : 1u);
    if (!GetParam().online) {
        EXPECT_EQ(popups[0].Type, 1147974971);
        EXPECT_EQ(popups[0].Message, "No internet connection");
        EXPECT_TRUE(popups[0].OnConfirm);
        ASSERT_FALSE(debug->lines.empty());
        EXPECT_EQ(debug->lines.back().rfind("Internet connection error: ", 0), 0u) << debug->lines.back();
    }
}

INSTANTIATE_TEST_SUITE_P(Loopback, ProbeOutcome,
                         ::testing::Values(ProbeCase{"Status200", "/ok", true}, ProbeCase{"Status500", "/fail", false},
                                           ProbeCase{"Status404", "/missing", false},
                                           ProbeCase{"Hang", "/hang", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InternetConnectionTest, AHangEndsAtTheLimitWhileTheServerStillHoldsTheRequest) {
    const auto start = std::chrono::steady_clock::now();
    auto service = Service("/hang");
    RunUntilIdle(service->Check());
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_NE(debug->lines.back().find("timed out"), std::string::npos) << debug->lines.back();
}

// The process's threads, from the kernel's list of them.
std::size_t InternetCheckThreadCount() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

TEST_F(InternetConnectionTest, ACheckStillRunningWhenTheGameQuitsLeavesNoThreadBehind) {
    // The loopback server's worker threads may start after it reports
    // running: one answered check first, so the count below is theirs too.
    {
        auto warm = Service("/ok");
        RunUntilIdle(warm->Check());
    }
    const std::size_t before = InternetCheckThreadCount();
    const int servedBefore = server.served.load();
    auto service = Service("/hang", 60.f, 10s);
    while (server.served.load() == servedBefore) {
        game.RunFrame(1.f / 60.f);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(service->Check().ProbeRunning());
    service.reset();
    game.RunFrame(1.f / 60.f);
    EXPECT_EQ(InternetCheckThreadCount(), before);
    EXPECT_TRUE(popups.empty());
}

TEST_F(InternetConnectionTest, OfflineAtStartShowsOnePopupAndProbesAgainOnlyOnConfirm) {
    // A slow error keeps the retry running across both confirms (an instant
    // one can come back before the second confirm on a loaded machine), and
    // each answer comes before the next request, so the server never serves
    // two at once.
    auto service = Service("/slowfail", 0.1f, 2000ms);
    InternetConnectionCheck& check = service->Check();
    RunUntilIdle(check);
    ASSERT_EQ(popups.size(), 1u);
    for (int i = 0; i < 100; ++i) check.Step(0.5f);  // far past the interval
    EXPECT_EQ(check.ProbesStarted(), 1);
    EXPECT_EQ(popups.size(), 1u);

    // Two confirms while the retry runs start one probe.
    popups[0].OnConfirm();
    popups[0].OnConfirm();
    EXPECT_TRUE(check.ProbeRunning());
    RunUntilIdle(check);
    EXPECT_EQ(check.ProbesStarted(), 2);
    EXPECT_EQ(popups.size(), 2u);
    EXPECT_EQ(server.served, 2);
}

TEST_F(InternetConnectionTest, OnlineProbesAgainOnceTheCounterPassesTheInterval) {
    auto service = Service("/slowok", 1.f, 2000ms);
    InternetConnectionCheck& check = service->Check();
    RunUntilIdle(check);
    EXPECT_EQ(check.currentCheckInterval, 0.f);
    check.Step(0.6f);
    check.Step(0.6f);  // 1.2 > 1: the next step checks
    EXPECT_EQ(check.ProbesStarted(), 1);
    check.Step(0.f);  // paused frames add nothing but still check once past the interval
    EXPECT_EQ(check.ProbesStarted(), 2);
    check.Step(0.6f);  // a probe is running: no second one
    RunUntilIdle(check);
    EXPECT_EQ(check.ProbesStarted(), 2);
    EXPECT_EQ(check.currentCheckInterval, 0.f);
    EXPECT_TRUE(popups.empty());
}

TEST_F(InternetConnectionTest, TheSceneCarrierChecksOnItsFirstFrameAndADeadOneRaisesNothing) {
    auto* object = engine::GameObject::Create("Connection");
    auto* manager = object->AddComponent<DunroFramework::InternetConnectionManager>();
    manager->check->showInfoPopupEventChannel = &channel;
    manager->check->probeAddress = server.Url("/hang");
    manager->check->timeout = 300ms;
    auto check = manager->check;
    game.RunFrame(1.f / 60.f);
    EXPECT_EQ(check->ProbesStarted(), 1);
    engine::Object::Destroy(object);
    RunUntilIdle(*check);
    EXPECT_TRUE(popups.empty());
}

TEST_F(InternetConnectionTest, TheBundledPopupShowsTheOfflineMessageAndItsConfirmProbesAgain) {
    engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
    DunroFramework::RegisterGameContentTypes();
    auto* shown = MorvaneFramework::ScriptableAssets::Current().Add<DunroFramework::ShowInfoPopupEventChannel>(
        "ShowInfoPopupEventChannel");
    ZEMTFramework::Engine::ContentStore content;
    content.Load();
    content.RegisterAssets(game.assets());
    auto handle = game.assets().LoadAsync<engine::GameObject>("InfoPopup");
    game.RunFrame(1.f / 60.f);
    auto canvas = engine::BuildTemplate(
        nlohmann::json::parse(R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]})"));
    engine::GameObject* root = engine::Instantiate(*canvas);
    auto* popup = engine::Instantiate(*handle.Result(), root->transform())->GetComponent<DunroFramework::InfoPopup>();
    game.assets().Release(handle);
    game.RunFrame(1.f / 60.f);

    InternetConnectionService service(shown, 60.f, server.Url("/slowfail"), 2000ms);
    RunUntilIdle(service.Check());
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->description->text(), "No internet connection");
    EXPECT_TRUE(engine::UITest::Click("Canvas (Clone)/InfoPopup (Clone)/Panel/Confirm"));
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(service.Check().ProbeRunning());
    RunUntilIdle(service.Check());
    EXPECT_TRUE(popup->gameObject()->activeSelf());  // still offline: shown again
    EXPECT_EQ(server.served, 2);

    game.scene().Clear();
    engine::ComponentRegistry::Reset();
    MorvaneFramework::ScriptableAssets::Reset();
}

}  // namespace

// The asset service on the addressable loader: shared loads, release rules,
// failures, and keys that only ever name catalogue entries.
#include "support/AssetServiceKit.h"

namespace BridgeTest {
namespace {

// Puts one template, "Crate", in the catalogue on top of the kit's set-up; the tests follow its
// loads by count and by whether it is loaded.
class AssetServiceTest : public AssetServiceFixture {
protected:
    void SetUp() override {
        AssetServiceFixture::SetUp();
        engine->assets().AddAsset<engine::GameObject>("Crate",
                                                      [] { return engine::GameObject::CreateTemplate("Crate"); });
        // Three frames leave a load running long enough for later requests to meet it unfinished.
        engine->assets().SetLoadFrames(3);
    }
    // Result rethrows a failed task's exception, whose text is returned; a task that succeeded
    // gives an empty text. The task has to be finished first, by RunUntil or by failing at once.
    static std::string Message(engine::Task<engine::GameObject*>& task) {
        try {
            task.Result();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(AssetServiceTest, RequestsInOneFrameShareOneLoadAndTheLastReleaseUnloads) {
    std::vector<float> secondProgress;
    auto first = service->GetAsset<engine::GameObject>("Crate");
    // Asked for before any frame runs, so it joins the first request's load; its own progress
    // callback must still hear the end, 1.
    auto second = service->GetAsset<engine::GameObject>("Crate", [&](float p) { secondProgress.push_back(p); });
    RunUntil(second);
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(engine->assets().LoadsStarted("Crate"), 1);
    ASSERT_FALSE(secondProgress.empty());
    EXPECT_FLOAT_EQ(secondProgress.back(), 1.f);

    auto a = service->GetAssetInstance("Crate");
    auto b = service->GetAssetInstance("Crate");
    RunUntil(b);
    engine::GameObject* ia = a.Result();
    engine::GameObject* ib = b.Result();
    ASSERT_TRUE(ia && ib && ia != ib);
    EXPECT_EQ(engine->assets().LoadsStarted("Crate"), 1);
    EXPECT_TRUE(service->IsTracked(ia));

    // Two copies hold the asset: after one release it stays, after the second it goes. The plain
    // GetAsset requests above were not released and do not keep it loaded.
    EXPECT_TRUE(service->Release(ia));
    EXPECT_TRUE(engine->assets().IsLoaded("Crate"));
    EXPECT_TRUE(service->Release(ib));
    EXPECT_FALSE(engine->assets().IsLoaded("Crate"));

    // A released container is never reused: the next request loads again.
    auto again = service->GetAssetInstance("Crate");
    RunUntil(again);
    EXPECT_NE(again.Result(), nullptr);
    EXPECT_EQ(engine->assets().LoadsStarted("Crate"), 2);
}

TEST_F(AssetServiceTest, AFailedLoadFailsTheLoaderAndTheWaiterAndTheNextRequestRetries) {
    // The injected failure is spent on one load: the retry below succeeds without anything being
    // cleared.
    engine->assets().InjectFailure("Crate", "disk on fire");
    auto loading = service->GetAssetInstance("Crate");
    // The first request runs the load and the second waits for it, so one failure ends in two
    // texts: a missing addressable for the loader, a cancel for the waiter.
    auto waiting = service->GetAssetInstance("Crate");
    RunUntil(waiting);
    ASSERT_TRUE(loading.IsFaulted());
    ASSERT_TRUE(waiting.IsFaulted());
    EXPECT_EQ(Message(loading), "[AssetService] we dont have addressable for Crate");
    EXPECT_EQ(Message(waiting), "[AssetService] GetAssetInstance canceled: Crate");
    EXPECT_GE(LogIndex("[AssetService] addressable load failed"), 0);

    auto retry = service->GetAssetInstance("Crate");
    RunUntil(retry);
    EXPECT_NE(retry.Result(), nullptr);
}

TEST_F(AssetServiceTest, KeysAreLookedUpInTheCatalogueOnly) {
    // Keys may come from saved data: none of these reaches the file system.
    for (const std::string key : {"../../etc/passwd", "/etc/passwd", "Crate/../Crate", "catalogue.json"}) {
        // The key is looked up as a whole and not tidied as a path, so "Crate/../Crate" does not
        // become "Crate"; the load count of 0 after the loop confirms it.
        auto task = service->GetAssetInstance(key);
        RunUntil(task);
        ASSERT_TRUE(task.IsFaulted()) << key;
        EXPECT_EQ(Message(task), "[AssetService] we dont have addressable for " + key);
    }
    EXPECT_EQ(engine->assets().LoadsStarted("Crate"), 0);
    auto empty = service->GetAssetInstance("");
    // No frame runs before the text is read, so this request must fail at once.
    EXPECT_EQ(Message(empty), "[AssetService] GetAsset invalid name provided ");
}

TEST_F(AssetServiceTest, ReleasingAnUnknownObjectDestroysItAndUnloadDropsDestroyedInstances) {
    engine::GameObject* stray = engine::GameObject::Create("Stray");
    // False says the service did not track the object, yet it is destroyed all the same, and at
    // once, with no frame in between.
    EXPECT_FALSE(service->Release(stray));
    EXPECT_FALSE(engine::Object::IsAlive(stray));

    auto instance = service->GetAssetInstance("Crate");
    RunUntil(instance);
    // Destroyed without telling the service, so its container still holds the asset after the
    // frame; the unforced unload then finds the copy dead and drops both.
    engine::Object::Destroy(instance.Result());
    engine->RunFrame(kStep);
    EXPECT_TRUE(engine->assets().IsLoaded("Crate"));
    service->UnloadUnusedResources(false);
    EXPECT_FALSE(engine->assets().IsLoaded("Crate"));
    EXPECT_EQ(service->LoadedContainers(), 0u);
}

TEST_F(AssetServiceTest, ManyCopiesComeTogetherAndACancelledRequestLeavesNone) {
    engine->assets().AddAsset<engine::GameObject>(
        "Barrel", [] { return engine::GameObject::CreateTemplate("Barrel"); }, {}, "barrel-guid");
    const engine::AssetReference barrel{"barrel-guid"};
    const glm::quat still(1.f, 0.f, 0.f, 0.f);

    // Zero copies are complete at once with an empty list and start no load.
    auto none = service->GetAssetsInstance(barrel, glm::vec3(0.f), still, nullptr, nullptr, {}, 0);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_TRUE(none.Result().empty());
    EXPECT_EQ(engine->assets().LoadsStarted("Barrel"), 0);

    engine::CancellationTokenSource cancel;
    auto cancelled = service->GetAssetsInstance(barrel, glm::vec3(0.f), still, nullptr, nullptr, cancel.Token(), 3);
    // Cancelled before a frame has run, so no copy has been handed out yet; the request then fails
    // instead of returning fewer copies.
    cancel.Cancel();
    RunUntil(cancelled);
    ASSERT_TRUE(cancelled.IsFaulted());
    try {
        cancelled.Result();
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "[AssetService] GetAssetInstance canceled: barrel-guid");
    }
    engine->RunFrame(kStep);
    EXPECT_EQ(engine->scene().Find("Barrel (Clone)"), nullptr);

    auto three = service->GetAssetsInstance(barrel, glm::vec3(1.f, 2.f, 3.f), still, nullptr, nullptr, {}, 3);
    RunUntil(three);
    const std::vector<engine::GameObject*> copies = three.Result();
    ASSERT_EQ(copies.size(), 3u);
    for (engine::GameObject* copy : copies) {
        EXPECT_TRUE(service->IsTracked(copy));
        EXPECT_EQ(copy->transform()->position(), glm::vec3(1.f, 2.f, 3.f));
    }
    EXPECT_NE(copies[0], copies[1]);
    for (engine::GameObject* copy : copies) EXPECT_TRUE(service->Release(copy));
    // This also shows that the cancelled request kept no hold: three copies were made, three
    // released, and nothing else keeps the asset loaded.
    EXPECT_FALSE(engine->assets().IsLoaded("Barrel"));
}

TEST_F(AssetServiceTest, BlockingFormsLoadAtOnceAndShareTheContainer) {
    engine::GameObject* asset = service->GetAssetSync<engine::GameObject>("Crate");
    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(engine->assets().IsLoaded("Crate"));
    EXPECT_EQ(service->GetAssetSync<engine::GameObject>("Crate"), asset);
    EXPECT_EQ(engine->assets().LoadsStarted("Crate"), 1);

    // An asynchronous request is served by the same container.
    auto later = service->GetAsset<engine::GameObject>("Crate");
    RunUntil(later);
    EXPECT_EQ(later.Result(), asset);
    EXPECT_EQ(engine->assets().LoadsStarted("Crate"), 1);

    engine::GameObject* instance = service->GetAssetInstanceSync("Crate");
    // Gives the component, not the object, so the release below goes through its game object.
    auto* placed = service->GetComponentFromGameObjectInstanceSync<engine::Transform>(
        "Crate", nullptr, glm::vec3(4.f, 0.f, 0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
    ASSERT_TRUE(instance && placed);
    EXPECT_EQ(placed->position(), glm::vec3(4.f, 0.f, 0.f));
    EXPECT_TRUE(service->IsTracked(instance) && service->IsTracked(placed->gameObject()));
    EXPECT_TRUE(service->Release(instance));
    EXPECT_TRUE(service->Release(placed->gameObject()));
    EXPECT_FALSE(engine->assets().IsLoaded("Crate"));

    // A load already running is finished on the spot and keeps its container.
    auto running = service->GetAsset<engine::GameObject>("Crate");
    // The blocking call completes the running load rather than starting its own, so both requests
    // give the same object and the engine counts one reference.
    engine::GameObject* now = service->GetAssetSync<engine::GameObject>("Crate");
    ASSERT_NE(now, nullptr);
    RunUntil(running);
    EXPECT_EQ(running.Result(), now);
    EXPECT_EQ(engine->assets().References("Crate"), 1);

    // The inner try checks the text and rethrows, so that EXPECT_THROW can still check the type.
    EXPECT_THROW(
        {
            try {
                service->GetAssetSync<engine::GameObject>("Nope");
            } catch (const std::exception& e) {
                EXPECT_EQ(std::string(e.what()), "[AssetService] GetAssetSync > we dont have addressable for Nope");
                throw;
            }
        },
        Engine::AssetServiceException);
    EXPECT_GE(LogIndex("[AssetService] addressable load failed"), 0);
}

TEST_F(AssetServiceTest, ALockedContainerKeepsItsAssetUntilAForcedUnload) {
    // The second argument locks the container: neither the release of its sole copy nor an
    // unforced unload drops the asset, and the forced one does.
    engine::GameObject* asset = service->GetAssetSync<engine::GameObject>("Crate", /*isForceRelease=*/true);
    ASSERT_NE(asset, nullptr);
    auto instance = service->GetAssetInstance("Crate");
    RunUntil(instance);
    EXPECT_TRUE(service->Release(instance.Result()));
    EXPECT_TRUE(engine->assets().IsLoaded("Crate"));
    service->UnloadUnusedResources(false);
    EXPECT_TRUE(engine->assets().IsLoaded("Crate"));
    service->UnloadUnusedResources(true);
    EXPECT_FALSE(engine->assets().IsLoaded("Crate"));
    EXPECT_EQ(service->LoadedContainers(), 0u);
}

}  // namespace
}  // namespace BridgeTest

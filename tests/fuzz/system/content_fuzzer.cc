// libFuzzer target over the content reader and the scene build. The first
// byte picks what the rest is (the catalogue, a blueprint, a container, a
// template or a scene, as JSON text). Reading must either succeed or throw a
// ContentError naming the file; a scene that reads is built and run for two
// frames, where a behaviour's failure is the engine's logged error. Never a
// crash, a hang, a leak or another kind of failure.
//
// Built by tests/fuzz/system/CMakeLists.txt (ZEMT_FUZZ, clang); the
// extension keeps it out of the test build.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/base/ZEMTDebug.h"
#include "core/bridge/BaseGameController.h"
#include "core/bridge/EntityContainerContent.h"
#include "core/ecs/EntityManager.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/driver/Engine.h"
#include "tests/fuzz/QuietDebug.h"

using ZEMTFramework::Engine::ContentError;
using ZEMTFramework::Engine::ContentStore;
namespace fs = std::filesystem;

namespace {

const fs::path& Root() {
    static const fs::path root = fs::temp_directory_path() / ("zemt_fuzz_content_" + std::to_string(::getpid()));
    return root;
}

// Assets a fuzzed file may name, both as files (for a fuzzed catalogue) and
// loaded first (for a fuzzed asset).
const char* const kPoints = R"({"class": "PlayerPointsComponentBluePrint", "fields": {"value": 3}})";
const char* const kHero = R"({"components": ["Points"]})";
const char* const kCrate = R"({"name": "Crate", "behaviours": [{"type": "Actor", "container": "Hero"}]})";

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

struct Kind {
    const char* type;  // "" for the catalogue
    const char* file;
};
const Kind kKinds[] = {{"", "catalogue.json"},
                       {"ComponentBluePrint", "BluePrints/Fuzzed.json"},
                       {"SystemBluePrint", "BluePrints/Fuzzed.json"},
                       {"EntityContainer", "Containers/Fuzzed.json"},
                       {"ActorContainer", "Containers/Fuzzed.json"},
                       {"ActorReferenceContainer", "Containers/Fuzzed.json"},
                       {"ConditionalContainer", "Containers/Fuzzed.json"},
                       {"Template", "Templates/Fuzzed.json"},
                       {"Scene", "Scenes/Fuzzed.json"}};

engine::Engine* TheEngine() {
    static engine::Engine* e = new engine::Engine();
    return e;
}

// Builds a scene that read well and runs it; failures inside behaviours are
// the engine's logged errors, failures of the build are ordinary errors.
void Play(ContentStore& content, const std::string& key) {
    engine::Engine& e = *TheEngine();
    try {
        content.BuildScene(key, e.scene());
        e.RunFrames(2, 1.f / 60.f);
    } catch (const std::exception&) {
    }
    e.scene().Clear();
    if (ZEMTFramework::Core::EntityManager::IsAlive()) __builtin_trap();  // the controller's manager outlived it
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    TheEngine();
    ZEMTFramework::Core::ZEMTDebug::Init(std::make_shared<FuzzSupport::QuietDebug>());
    fs::remove_all(Root());
    Write(Root() / "BluePrints/Points.json", kPoints);
    Write(Root() / "Containers/Hero.json", kHero);
    Write(Root() / "Templates/Crate.json", kCrate);
    engine::Application::SetContentPath(Root().string());
    std::atexit([] { fs::remove_all(Root()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const Kind& kind = kKinds[data[0] % (sizeof(kKinds) / sizeof(kKinds[0]))];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    ContentStore content;
    try {
        if (kind.type[0] == '\0') {
            Write(Root() / "catalogue.json", text);
            content.Load();
            for (const std::string& key : content.SceneKeys()) Play(content, key);
            return 0;
        }
        nlohmann::json json;
        try {
            json = nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception&) {
            return 0;
        }
        content.LoadAsset("Points", "ComponentBluePrint", nlohmann::json::parse(kPoints), "BluePrints/Points.json");
        content.LoadAsset("Hero", "ActorContainer", nlohmann::json::parse(kHero), "Containers/Hero.json");
        content.LoadAsset("Fuzzed", kind.type, json, kind.file);
        if (std::string(kind.type) == "Scene") Play(content, "Fuzzed");
        if (std::string(kind.type) == "Template") content.BuildTemplate("Fuzzed");
    } catch (const ContentError&) {
        // The named error content gets.
    }
    return 0;
}

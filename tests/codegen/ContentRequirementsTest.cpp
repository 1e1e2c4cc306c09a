// Every container of the bundled content holds the blueprints its components
// and systems require, and the check names what a container lacks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "DunroFramework/boot/GameContentTypes.h"
#include "core/base/IndexGenerator.h"
#include "core/blueprints/BluePrintCatalogue.h"
#include "core/blueprints/RequirementChecker.h"
#include "core/bridge/EntityContainer.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/app/Application.h"
#include "engine/driver/Engine.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace ZEMTFramework::Engine;

// Catalogue type names that count as containers here. An asset with another type, such as a
// blueprint, is skipped by ForEachContainer, so a new container type must be added to this set to
// be checked at all.
const std::set<std::string> kContainerTypes{"EntityContainer", "ActorContainer", "PresetContainer",
                                            "ActorReferenceContainer", "ConditionalContainer"};

// Calls `visit` with every container of the content folder's catalogue.
void ForEachContainer(const fs::path& folder, const std::function<void(const std::string&, EntityContainer&)>& visit) {
    // The path is set and the game's content types are registered before the load, since the store
    // is given neither of them directly.
    engine::Application::SetContentPath(folder.string());
    DunroFramework::RegisterGameContentTypes();
    ContentStore content;
    content.Load();
    // The catalogue is parsed a second time, apart from the store, so a container that is listed
    // but did not load is noticed instead of silently missing from the walk.
    std::ifstream in(folder / "catalogue.json");
    const auto catalogue = nlohmann::json::parse(in);
    for (const auto& asset : catalogue.at("assets")) {
        if (!kContainerTypes.count(asset.at("type").get<std::string>())) continue;
        const std::string key = asset.at("key");
        EntityContainer* container = content.GetContainer(key);
        EXPECT_NE(container, nullptr) << key;
        // The expectation above records a null container but does not stop, so this guard prevents
        // the dereference and lets the remaining assets be visited.
        if (container) visit(key, *container);
    }
}

// Container key to the blueprint classes it lacks.
std::map<std::string, std::vector<std::string>> Lacking(const fs::path& folder) {
    std::map<std::string, std::vector<std::string>> lacking;
    ForEachContainer(folder, [&](const std::string& key, EntityContainer& container) {
        // Indexing creates the entry even when nothing is missing. A complete container therefore
        // appears with an empty list, and an empty map means that no container was visited.
        auto& names = lacking[key];
        for (const auto* e : RequirementChecker::MissingBluePrints(container)) names.push_back(e->BluePrintName);
    });
    return lacking;
}

class ContentRequirements : public ::testing::Test {
protected:
    // Built anew for each test and alive until its body ends, so the content is loaded and used
    // while an engine exists.
    engine::Engine engine;
};

TEST_F(ContentRequirements, EveryBundledContainerHoldsWhatItsTypesRequire) {
    const auto lacking = Lacking(fs::path(ZEMT_SOURCE_DIR) / "data");
    // Guards against a pass without any checks: the loop below would accept a catalogue in which
    // no container was found.
    EXPECT_FALSE(lacking.empty());
    for (const auto& [key, names] : lacking) {
        std::string list;
        for (const auto& n : names) list += " " + n;
        EXPECT_TRUE(names.empty()) << "data/ container " << key << " lacks" << list;
    }
}

TEST_F(ContentRequirements, EveryBundledContainerHasItsHistorySnapshot) {
    int containers = 0;
    ForEachContainer(fs::path(ZEMT_SOURCE_DIR) / "data", [&](const std::string& key, EntityContainer& container) {
        ++containers;
        // The snapshot is built from the loaded container and then compared with that same
        // container, part by part.
        const History h(container);
        EXPECT_EQ(h.Name, key);
        EXPECT_LT(h.DateTimeSave, 0) << key;  // marked as a local time
        // Counts the list entries that are alive. The snapshot is expected to have one history for
        // each of these, so a dead or null entry in a container must not be counted.
        const auto present = [](const auto& list) {
            return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), engine::Object::IsAlive));
        };
        EXPECT_EQ(h.componentHistories.size(), present(container.Components())) << key;
        EXPECT_EQ(h.systemHistories.size(), present(container.Systems())) << key;
        for (const auto& c : h.componentHistories) {
            const auto j = nlohmann::json::parse(c.JSON);
            // The stored class is the history's name with BluePrint appended:
            // CountersHolderComponent would be stored as CountersHolderComponentBluePrint. The
            // next check makes sure that the catalogue can build a blueprint from that name.
            EXPECT_EQ(j.at("class"), c.Name + "BluePrint") << key;
            EXPECT_NE(BluePrintCatalogue::MakeComponentBluePrint(j.at("class")), nullptr) << key;
            EXPECT_EQ(c.Index, ZEMTFramework::Core::IndexGenerator::GenerateIndex(c.Name));
        }
        for (const auto& s : h.systemHistories) {
            EXPECT_EQ(nlohmann::json::parse(s.JSON).at("class"), s.Name + "BluePrint") << key;
            // The index must be the one generated from the type's name, without the BluePrint
            // ending.
            EXPECT_EQ(s.Index, ZEMTFramework::Core::IndexGenerator::GenerateIndex(s.Name));
        }
    });
    // The expectations above sit inside the callback, so with no containers none of them would run
    // and the test would pass unnoticed.
    EXPECT_GT(containers, 0);
}

TEST_F(ContentRequirements, AContainerLackingARequiredSystemIsNamed) {
    const TestSupport::ScratchFolder scratch("requirements");
    const fs::path& root = scratch.path();
    fs::create_directories(root / "BluePrints");
    fs::create_directories(root / "Containers");
    // The stream is a temporary, closed at the end of the statement, so each file is fully written
    // before Lacking reads the folder. Paths are relative to the scratch root.
    const auto write = [&](const fs::path& path, const std::string& text) { std::ofstream(root / path) << text; };
    write("catalogue.json", R"({"assets": [
        {"key": "Counters", "type": "ComponentBluePrint", "path": "BluePrints/Counters.json"},
        {"key": "CountersSystem", "type": "SystemBluePrint", "path": "BluePrints/CountersSystem.json"},
        {"key": "Lacking", "type": "EntityContainer", "path": "Containers/Lacking.json"},
        {"key": "Complete", "type": "EntityContainer", "path": "Containers/Complete.json"}]})");
    write("BluePrints/Counters.json", R"({"class": "CountersHolderComponentBluePrint"})");
    write("BluePrints/CountersSystem.json", R"({"class": "CountersHolderSystemBluePrint"})");
    write("Containers/Lacking.json", R"({"components": ["Counters"]})");
    // Differs from the other container only in its systems list, so the difference in the result
    // can come only from the required system.
    write("Containers/Complete.json", R"({"components": ["Counters"], "systems": ["CountersSystem"]})");
    const auto lacking = Lacking(root);
    // The counters component requires its system, and this container lists no systems, so exactly
    // that one blueprint class is reported. The name is the class from the JSON file, not the
    // asset key CountersSystem.
    EXPECT_EQ(lacking.at("Lacking"), (std::vector<std::string>{"CountersHolderSystemBluePrint"}));
    EXPECT_TRUE(lacking.at("Complete").empty());
}

}  // namespace

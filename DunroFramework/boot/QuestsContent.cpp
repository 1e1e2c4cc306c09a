/*
 * Reads the quest files of the content folder in name order and offers each holder to the asset
 * loader under its file's stem. The containers and predicates that quests refer to come from the
 * content store and the strategies, so the store has to be loaded first.
 */
#include "DunroFramework/boot/QuestsContent.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "components/quests/QuestContent.h"
#include "components/quests/QuestModel.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/app/Addressables.h"
#include "engine/app/Application.h"
#include "strategies/predicates/QuestPredicateContent.h"

namespace DunroFramework {

namespace {
constexpr const char* kQuestsFolder = "Quests";
}

void LoadQuestsHolders(const ZEMTFramework::Engine::ContentStore& content, engine::Addressables& assets) {
    const std::filesystem::path folder = std::filesystem::path(engine::Application::contentPath()) / kQuestsFolder;
    std::error_code error;
    // A missing folder means content without quests, not an error; the error code overload keeps
    // the check from throwing.
    if (!std::filesystem::is_directory(folder, error)) return;
    std::vector<std::filesystem::path> files;
    // Subfolders are not searched, and the extension has to be exactly ".json".
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps the read order, and the first bad file
    // reported, the same on each machine.
    std::sort(files.begin(), files.end());

    const auto containers = [&content](const std::string& key) { return content.GetContainer(key); };
    const auto predicates = Strategies::QuestPredicatesFromContent();
    std::vector<std::shared_ptr<Components::QuestsHolderBluePrint>> holders;
    for (const auto& path : files) {
        const std::string file = std::string(kQuestsFolder) + "/" + path.filename().string();
        std::ifstream in(path);
        // With exceptions off, malformed text gives a discarded value, which becomes a
        // ContentError naming the file.
        nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        if (!in || json.is_discarded()) throw ZEMTFramework::Engine::ContentError(file, "", "cannot be read as JSON");
        // "daily.json" gives the key "daily" and is named "Quests/daily.json" in errors.
        holders.push_back(Components::ReadQuestsHolder(path.stem().string(), json, file, containers, predicates));
    }
    // Every load gets its own copy; the copies share the stages and the
    // predicates read here.
    for (auto& holder : holders)
        assets.AddAsset<Components::QuestsHolderBluePrint>(
            holder->name(), [holder] { return std::make_unique<Components::QuestsHolderBluePrint>(*holder); });
}

}  // namespace DunroFramework

#include "MorvaneFramework/variables/SaveFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/base/ZEMTDebug.h"
#include "serialization/entities/SaveManager.h"

namespace MorvaneFramework::SaveFiles {

using ZEMTFramework::Core::ZEMTDebug;
using ZEMTFramework::Engine::SaveManager;

std::string PathOf(const char* fileName) { return SaveManager::GetPersistentDataPath() + fileName; }

ReadResult ReadText(const std::string& path, std::string& text, std::string& error) {
    text.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return ReadResult::Missing;
    if (std::filesystem::is_directory(path, ec)) {
        error = "it is a folder";
        return ReadResult::Failed;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    if (in) all << in.rdbuf();
    if (!in || in.bad()) {
        error = "cannot be read";
        return ReadResult::Failed;
    }
    text = all.str();
    return ReadResult::Text;
}

void WriteText(const std::string& path, const std::string& text) {
    SaveManager::SaveToFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void KeepDamaged(const std::string& path, const std::string& message, const std::string& reason, bool copy) {
    ZEMTDebug::LogError(message);
    const std::string aside = SaveManager::KeepAside(path, copy);
    if (aside.empty()) ZEMTDebug::LogError(path + " (" + reason + ") could not be kept aside");
    else ZEMTDebug::LogError(path + " (" + reason + ") was kept as " + aside);
}

}  // namespace MorvaneFramework::SaveFiles

#include "MorvaneFramework/variables/SaveFiles.h"

#include <filesystem>
#include <span>

#include "core/base/ZEMTDebug.h"
#include "engine/base/FileSafety.h"
#include "serialization/entities/SaveManager.h"

namespace MorvaneFramework::SaveFiles {

using ZEMTFramework::Core::ZEMTDebug;
using ZEMTFramework::Engine::SaveFileException;
using ZEMTFramework::Engine::SaveManager;

std::string PathOf(const char* fileName) { return SaveManager::GetPersistentDataPath() + fileName; }

ReadResult ReadText(const std::string& path, std::string& text, std::string& error) {
    // Non-blocking and capped: a FIFO or a huge file at the path is refused
    // before it is read, so neither can hang or swamp the game.
    switch (engine::FileSafety::ReadWholeFile(path, text, error, SaveManager::MaxFileSize)) {
        case engine::FileSafety::ReadStatus::Ok: return ReadResult::Text;
        case engine::FileSafety::ReadStatus::Missing: return ReadResult::Missing;
        default: return ReadResult::Failed;
    }
}

void WriteText(const std::string& path, const std::string& text) {
    // A first save on a fresh install has no folder yet.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) throw SaveFileException("cannot create folder " + folder.string() + ": " + ec.message());
    }
    engine::FileSafety::WriteFailure failure;
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (!engine::FileSafety::WriteAtomically(path, bytes, failure, SaveManager::WriteFunctionInUse()))
        throw SaveFileException(engine::FileSafety::Describe(failure));
}

void KeepDamaged(const std::string& path, const std::string& message, const std::string& reason, bool copy) {
    ZEMTDebug::LogError(message);
    const std::string aside = SaveManager::KeepAside(path, copy);
    if (aside.empty()) ZEMTDebug::LogError(path + " (" + reason + ") could not be kept aside");
    else ZEMTDebug::LogError(path + " (" + reason + ") was kept as " + aside);
}

}  // namespace MorvaneFramework::SaveFiles

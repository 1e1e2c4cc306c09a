/*
 * Turns snapshots, raw bytes and JSON text into whole files and back, translating the file layer's
 * statuses into log lines, default values or exceptions. Every read passes through one
 * ReadWholeFile wrapper and every write ends in WriteAtomically, where a failed write becomes a
 * SaveFileException. Loading therefore reports trouble through its return value, while saving
 * reports it by throwing. The folder override and the replacement write function are process-wide
 * statics, so setting either affects every later call.
 */
#include "serialization/entities/SaveManager.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/base/ZEMTDebug.h"
#include "engine/app/Application.h"
#include "engine/base/FileSafety.h"
#include "engine/base/Log.h"
#include "serialization/wire/MessagePackSerializer.h"

namespace ZEMTFramework::Engine {

namespace {

constexpr const char* kNoSaveFile = "нет файла сохранения";
constexpr const char* kCorrupted = "our data corrupted";

// Set only to override the application's folder (tests, tools).
std::optional<std::string>& OverridePath() {
    static std::optional<std::string> path;
    return path;
}

// While an override is set, the reference points into it, so it must not be held across a
// SetPersistentDataPath call.
const std::string& PersistentPath() {
    return OverridePath() ? *OverridePath() : engine::Application::persistentDataPath();
}

SaveManager::WriteFunction& WriteFn() {
    static SaveManager::WriteFunction fn;
    return fn;
}

std::string Corrupted(const std::string& reason) { return std::string(kCorrupted) + ": " + reason; }

// `reason` names the file; a file that cannot be opened cannot be moved or
// copied either, and moving a link that loops would hide it from the player.
std::string Unreadable(const std::string& reason) {
    return reason +
           "; the save is left where it is (a file that cannot be read cannot be kept aside), the game starts "
           "from the defaults and writes it again only at its next save";
}

}  // namespace

void SaveManager::SetPersistentDataPath(std::string folder) {
    if (folder.empty()) OverridePath().reset();
    else OverridePath() = std::move(folder);
}
const std::string& SaveManager::GetPersistentDataPath() { return PersistentPath(); }
// The name constants start with "/", so the folder is expected without a trailing one: "/data"
// gives "/data/save.data".
std::string SaveManager::PlayerSavePath() { return PersistentPath() + std::string(PlayerSaveFileName); }
std::string SaveManager::DefaultSaveDataPath() { return PersistentPath() + std::string(DefaultSaveFileName); }

void SaveManager::SetWriteFunctionForTesting(WriteFunction write) { WriteFn() = std::move(write); }
const SaveManager::WriteFunction& SaveManager::WriteFunctionInUse() { return WriteFn(); }

SaveManager::ReadResult SaveManager::ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& data,
                                                   std::string& error) {
    switch (engine::FileSafety::ReadWholeFile(path, data, error, MaxFileSize)) {
        case engine::FileSafety::ReadStatus::Ok: return ReadResult::Ok;
        case engine::FileSafety::ReadStatus::Missing: return ReadResult::Missing;
        case engine::FileSafety::ReadStatus::CannotRead: return ReadResult::Unreadable;
        // A folder or an oversized file was reached but is no save, so both join Failed, which
        // LoadFromFile reports as Damaged. A status added later without its own case also falls
        // through to Failed.
        case engine::FileSafety::ReadStatus::NotAFile:
        case engine::FileSafety::ReadStatus::TooLarge: break;
    }
    return ReadResult::Failed;
}

// Works on undecoded bytes, so it cannot tell whether their content is valid and keeps no damaged
// copy.
bool SaveManager::TryLoadFromFile(const std::string& path, std::vector<std::uint8_t>& data) {
    std::string error;
    switch (ReadWholeFile(path, data, error)) {
        case ReadResult::Ok: return true;
        case ReadResult::Failed: Core::ZEMTDebug::LogError(Corrupted(error)); break;
        case ReadResult::Unreadable: Core::ZEMTDebug::LogError(Unreadable(error)); break;
        case ReadResult::Missing: break;
    }
    Core::ZEMTDebug::Log(kNoSaveFile);
    // Drops whatever the caller's vector held, so old bytes cannot be mistaken for loaded ones.
    data.clear();
    return false;
}

bool SaveManager::TryLoadFromFile(const std::string& path, Core::EntityResolver& entityResolver) {
    return LoadFromFile(path, entityResolver) == LoadResult::Loaded;
}

SaveManager::LoadResult SaveManager::LoadFromFile(const std::string& path, Core::EntityResolver& entityResolver) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    const ReadResult read = ReadWholeFile(path, bytes, error);
    // Missing is the starting value because that status has no branch below; the other failures
    // overwrite it.
    LoadResult result = LoadResult::Missing;
    if (read == ReadResult::Ok) {
        try {
            std::size_t consumed = 0;
            Core::EntityResolver record =
                Serialize::MessagePackSerializer::Deserialize<Core::EntityResolver>(bytes, &consumed);
            // The decoder stops at the end of the record, so leftovers must be checked here: a
            // 120-byte file whose record ends after 100 bytes throws with "20 bytes". The catch
            // below handles it like any decoding error.
            if (consumed != bytes.size())
                throw Serialize::MessagePackSerializationException(
                    "Unexpected data after the save record: " + std::to_string(bytes.size() - consumed) + " bytes.");
            // Assigned only after both checks pass, so the caller never receives a partly decoded
            // record.
            entityResolver = std::move(record);
            return LoadResult::Loaded;
        } catch (const std::exception& e) {
            Core::ZEMTDebug::LogError(Corrupted(path + ": " + e.what()));
            // Only content that was read but failed to decode is copied; a Failed read also
            // returns Damaged, but makes no copy.
            KeepDamagedCopy(path);
            result = LoadResult::Damaged;
        }
    } else if (read == ReadResult::Failed) {
        Core::ZEMTDebug::LogError(Corrupted(error));
        result = LoadResult::Damaged;
    } else if (read == ReadResult::Unreadable) {
        Core::ZEMTDebug::LogError(Unreadable(error));
        result = LoadResult::Unreadable;
    }
    Core::ZEMTDebug::Log(kNoSaveFile);
    entityResolver = Core::EntityResolver{};
    return result;
}

void SaveManager::KeepDamagedCopy(const std::string& path) {
    // The game goes on with defaults and its next save replaces the file; the
    // copy keeps the player's damaged data for whoever can mend it, once.
    std::error_code ec;
    // Passing true copies instead of moving, so the original stays at its path. An empty result
    // signals failure, with the reason in ec.
    const std::string copy = engine::FileSafety::KeepAside(path, true, ec);
    if (copy.empty()) Core::ZEMTDebug::LogWarning("could not keep a copy of the damaged save: " + ec.message());
    else Core::ZEMTDebug::LogWarning("kept a copy of the damaged save at " + copy);
}

void SaveManager::WriteAtomically(const std::string& path, std::span<const std::uint8_t> data) {
    engine::FileSafety::WriteFailure failure;
    // WriteFn() is looked up on each write, so a replacement function takes effect from the next
    // save.
    if (!engine::FileSafety::WriteAtomically(path, data, failure, WriteFn()))
        throw SaveFileException(engine::FileSafety::Describe(failure));
}

void SaveManager::SaveToFile(const std::string& path, std::span<const std::uint8_t> data) {
    const auto folder = std::filesystem::path(path).parent_path();
    // A bare name such as "save.data" has an empty parent path and no folder to create.
    if (!folder.empty()) {
        std::error_code ec;
        // A folder that already exists leaves ec clear, so only a real failure throws, and it does
        // so before the file is touched.
        std::filesystem::create_directories(folder, ec);
        if (ec) throw SaveFileException("cannot create folder " + folder.string() + ": " + ec.message());
    }
    WriteAtomically(path, data);
}

void SaveManager::SaveToFile(const std::string& path, const Core::EntityResolver& entityResolver) {
    // Encoding finishes before any file work starts, so an exception from it leaves the previous
    // save as it was.
    SaveToFile(path, Serialize::MessagePackSerializer::Serialize(entityResolver));
}

std::string SaveManager::KeepAside(const std::string& path, bool copy) {
    std::error_code ec;
    return engine::FileSafety::KeepAside(path, copy, ec);
}

bool SaveManager::TryLoadJson(const std::string& path, std::string& json) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    // Missing, unreadable and oversized files all end here alike; the error text is dropped, and
    // the caller sees only false and an empty string.
    if (ReadWholeFile(path, bytes, error) != ReadResult::Ok) {
        json.clear();
        return false;
    }
    json.assign(bytes.begin(), bytes.end());
    return true;
}

void SaveManager::SaveJson(const std::string& path, std::string_view json) {
    WriteAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()));
}

bool SaveManager::TryGetSeparateFilePath(std::string_view fileName, std::string& path) {
    std::string_view name = fileName;
    // Only one leading slash is removed: "/slot1" becomes "slot1", while "//slot1" keeps a slash
    // and is refused below.
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    const bool plain = !name.empty() && name != "." && name != ".." &&
                       name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
    if (!plain) {
        Core::ZEMTDebug::LogError("refused save file name \"" + std::string(fileName) +
                                  "\": only a plain file name is allowed");
        path.clear();
        return false;
    }
    path = PersistentPath() + "/" + std::string(name);
    return true;
}

void SaveManager::ClearSavedData() {
    std::error_code ec;
    // With an error_code, remove does not throw, and a file that is already gone is no error; the
    // log line follows in every case.
    std::filesystem::remove(DefaultSaveDataPath(), ec);
    engine::Log::Info("удалили сейв");
}

}  // namespace ZEMTFramework::Engine

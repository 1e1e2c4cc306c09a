#pragma once
// Whole-file save operations in the persistent data folder.
//
// Writes are atomic: the bytes go to a temporary file in the same folder,
// which is flushed to disk and then renamed over the old file, so a failure
// at any point leaves the previous save as it was. Reads take the whole file
// and refuse a file that is cut short or carries bytes past its record.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Attributes.h"
#include "core/base/Exceptions.h"
#include "engine/base/FileSafety.h"
#include "serialization/containers/EntityResolver.h"

namespace ZEMTFramework::Engine {

// A save file could not be written.
class SaveFileException : public Core::ZEMTException {
public:
    using Core::ZEMTException::ZEMTException;
};

ZEMT_DOC(Doc::ZEMT, Doc::JSONSerialization, Doc::Save, "saves and loads the entities")
class SaveManager {
public:
    // The low-level write; tests replace it to fail part-way. Same contract
    // as POSIX write(2).
    using WriteFunction = std::function<long(int fd, const void* data, std::size_t size)>;

    static constexpr std::string_view PlayerSaveFileName = "/save.data";
    static constexpr std::string_view DefaultSaveFileName = "/saveData.dat";
    // Save files larger than this are not ours.
    static constexpr std::size_t MaxFileSize = engine::FileSafety::kMaxSaveFileSize;

    // The application's persistent data folder, unless overridden here (an
    // empty text drops the override).
    static void SetPersistentDataPath(std::string folder);
    static const std::string& GetPersistentDataPath();
    // Persistent data folder + "/save.data".
    static std::string PlayerSavePath();
    // Persistent data folder + "/saveData.dat".
    static std::string DefaultSaveDataPath();

    // How a load went. Damaged: the file is there but is no save of ours
    // (its content does not decode, or it is a folder, a FIFO, too large).
    // Unreadable: it cannot be opened or read at all (no permission, a
    // symlink that loops); such a file cannot be kept aside either, so it is
    // left where it is until the next save replaces it.
    enum class LoadResult { Loaded, Missing, Damaged, Unreadable };

    // One snapshot from the file. A missing file logs "нет файла сохранения";
    // damaged content logs "our data corrupted: " and the reason (naming the
    // file), then the same line; an unreadable file logs the reason, that it stays where it
    // is and that the game starts from the defaults, then the same line. All
    // give the default record; the file is left alone, and damaged content
    // is also copied beside it once, under the keep-aside name (see
    // KeepAside), so the next save cannot lose it.
    static LoadResult LoadFromFile(const std::string& path, Core::EntityResolver& entityResolver);
    // The same, true only for Loaded.
    static bool TryLoadFromFile(const std::string& path, Core::EntityResolver& entityResolver);
    // The file's bytes; the same log lines on failure, and an empty array.
    static bool TryLoadFromFile(const std::string& path, std::vector<std::uint8_t>& data);
    // Writes the bytes as the whole file, creating the folder when missing.
    // Throws SaveFileException; the previous file then stays intact.
    static void SaveToFile(const std::string& path, std::span<const std::uint8_t> data);
    // Encodes the snapshot and writes it as above.
    static void SaveToFile(const std::string& path, const Core::EntityResolver& entityResolver);

    // The whole text of the file; false (no log) when there is none.
    static bool TryLoadJson(const std::string& path, std::string& json);
    // Writes the text as the whole file (no folder creation), atomically.
    static void SaveJson(const std::string& path, std::string_view json);

    // The path of a component's own save file: the persistent data folder
    // plus `fileName`, which must be a plain file name (an optional leading
    // "/", no other separator, not "." or ".."). Anything else is logged and
    // refused, so a file name from content cannot reach outside the folder.
    static bool TryGetSeparateFilePath(std::string_view fileName, std::string& path);

    // Moves (or copies) a damaged file to a name beside it that no file has
    // yet (its name + ".corrupt-<UTC time>"), so it is never overwritten;
    // the same bytes are kept only once. The kept path, or empty when it
    // could not be moved.
    static std::string KeepAside(const std::string& path, bool copy = false);

    // Deletes the default save file ("/saveData.dat" only).
    static void ClearSavedData();

    static void SetWriteFunctionForTesting(WriteFunction write);
    // What the saves write with: the tests' function, or empty for write(2).
    // The other writers of the persistent folder's files pass it on, so a
    // failing disk fails them alike.
    static const WriteFunction& WriteFunctionInUse();

private:
    static void WriteAtomically(const std::string& path, std::span<const std::uint8_t> data);
    static void KeepDamagedCopy(const std::string& path);
    enum class ReadResult { Ok, Missing, Failed, Unreadable };
    static ReadResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& data, std::string& error);
};

}  // namespace ZEMTFramework::Engine

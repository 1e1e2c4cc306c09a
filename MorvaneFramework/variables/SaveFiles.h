#pragma once
// Whole-file access for the framework's JSON save files, in the save
// manager's folder, written with the engine's file safety: the text goes to a
// uniquely named temporary file beside the target, is flushed and renamed
// over it, and the folder is made first. A damaged file is moved aside (kept,
// never overwritten) and logged.
#include <string>

namespace MorvaneFramework::SaveFiles {

enum class ReadResult { Missing, Text, Failed };

// The persistent data folder followed by `fileName` (e.g. "/vrkqnd.json").
std::string PathOf(const char* fileName);
// Missing: no file. Failed: it exists but cannot be read (`error` says why).
ReadResult ReadText(const std::string& path, std::string& text, std::string& error);
// Writes the whole file atomically with the save manager's write function;
// throws its SaveFileException, and the previous file then stays as it was.
void WriteText(const std::string& path, const std::string& text);
// Logs `message` as an error (with `reason`), then moves the file aside (or
// copies it, when its readable part is still in use) and logs where it is.
void KeepDamaged(const std::string& path, const std::string& message, const std::string& reason, bool copy = false);

}  // namespace MorvaneFramework::SaveFiles

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <system_error>

namespace engine {

// One way to replace a file so a crash or a full disk never leaves a half
// file where the old one stood, and one way to put a bad file out of the way.
namespace FileSafety {

// What went wrong, for the caller to word: `what` is "cannot create", "cannot
// write", "cannot flush", "cannot close" or "cannot replace"; `path` is the
// temporary file, or the target for "cannot replace"; `error` is an errno.
struct WriteFailure {
    std::string what;
    std::string path;
    int error = 0;
};

// Writes like ::write (a test may fail it on purpose).
using WriteFunction = std::function<long(int fd, const void* data, std::size_t size)>;

// Writes `data` to a temporary "<target>.tmp.XXXXXX" in the target's folder,
// flushes it to the disk, renames it over `target` and flushes the folder, so
// the target is the old file or the new one, never a mix. On failure the
// temporary is gone, the old file stands and `failure` says why.
bool WriteAtomically(const std::string& target, std::span<const std::uint8_t> data, WriteFailure& failure,
                     const WriteFunction& write = {});

// A bad file's place out of the way: "<path>.corrupt-<UTC yyyymmdd-hhmmss>",
// with "-1", "-2", ... when that name is taken.
std::string KeepAsideName(const std::string& path);

// Moves (or copies) the file at `path` to its keep-aside name; the name, or
// empty with `error` set when it could not be done.
std::string KeepAside(const std::string& path, bool copy, std::error_code& error);

}  // namespace FileSafety
}  // namespace engine

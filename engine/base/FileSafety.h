#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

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
// "<what> <path>: <errno text>".
std::string Describe(const WriteFailure& failure);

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
// empty with `error` set when it could not be done. A damaged file is kept
// once: when a kept file beside it already holds the same bytes, no second
// copy is made (a move then just removes the original) and that name is
// given back.
std::string KeepAside(const std::string& path, bool copy, std::error_code& error);
// Writes `bytes` (what the file at `path` held, or a damaged part of it)
// under the keep-aside name of `path`, unless a kept file beside it already
// holds them; the name, or empty with `error` set.
std::string KeepAside(const std::string& path, std::span<const std::uint8_t> bytes, std::error_code& error);

// Saves larger than this are not ours: they are refused before being read.
inline constexpr std::size_t kMaxSaveFileSize = std::size_t{64} * 1024 * 1024;

enum class ReadStatus {
    Ok,
    Missing,     // nothing at the path
    NotAFile,    // a folder, FIFO, device or socket (never opened blocking)
    TooLarge,    // over the limit; `error` names the size
    CannotRead,  // open or read failed; `error` says why
};

// Reads the whole regular file at `path`. The open is non-blocking, so a FIFO
// or device at the path cannot hang the caller; such a file, and one over
// `maxSize` bytes, is refused without reading it. `error` is set (naming the
// path) for anything but Ok and Missing.
ReadStatus ReadWholeFile(const std::string& path, std::string& bytes, std::string& error,
                         std::size_t maxSize = kMaxSaveFileSize);
ReadStatus ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error,
                         std::size_t maxSize = kMaxSaveFileSize);

// Opens `path` for appending (created 0644 when missing) without blocking on
// a FIFO and without following a symbolic link; -1 with `error` set when it
// cannot be opened or is not a regular file (a link, a FIFO, a folder). The
// caller closes the descriptor.
int OpenForAppend(const std::string& path, std::string& error);
// Whether the regular file open as `fd` is the one at `path` (not a link,
// nor a file put there since), before the path is renamed or removed.
bool IsFileAt(int fd, const std::string& path);

// Removes, from `folder` (not below it), the temporaries a killed writer
// left: regular files named "<name>.tmp.XXXXXX" as WriteAtomically makes
// them, and the older "<name>.tmp-<anything>". Call it at start-up, before
// anything writes. The names removed.
std::vector<std::string> RemoveStaleTemporaries(const std::string& folder);

// Tells a save's failure once, not at every retry, and its recovery: the
// caller words and logs the message when these say so.
class FailureNotice {
public:
    // True for the first failure in a row (the one to report).
    bool Failed() { return !std::exchange(failing_, true); }
    // True for the first success after a failure (the recovery to report).
    bool Succeeded() { return std::exchange(failing_, false); }
    bool failing() const { return failing_; }

private:
    bool failing_ = false;
};

}  // namespace FileSafety
}  // namespace engine

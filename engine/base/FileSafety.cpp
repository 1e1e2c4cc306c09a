/*
 * Reads, replaces and sets aside files through POSIX calls, reporting failures by value or out
 * parameter. Reads check the type and size on the open descriptor before touching the contents.
 * Writes go to a uniquely named temporary that is flushed and then renamed over the target;
 * RemoveStaleTemporaries recognises those names when a writer died midway. KeepAside first looks
 * beside the damaged file for a kept copy with equal bytes and only then makes a new one, and its
 * byte-span form saves through WriteAtomically.
 */
#include "engine/base/FileSafety.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace engine::FileSafety {
namespace {

// Closes on scope exit unless released.
struct FileSafetyFd {
    // Negative means nothing is owned. A copy of this struct would close the same descriptor
    // twice, so hold it by name and set fd to -1 to release it.
    int fd = -1;
    ~FileSafetyFd() {
        if (fd >= 0) ::close(fd);
    }
};

// Takes the errno as a value, so the caller reads it before another call can change it.
std::string FileSafetyErrno(const char* what, const std::string& path, int error) {
    return std::string(what) + " " + path + ": " + std::strerror(error);
}

// The one reader behind both byte containers.
template <class Bytes>
ReadStatus ReadWholeFileInto(const std::string& path, Bytes& bytes, std::string& error, std::size_t maxSize) {
    bytes.clear();
    error.clear();
    // Non-blocking, so a FIFO or device at the path cannot hold the open; the
    // type check below then refuses it before any read.
    FileSafetyFd file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) {
        // ENOTDIR means a parent in the path is a file, so nothing can exist there either. Missing
        // leaves error empty.
        if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
        error = FileSafetyErrno("cannot open", path, errno);
        return ReadStatus::CannotRead;
    }
    struct stat info {};
    // Asks the descriptor rather than the path, so the type and size belong to the very file that
    // is read, even if the path is replaced meanwhile.
    if (::fstat(file.fd, &info) != 0) {
        error = FileSafetyErrno("cannot read", path, errno);
        return ReadStatus::CannotRead;
    }
    if (!S_ISREG(info.st_mode)) {
        error = path + (S_ISDIR(info.st_mode) ? " is a folder, not a file" : " is not a file");
        return ReadStatus::NotAFile;
    }
    // A file of exactly maxSize passes. The test precedes resize, so a huge file costs no memory.
    if (static_cast<std::uint64_t>(info.st_size) > maxSize) {
        error = path + " is too large: " + std::to_string(info.st_size) + " bytes (at most " + std::to_string(maxSize) +
                ")";
        return ReadStatus::TooLarge;
    }
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    // read may return less than asked, so it loops up to the size seen by fstat; bytes appended
    // later are not picked up. An empty file skips the loop and is Ok.
    while (done < bytes.size()) {
        const long n = static_cast<long>(::read(file.fd, bytes.data() + done, bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // An error, or the file shrank under us: what we hold is not the whole file.
            error = n < 0 ? FileSafetyErrno("cannot read", path, errno)
                          : path + " ended after " + std::to_string(done) + " of " + std::to_string(bytes.size()) +
                                " bytes";
            bytes.clear();
            return ReadStatus::CannotRead;
        }
        done += static_cast<std::size_t>(n);
    }
    return ReadStatus::Ok;
}

// Up to `size` bytes, fewer only at the end of the file; -1 on an error.
long FileSafetyReadUpTo(int fd, char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const long n = static_cast<long>(::read(fd, data + done, size - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long>(done);
}

// Whether two regular files hold the same bytes, compared piece by piece,
// so files of any size compare (a damaged file may be far over the cap).
bool FileSafetySameBytes(const std::string& a, const std::string& b) {
    constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    FileSafetyFd left{::open(a.c_str(), kFlags)}, right{::open(b.c_str(), kFlags)};
    struct stat l {};
    struct stat r {};
    if (left.fd < 0 || right.fd < 0 || ::fstat(left.fd, &l) != 0 || ::fstat(right.fd, &r) != 0) return false;
    if (!S_ISREG(l.st_mode) || !S_ISREG(r.st_mode) || l.st_size != r.st_size) return false;
    std::vector<char> x(std::size_t{64} * 1024), y(std::size_t{64} * 1024);
    for (;;) {
        // Both buffers are filled as far as the file allows, so unequal counts mean unequal
        // lengths and not just a short read.
        const long n = FileSafetyReadUpTo(left.fd, x.data(), x.size());
        const long m = FileSafetyReadUpTo(right.fd, y.data(), y.size());
        if (n < 0 || n != m) return false;
        if (n == 0) return true;
        if (std::memcmp(x.data(), y.data(), static_cast<std::size_t>(n)) != 0) return false;
    }
}

// A file kept aside for `path` of `size` bytes that `same` accepts; empty when none.
template <class Same>
std::string FileSafetyKeptCopy(const std::string& path, std::uintmax_t size, const Same& same) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(path);
    const std::string prefix = p.filename().string() + ".corrupt";
    // With ec given, a folder that cannot be opened yields no entries, and so no kept copy.
    for (const auto& entry : fs::directory_iterator(p.parent_path().empty() ? "." : p.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0 || !entry.is_regular_file(ec)) continue;
        // The size test is cheap and spares reading files that cannot match; a failed file_size
        // returns the largest value and so does not match either.
        if (entry.file_size(ec) == size && same(entry.path().string())) return entry.path().string();
    }
    return {};
}

// A file already kept aside for `path` with the same bytes; empty when none.
std::string FileSafetyKeptCopyOf(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A missing file ends here with an empty name; the copy or rename in KeepAside then reports
    // the actual error.
    if (ec) return {};
    return FileSafetyKeptCopy(path, size, [&](const std::string& kept) { return FileSafetySameBytes(kept, path); });
}

// "<name>.tmp.XXXXXX" (mkostemp's six letters and digits) or "<name>.tmp-...".
bool FileSafetyIsOurTemporary(const std::string& name) {
    // rfind takes the last ".tmp.", as the target's own name may contain one. In
    // "save.dat.tmp.a1B2c3" dot is 8, and 8 + 5 + 6 equals the length 19.
    const auto dot = name.rfind(".tmp.");
    if (dot != std::string::npos && dot > 0 && dot + 5 + 6 == name.size())
        return std::all_of(name.begin() + static_cast<long>(dot) + 5, name.end(),
                           [](unsigned char c) { return std::isalnum(c) != 0; });
    const auto dash = name.find(".tmp-");
    return dash != std::string::npos && dash > 0 && dash + 5 < name.size();
}

}  // namespace

ReadStatus ReadWholeFile(const std::string& path, std::string& bytes, std::string& error, std::size_t maxSize) {
    return ReadWholeFileInto(path, bytes, error, maxSize);
}

ReadStatus ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error,
                         std::size_t maxSize) {
    return ReadWholeFileInto(path, bytes, error, maxSize);
}

int OpenForAppend(const std::string& path, std::string& error) {
    // Never through a link: it would append to (or create) whatever file it names.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        // A FIFO without a reader refuses a non-blocking writer with ENXIO.
        if (errno == ENXIO) error = path + " is not a file";
        else if (errno == ELOOP) error = path + " is a symbolic link, not a file";
        else if (errno == EISDIR) error = path + " is a folder, not a file";
        else error = FileSafetyErrno("cannot open", path, errno);
        return -1;
    }
    struct stat info {};
    // A FIFO that has a reader opens without error, so the type still has to be checked here.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = path + " is not a file";
        return -1;
    }
    // Writes to a regular file never block; keep them whole.
    ::fcntl(fd, F_SETFL, O_WRONLY | O_APPEND);
    return fd;
}

// Device and inode together identify a file, and the open descriptor keeps its inode from being
// reused. lstat makes a link at the path count as different even when it leads to this file.
bool IsFileAt(int fd, const std::string& path) {
    struct stat open {};
    struct stat there {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &there) == 0 && S_ISREG(there.st_mode) &&
           open.st_dev == there.st_dev && open.st_ino == there.st_ino;
}

// Must not run beside WriteAtomically in the same folder: it would unlink a live temporary and
// make that write's rename fail. An unreadable folder gives an empty list, and files that cannot
// be unlinked are left out of it.
std::vector<std::string> RemoveStaleTemporaries(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> removed;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        std::error_code typeError;
        // is_regular_file follows links, so a link to a regular file needs the separate test.
        if (!FileSafetyIsOurTemporary(name) || !entry.is_regular_file(typeError) || entry.is_symlink(typeError))
            continue;
        if (::unlink(entry.path().c_str()) == 0) removed.push_back(name);
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(removed.begin(), removed.end());
    return removed;
}

std::string Describe(const WriteFailure& failure) {
    return FileSafetyErrno(failure.what.c_str(), failure.path, failure.error);
}

bool WriteAtomically(const std::string& target, std::span<const std::uint8_t> data, WriteFailure& failure,
                     const WriteFunction& write) {
    // A temporary name of its own for every write, so two writers to one path
    // never share (and interleave into) one temporary file.
    std::string temp = target + ".tmp.XXXXXX";
    // The errno arrives as an argument, evaluated before unlink runs and can overwrite it.
    auto fail = [&](const char* what, const std::string& path, int error) {
        ::unlink(temp.c_str());
        failure = WriteFailure{what, path, error};
        return false;
    };
    {
        // mkostemp fills in the X's in place, so temp holds the real name from here on. It creates
        // the file with mode 0600, which fchmod below widens to 0644.
        FileSafetyFd file{::mkostemp(temp.data(), O_CLOEXEC)};
        if (file.fd < 0) {
            // Nothing was created, so this returns without the unlink in fail.
            failure = WriteFailure{"cannot create", temp, errno};
            return false;
        }
        ::fchmod(file.fd, 0644);
        std::size_t done = 0;
        while (done < data.size()) {
            const long n = write ? write(file.fd, data.data() + done, data.size() - done)
                                 : static_cast<long>(::write(file.fd, data.data() + done, data.size() - done));
            if (n < 0 && errno == EINTR) continue;
            // A write of 0 bytes sets no errno, so EIO stands in for it; retrying could loop
            // forever.
            if (n <= 0) return fail("cannot write", temp, n < 0 ? errno : EIO);
            done += static_cast<std::size_t>(n);
        }
        // Must come before the rename: otherwise a crash could leave the new name on data that
        // never reached the disk.
        if (::fsync(file.fd) != 0) return fail("cannot flush", temp, errno);
        const int fd = file.fd;
        // Released before the explicit close, so the destructor does not close the same number
        // again, whatever close returns.
        file.fd = -1;
        if (::close(fd) != 0) return fail("cannot close", temp, errno);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("cannot replace", target, errno);
    // Make the rename itself durable.
    const std::string folder = std::filesystem::path(target).parent_path().string();
    FileSafetyFd dir{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // A failure here is not reported: the new file is already in place, and false would tell the
    // caller that the old one still stands.
    if (dir.fd >= 0) ::fsync(dir.fd);
    return true;
}

// Only picks a name and creates nothing. The stamp has one-second steps, so the numbered suffix
// separates files set aside within the same second.
std::string KeepAsideName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::error_code ec;
    std::string aside;
    for (int n = 0; n < 1000; ++n) {
        aside = path + ".corrupt-" + stamp + (n ? "-" + std::to_string(n) : "");
        if (!std::filesystem::exists(aside, ec)) break;
    }
    return aside;
}

std::string KeepAside(const std::string& path, std::span<const std::uint8_t> bytes, std::error_code& error) {
    error.clear();
    std::string kept = FileSafetyKeptCopy(path, bytes.size(), [&](const std::string& candidate) {
        std::string held, ignored;
        // Candidates already have the right size, so the read limit matters only for spans over
        // kMaxSaveFileSize; those never match and are written again.
        return ReadWholeFileInto(candidate, held, ignored, kMaxSaveFileSize) == ReadStatus::Ok &&
               std::equal(held.begin(), held.end(), bytes.begin(), bytes.end(),
                          [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
    });
    if (!kept.empty()) return kept;
    std::string aside = KeepAsideName(path);
    WriteFailure failure;
    if (WriteAtomically(aside, bytes, failure)) return aside;
    error = std::error_code(failure.error, std::generic_category());
    return {};
}

std::string KeepAside(const std::string& path, bool copy, std::error_code& error) {
    error.clear();
    if (const std::string kept = FileSafetyKeptCopyOf(path); !kept.empty()) {
        // When moving, the kept copy replaces the original, so the original is removed. If that
        // fails the result is empty with error set, although the kept copy exists.
        if (!copy && ::unlink(path.c_str()) != 0) error = std::error_code(errno, std::generic_category());
        return error ? std::string() : kept;
    }
    const std::string aside = KeepAsideName(path);
    if (copy) std::filesystem::copy_file(path, aside, error);
    else std::filesystem::rename(path, aside, error);
    return error ? std::string() : aside;
}

}  // namespace engine::FileSafety

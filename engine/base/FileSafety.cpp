#include "engine/base/FileSafety.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>

namespace engine::FileSafety {
namespace {

// Closes on scope exit unless released.
struct FileSafetyFd {
    int fd = -1;
    ~FileSafetyFd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

bool WriteAtomically(const std::string& target, std::span<const std::uint8_t> data, WriteFailure& failure,
                     const WriteFunction& write) {
    // A temporary name of its own for every write, so two writers to one path
    // never share (and interleave into) one temporary file.
    std::string temp = target + ".tmp.XXXXXX";
    auto fail = [&](const char* what, const std::string& path, int error) {
        ::unlink(temp.c_str());
        failure = WriteFailure{what, path, error};
        return false;
    };
    {
        FileSafetyFd file{::mkostemp(temp.data(), O_CLOEXEC)};
        if (file.fd < 0) {
            failure = WriteFailure{"cannot create", temp, errno};
            return false;
        }
        ::fchmod(file.fd, 0644);
        std::size_t done = 0;
        while (done < data.size()) {
            const long n = write ? write(file.fd, data.data() + done, data.size() - done)
                                 : static_cast<long>(::write(file.fd, data.data() + done, data.size() - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return fail("cannot write", temp, n < 0 ? errno : EIO);
            done += static_cast<std::size_t>(n);
        }
        if (::fsync(file.fd) != 0) return fail("cannot flush", temp, errno);
        const int fd = file.fd;
        file.fd = -1;
        if (::close(fd) != 0) return fail("cannot close", temp, errno);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("cannot replace", target, errno);
    // Make the rename itself durable.
    const std::string folder = std::filesystem::path(target).parent_path().string();
    FileSafetyFd dir{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) ::fsync(dir.fd);
    return true;
}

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

std::string KeepAside(const std::string& path, bool copy, std::error_code& error) {
    const std::string aside = KeepAsideName(path);
    error.clear();
    if (copy) std::filesystem::copy_file(path, aside, error);
    else std::filesystem::rename(path, aside, error);
    return error ? std::string() : aside;
}

}  // namespace engine::FileSafety

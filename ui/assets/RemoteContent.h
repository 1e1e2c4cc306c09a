#pragma once
// The remote catalogue's stand-in: a content folder ("Remote/<group or
// label>/..." under the content path) whose files a download copies, a
// chunk a frame, into the persistent data folder ("RemoteCache/<group>/").
// A download reports its total and downloaded bytes; a missing group, an
// unreadable file or a file that cannot be written fails it with the reason.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZEMTFramework::Engine {

struct DownloadStatus {
    std::int64_t TotalBytes = 0;
    std::int64_t DownloadedBytes = 0;
};

class RemoteDownload {
public:
    bool IsDone() const { return done; }
    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }
    DownloadStatus GetDownloadStatus() const { return status; }
    bool IsReleased() const { return released; }

private:
    friend class RemoteContent;
    struct File {
        std::string from, to;
        std::int64_t size = 0, copied = 0;
    };
    std::vector<File> files;
    DownloadStatus status;
    std::string error;
    bool done = false;
    bool released = false;
};

class RemoteContent {
public:
    // The bytes a download moves per frame (tests and slow links shrink it).
    static std::int64_t& BytesPerFrame();
    // The size of a group's files; 0 for a group the catalogue lacks.
    static std::int64_t GetDownloadSize(const std::string& groupOrLabel);
    // Starts a download; advance it with Step once a frame.
    static std::shared_ptr<RemoteDownload> DownloadDependencies(const std::string& groupOrLabel);
    static void Step(RemoteDownload& download);
    static void Release(RemoteDownload& download) { download.released = true; }
};

}  // namespace ZEMTFramework::Engine

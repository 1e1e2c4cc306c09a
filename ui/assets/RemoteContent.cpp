/*
 * Copies a group's folder from the content path into the persistent cache, spread over many calls
 * so that none moves more than the byte budget. DownloadDependencies fixes the file list and the
 * total, then Step walks that list in order and resumes each file from its copied count. Nothing
 * advances by itself: the caller repeats Step until the download is done. A failure sets the error
 * and the done flag together, so a loop that waits for done also ends when a copy fails.
 */
#include "ui/assets/RemoteContent.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/app/Resources.h"

namespace ZEMTFramework::Engine {

namespace fs = std::filesystem;

namespace {

fs::path GroupFolder(const std::string& group) {
    return fs::path(engine::Application::contentPath()) / "Remote" / group;
}

}  // namespace

std::int64_t& RemoteContent::BytesPerFrame() {
    static std::int64_t bytes = std::int64_t{256} * 1024;
    return bytes;
}

// A name that fails the path check gives 0 just like a missing folder, so a caller cannot tell
// either from a group without bytes.
std::int64_t RemoteContent::GetDownloadSize(const std::string& group) {
    if (!engine::Resources::IsSafeRelativePath(group)) return 0;
    std::error_code ec;
    std::int64_t total = 0;
    if (!fs::is_directory(GroupFolder(group), ec)) return 0;
    for (const auto& entry : fs::recursive_directory_iterator(GroupFolder(group), ec))
        if (entry.is_regular_file(ec)) total += static_cast<std::int64_t>(entry.file_size(ec));
    return total;
}

// The returned pointer is never null: a refused group gives a download that is already done and
// carries an error. No file is copied here.
std::shared_ptr<RemoteDownload> RemoteContent::DownloadDependencies(const std::string& group) {
    auto download = std::make_shared<RemoteDownload>();
    std::error_code ec;
    // Names come from code and remote data: only plain paths inside the catalogue.
    if (group.empty() || !engine::Resources::IsSafeRelativePath(group) || !fs::is_directory(GroupFolder(group), ec)) {
        download->error = "no remote group \"" + group + "\"";
        download->done = true;
        return download;
    }
    const fs::path cache = fs::path(engine::Application::persistentDataPath()) / "RemoteCache" / group;
    for (const auto& entry : fs::recursive_directory_iterator(GroupFolder(group), ec)) {
        if (!entry.is_regular_file(ec)) continue;
        RemoteDownload::File f;
        f.from = entry.path().string();
        // The path relative to the group folder is kept, so "Remote/g/a/b.png" goes to
        // "RemoteCache/g/a/b.png" and equal file names in different subfolders do not collide.
        f.to = (cache / fs::relative(entry.path(), GroupFolder(group), ec)).string();
        f.size = static_cast<std::int64_t>(entry.file_size(ec));
        download->status.TotalBytes += f.size;
        download->files.push_back(std::move(f));
    }
    // Directory iteration has no specified order; sorting by source path makes the copy order
    // repeatable.
    std::sort(download->files.begin(), download->files.end(),
              [](const RemoteDownload::File& a, const RemoteDownload::File& b) { return a.from < b.from; });
    // A group folder without files is complete at once and is not an error.
    if (download->files.empty()) download->done = true;
    return download;
}

void RemoteContent::Step(RemoteDownload& d) {
    if (d.done) return;
    // At least one byte a step, or a budget of zero or less would leave the download unfinished
    // forever.
    std::int64_t budget = std::max<std::int64_t>(1, BytesPerFrame());
    // The budget is shared by the files of one step. With 256 KiB a frame and files of 100 and 300
    // KiB, the first step copies 100 and 156 KiB, the second the remaining 144.
    for (auto& f : d.files) {
        if (budget <= 0) break;
        if (f.copied >= f.size && f.size > 0) continue;
        std::error_code ec;
        // An output stream does not create missing folders, so they must exist before the file is
        // opened.
        fs::create_directories(fs::path(f.to).parent_path(), ec);
        std::ifstream in(f.from, std::ios::binary);
        // The first chunk truncates whatever an earlier download left at this path; later chunks
        // are appended.
        std::ofstream out(f.to, f.copied == 0 ? std::ios::binary | std::ios::trunc : std::ios::binary | std::ios::app);
        if (!in || !out) {
            d.error = "cannot copy \"" + f.from + "\" to \"" + f.to + "\"";
            d.done = true;
            return;
        }
        in.seekg(f.copied);
        const std::int64_t chunk = std::min(budget, f.size - f.copied);
        std::vector<char> buffer(static_cast<std::size_t>(chunk));
        in.read(buffer.data(), chunk);
        // A short read means the file has shrunk since its size was recorded, so the recorded
        // total no longer holds.
        if (in.gcount() != chunk) {
            d.error = "\"" + f.from + "\" changed while downloading";
            d.done = true;
            return;
        }
        out.write(buffer.data(), chunk);
        if (!out) {
            d.error = "cannot write \"" + f.to + "\"";
            d.done = true;
            return;
        }
        // The counts move after the write has been checked, so a chunk that failed is not reported
        // as downloaded.
        f.copied += chunk;
        d.status.DownloadedBytes += chunk;
        budget -= chunk;
        if (f.size == 0) f.copied = 1;  // an empty file is done once created
    }
    d.done = std::all_of(d.files.begin(), d.files.end(), [](const RemoteDownload::File& f) {
        return f.copied >= f.size && (f.size > 0 || f.copied > 0);
    });
}

}  // namespace ZEMTFramework::Engine

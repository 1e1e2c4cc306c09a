// The asset service's remote downloads (the remote catalogue stand-in of
// RemoteContent).
#include <set>

#include "core/base/ZEMTDebug.h"
#include "ui/assets/AssetService.h"
#include "ui/assets/RemoteContent.h"

namespace ZEMTFramework::Engine {

std::string AssetService::GetDownloadError(const RemoteDownload& handle) {
    return handle.Failed() ? handle.Error() : std::string();
}

// Copies one group into the cache, one Step a frame, and turns a failed download into an
// AssetServiceException. A missing group comes back already done and failed, so the loop is
// skipped and the error is logged and thrown without a progress report.
engine::Task<> AssetService::LoadRemote(std::string groupNameOrTag, ProgressUpdate progress,
                                        DownloadSizeUpdate downloadSizeUpdate) {
    std::shared_ptr<RemoteDownload> handle = RemoteContent::DownloadDependencies(groupNameOrTag);
    // Step never changes TotalBytes, so one reading serves the whole download.
    const std::int64_t total = handle->GetDownloadStatus().TotalBytes;
    std::exception_ptr callbackFailure;
    try {
        while (!handle->IsDone()) {
            // The wait comes before the step, so at most one chunk is copied per frame.
            co_await engine::NextFrame();
            RemoteContent::Step(*handle);
            const DownloadStatus status = handle->GetDownloadStatus();
            // With a total of zero there is nothing to divide by, so progress counts as complete.
            // Otherwise 262144 of 1048576 bytes reports 0.25; the division is done in double
            // because a float cannot hold large byte counts exactly.
            if (progress)
                progress(total < 1 ? 1.f
                                   : static_cast<float>(static_cast<double>(status.DownloadedBytes) /
                                                        static_cast<double>(total)));
            if (downloadSizeUpdate) downloadSizeUpdate(status.DownloadedBytes, total);
        }
    } catch (...) {
        // Kept rather than passed on at once, so that the handle is released below on this path
        // too.
        callbackFailure = std::current_exception();
    }
    std::string failure;
    if (handle->Failed()) {
        failure = "Downloading error: " + GetDownloadError(*handle);
        Core::ZEMTDebug::LogError(failure);
    } else if (!callbackFailure && handle->GetDownloadStatus().DownloadedBytes < total) {
        // A shortfall is logged but not thrown; the load still ends normally.
        Core::ZEMTDebug::LogError("Bundle downloading successfuly finished, but downloaded less than needed.");
    }
    RemoteContent::Release(*handle);
    // An exception caught in the loop takes precedence over the download's own failure, which has
    // been logged by then.
    if (callbackFailure) std::rethrow_exception(callbackFailure);
    if (!failure.empty()) throw AssetServiceException(failure);
    if (progress) progress(1.f);
}

// Runs one single-group load per entry and merges their reports into one mean progress and one
// byte sum. The wrapped callbacks hold Shared by shared_ptr, so it lives as long as any of them.
engine::Task<> AssetService::LoadRemote(std::vector<std::string> resources, ProgressUpdate progress,
                                        DownloadSizeUpdate downloadSizeUpdate) {
    struct Shared {
        std::vector<float> progress;
        std::vector<std::int64_t> sizes;
        std::int64_t overallSize = 0;
    };
    auto shared = std::make_shared<Shared>();
    const std::size_t count = resources.size();
    shared->progress.reserve(count);
    shared->sizes.reserve(count);
    std::set<std::string> unique(resources.begin(), resources.end());
    for (const auto& r : unique) shared->overallSize += RemoteContent::GetDownloadSize(r);
    std::vector<engine::Task<>> downloads;
    downloads.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The slots for index i must exist before its load is created, since the callbacks write
        // to them by index.
        shared->progress.push_back(0.f);
        shared->sizes.push_back(0);
        ProgressUpdate each = [shared, i, progress, count](float p) {
            shared->progress[i] = p;
            float sum = 0.f;
            for (float v : shared->progress) sum += v;
            // Dividing by count rather than by the slots filled so far treats groups not yet added
            // as zero: with four groups, one at 1 and one at 0.5, the result is 0.375.
            if (progress) progress(sum / static_cast<float>(count));
        };
        DownloadSizeUpdate eachSize = [shared, i, downloadSizeUpdate](std::int64_t done, std::int64_t) {
            shared->sizes[i] = done;
            std::int64_t sum = 0;
            for (std::int64_t v : shared->sizes) sum += v;
            if (downloadSizeUpdate) downloadSizeUpdate(sum, shared->overallSize);
        };
        downloads.push_back(LoadRemote(resources[i], std::move(each), std::move(eachSize)));
    }
    std::exception_ptr first;
    for (auto& d : downloads) {
        try {
            co_await d;
        } catch (...) {
            // A failure does not stop the waiting: the other downloads are still awaited, and the
            // first exception is rethrown after the last one ends.
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace ZEMTFramework::Engine

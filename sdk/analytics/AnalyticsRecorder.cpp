/*
 * Keeps analytics records in memory, counts them by sink and name, and mirrors them to a file as
 * JSON lines. Record drives all three, and the file part runs only after AppendTo has accepted a
 * path. Append opens and closes the file for each line, so no descriptor is held between records.
 * A failed write is logged but never keeps a record out of memory or out of the counts.
 */
#include "sdk/analytics/AnalyticsRecorder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/FileSafety.h"
#include "engine/base/Log.h"

namespace sdk::analytics {

// Line breaks inside strings are escaped by the JSON writer, so one record stays one line. Invalid
// UTF-8 is replaced instead of making dump() throw. If two parameters share a name the later value
// wins here, while Find returns the first.
std::string AnalyticsRecord::ToJsonLine() const {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    nlohmann::ordered_json line = {{"sink", sink}, {"kind", kind}, {"name", name}, {"parameters", params}};
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const ParameterValue* AnalyticsRecord::Find(const std::string& parameter) const {
    for (const auto& p : parameters)
        if (p.name == parameter) return &p.value;
    return nullptr;
}

// The move comes last because the file line and the count still read the record. Record 4097
// pushes out the oldest one, but its count remains.
void AnalyticsRecorder::Record(AnalyticsRecord record) {
    if (!file_.empty()) Append(record.ToJsonLine() + '\n');
    ++counts_[{record.sink, record.name}];
    records_.push_back(std::move(record));
    if (records_.size() > kMaxRecordsKept) records_.pop_front();
}

void AnalyticsRecorder::Append(const std::string& line) {
    std::string error;
    int fd = engine::FileSafety::OpenForAppend(file_, error);
    struct stat info {};
    // With a limit of 4194304 bytes, a file of 4194300 and a line of 10 rotate, while a line of 4
    // still fits. An empty file is never rotated, so a line larger than the limit is written
    // whole.
    if (fd >= 0 && ::fstat(fd, &info) == 0 && static_cast<std::size_t>(info.st_size) + line.size() > kMaxFileBytes &&
        info.st_size > 0) {
        // The previous lines stay readable as "<file>.1"; older ones go. Only
        // the file just opened is renamed, never something put in its place.
        const bool ours = engine::FileSafety::IsFileAt(fd, file_);
        ::close(fd);
        fd = ours && ::rename(file_.c_str(), (file_ + ".1").c_str()) == 0
                 ? engine::FileSafety::OpenForAppend(file_, error)
                 : -1;
        if (fd < 0 && error.empty())
            error = ours ? "cannot rotate " + file_ + ": " + std::strerror(errno) : file_ + " was replaced";
    }
    // A write may take only part of the line, so the loop goes on from `done`; an interrupted call
    // is simply repeated.
    bool written = fd >= 0;
    for (std::size_t done = 0; written && done < line.size();) {
        const long n = static_cast<long>(::write(fd, line.data() + done, line.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "cannot write " + file_ + ": " + std::strerror(n < 0 ? errno : EIO);
            written = false;
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    if (fd >= 0) ::close(fd);
    // Told once in a row: a full disk would otherwise log at every event.
    if (!written && !std::exchange(appendFailed_, true))
        engine::Log::Error("[Analytics] could not append to \"" + file_ + "\" (" + error + ")");
    // A success arms the error message again for the next run of failures.
    if (written) appendFailed_ = false;
}

std::size_t AnalyticsRecorder::Count(const std::string& sink, const std::string& name) const {
    const auto it = counts_.find({sink, name});
    return it == counts_.end() ? 0 : it->second;
}

// Opens the file once as a test and closes it again. On failure the path set before, if there was
// one, stays in use.
bool AnalyticsRecorder::AppendTo(std::string path) {
    std::string error;
    const int fd = engine::FileSafety::OpenForAppend(path, error);
    if (fd < 0) {
        engine::Log::Error("[Analytics] cannot open \"" + path + "\" for the event log (" + error + ")");
        return false;
    }
    ::close(fd);
    file_ = std::move(path);
    appendFailed_ = false;
    return true;
}

}  // namespace sdk::analytics

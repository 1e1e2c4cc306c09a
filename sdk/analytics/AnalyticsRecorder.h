#pragma once
// Where the simulated analytics SDKs send what they are given: the latest
// records kept in memory for tests and, when a file is set, appended to it as
// one JSON object per line (the game writes it into its persistent data
// folder). Neither grows without bound: memory keeps the last
// kMaxRecordsKept records (the counts stay exact), and a file over
// kMaxFileBytes is rotated to "<file>.1" before the next line.
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sdk::analytics {

using ParameterValue = std::variant<std::string, double>;

struct Parameter {
    std::string name;
    ParameterValue value;
};

struct AnalyticsRecord {
    std::string sink;  // which SDK took it
    std::string kind;  // "event", "design", "ad", "error", "progression", "resource", "dimension"
    std::string name;
    std::vector<Parameter> parameters;

    // {"sink":..,"kind":..,"name":..,"parameters":{..}}; parameters keep their order.
    std::string ToJsonLine() const;
    // The value of a parameter, or null when the record has none of that name.
    const ParameterValue* Find(const std::string& parameter) const;
};

class AnalyticsRecorder {
public:
    static constexpr std::size_t kMaxRecordsKept = 4096;
    static constexpr std::size_t kMaxFileBytes = std::size_t{4} * 1024 * 1024;

    void Record(AnalyticsRecord record);
    // The latest records, oldest first.
    const std::deque<AnalyticsRecord>& records() const { return records_; }
    // Every record of that sink and name since the last Clear, kept or not.
    std::size_t Count(const std::string& sink, const std::string& name) const;
    void Clear() {
        records_.clear();
        counts_.clear();
    }

    // From now on every record is appended to `path` too. A file that cannot
    // be opened (or is no regular file: a symbolic link, a FIFO, a folder) is
    // reported (false, and a logged error) and nothing is written; so is one
    // that becomes such later, once, at the first record it refuses.
    bool AppendTo(std::string path);
    const std::string& file() const { return file_; }

private:
    void Append(const std::string& line);

    std::deque<AnalyticsRecord> records_;
    std::map<std::pair<std::string, std::string>, std::size_t> counts_;
    std::string file_;
    bool appendFailed_ = false;
};

}  // namespace sdk::analytics

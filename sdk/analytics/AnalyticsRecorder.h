#pragma once
// Where the simulated analytics SDKs send what they are given: kept in memory
// for tests and, when a file is set, appended to it as one JSON object per
// line (the game writes it into its persistent data folder).
#include <cstddef>
#include <string>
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
    void Record(AnalyticsRecord record);
    const std::vector<AnalyticsRecord>& records() const { return records_; }
    std::size_t Count(const std::string& sink, const std::string& name) const;
    void Clear() { records_.clear(); }

    // From now on every record is appended to `path` too. A file that cannot
    // be opened is reported (false, and a logged error) and nothing is written.
    bool AppendTo(std::string path);
    const std::string& file() const { return file_; }

private:
    std::vector<AnalyticsRecord> records_;
    std::string file_;
};

}  // namespace sdk::analytics

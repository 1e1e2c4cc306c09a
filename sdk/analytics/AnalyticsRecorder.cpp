#include "sdk/analytics/AnalyticsRecorder.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace sdk::analytics {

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

void AnalyticsRecorder::Record(AnalyticsRecord record) {
    if (!file_.empty()) {
        std::ofstream out(file_, std::ios::app);
        out << record.ToJsonLine() << '\n';
        if (!out) engine::Log::Error("[Analytics] could not append to \"" + file_ + "\"");
    }
    records_.push_back(std::move(record));
}

std::size_t AnalyticsRecorder::Count(const std::string& sink, const std::string& name) const {
    std::size_t n = 0;
    for (const auto& r : records_) n += r.sink == sink && r.name == name ? 1 : 0;
    return n;
}

bool AnalyticsRecorder::AppendTo(std::string path) {
    std::ofstream probe(path, std::ios::app);
    if (!probe) {
        engine::Log::Error("[Analytics] cannot open \"" + path + "\" for the event log");
        return false;
    }
    file_ = std::move(path);
    return true;
}

}  // namespace sdk::analytics

/*
 * Turns analytics events into one-line JSON objects and appends them to a file. AppendEvent builds
 * the object and hands it to Append, which opens and closes the file per line, so no handle is
 * kept between calls.
 */
#include "services/AnalyticsLog.h"

#include <fstream>

#include "data/Debug.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/io/DataFolder.h"

namespace {

// The ordered JSON type keeps insertion order, giving for example
// {"name":"value","type":"double","value":0.5}.
nlohmann::ordered_json ParamLine(const AnalyticsParam& param) {
    nlohmann::ordered_json line;
    line["name"] = param.name;
    std::visit(
        [&line](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                line["type"] = "string";
            } else if constexpr (std::is_same_v<T, double>) {
                line["type"] = "double";
            } else {
                // Reached by std::int64_t, the one alternative left; a type added to the variant
                // would also be labelled "int".
                line["type"] = "int";
            }
            line["value"] = value;
        },
        param.value);
    return line;
}

}  // namespace

std::filesystem::path AnalyticsLog::Path() {
    return engine::DataFolder::Path() / "analytics.jsonl";
}

void AnalyticsLog::AppendEvent(std::string_view name, const std::vector<AnalyticsParam>& params) {
    nlohmann::ordered_json line;
    line["name"] = name;
    // Set explicitly so that an event without parameters writes [] instead of null.
    line["params"] = nlohmann::ordered_json::array();
    for (const AnalyticsParam& param : params) line["params"].push_back(ParamLine(param));
    line["time"] =
        engine::DateTime::FromTicks(engine::Clock::UtcNow()).Format("yyyy-MM-ddTHH:mm:ss.fffZ");
    Append(line);
}

void AnalyticsLog::Append(const nlohmann::ordered_json& line) {
    const std::filesystem::path file = Path();
    std::ofstream out(file, std::ios::app);
    // Indent -1 keeps the object on one line, and the replace handler substitutes invalid UTF-8
    // where dump would otherwise throw.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    if (!out) Debug::LogError("cannot write analytics to " + file.string());
}

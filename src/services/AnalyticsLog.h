#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One typed parameter of an analytics event.
struct AnalyticsParam {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

// The local analytics and attribution back end: one JSON object per line in
// "analytics.jsonl" in the data folder.
class AnalyticsLog {
public:
    static std::filesystem::path Path();
    // {"name", "params": [{"name", "type" (string, int or double), "value"}...], "time"}
    // with the parameters in the order given and the UTC time of the clock.
    static void AppendEvent(std::string_view name, const std::vector<AnalyticsParam>& params);
    // A line that cannot be written is logged and dropped.
    static void Append(const nlohmann::ordered_json& line);
};

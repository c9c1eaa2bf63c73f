#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

// The local analytics and attribution back end: one JSON object per line in
// "analytics.jsonl" in the data folder.
class AnalyticsLog {
public:
    static std::filesystem::path Path();
    // A line that cannot be written is logged and dropped.
    static void Append(const nlohmann::ordered_json& line);
};

#include "services/AnalyticsLog.h"

#include <fstream>

#include "data/Debug.h"
#include "engine/io/DataFolder.h"

std::filesystem::path AnalyticsLog::Path() {
    return engine::DataFolder::Path() / "analytics.jsonl";
}

void AnalyticsLog::Append(const nlohmann::ordered_json& line) {
    const std::filesystem::path file = Path();
    std::ofstream out(file, std::ios::app);
    out << line.dump() << '\n';
    if (!out) Debug::LogError("cannot write analytics to " + file.string());
}

#include "services/Attribution.h"

#include <utility>

#include "services/AnalyticsLog.h"

namespace {

Attribution::Settings& current() {
    static Attribution::Settings settings;
    return settings;
}

}  // namespace

void Attribution::Configure(Settings settings) {
    current() = std::move(settings);
}

const Attribution::Settings& Attribution::settings() {
    return current();
}

void Attribution::TrackEvent(std::string_view token) {
    nlohmann::ordered_json line;
    line["attribution"] = token;
    AnalyticsLog::Append(line);
}

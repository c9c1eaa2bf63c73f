/*
 * Writes attribution data as lines in the local analytics log. Each tracking call builds one
 * ordered JSON object and passes it to AnalyticsLog, with the "attribution" field telling
 * milestone tokens, advert revenue and push tokens apart. The event tokens live in one shared
 * settings object.
 */
#include "services/Attribution.h"

#include <utility>

#include "services/AnalyticsLog.h"

namespace {

// Built on first use, so callers don't depend on static initialisation order.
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

void Attribution::TrackAdRevenue(const AdRevenue& record) {
    nlohmann::ordered_json line;
    line["attribution"] = "ad_revenue";
    line["source"] = record.source;
    line["revenue"] = record.revenue;
    line["currency"] = record.currency;
    line["network"] = record.network;
    line["unit"] = record.unit;
    line["placement"] = record.placement;
    AnalyticsLog::Append(line);
}

void Attribution::SetPushToken(std::string_view token) {
    nlohmann::ordered_json line;
    line["attribution"] = "push_token";
    line["token"] = token;
    AnalyticsLog::Append(line);
}

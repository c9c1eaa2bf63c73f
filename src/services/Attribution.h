#pragma once

#include <string>
#include <string_view>

// The attribution service's milestone events, advert revenue and push token, recorded by the local
// analytics back end.
class Attribution {
public:
    struct Settings {
        // Event token of the third consecutive play day.
        std::string retentionDay3Token = "rd3x7k";
        // Event token of every clear of stage 15.
        std::string stage15ClearToken = "s15q4m";
    };

    static void Configure(Settings settings);
    static const Settings& settings();

    static void TrackEvent(std::string_view token);
    // One paid advert impression, as the mediation platform reports it.
    struct AdRevenue {
        std::string source;
        double revenue = 0;
        std::string currency;
        std::string network;
        std::string unit;
        std::string placement;
    };
    static void TrackAdRevenue(const AdRevenue& record);
    static void SetPushToken(std::string_view token);
};

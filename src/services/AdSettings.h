#pragma once

#include <string>

// Advert unit ids and switches. Only the Android ids and showAppOpenAd are read; the rest
// are carried for the other platforms.
struct AdSettings {
    std::string maxSdkKey =
        "pl7Qx2vR9kLm4Ns8Tb3Wc6Yd1Fg5Hj0Ak2Bz7Cx4Dv9Ew3Fu8Gt1Hs6Ir5Jq0Kp2Lo7Mn4Nm9Ol3Pk8Qj1Ri6S";
    std::string inter_Android = "pelorin_inter_android";
    std::string reward_Android = "pelorin_reward_android";
    std::string banner_Android = "pelorin_banner_android";
    std::string appOpen_Android = "pelorin_appopen_android";
    std::string inter_iOS = "pelorin_inter_ios";
    std::string reward_iOS = "pelorin_reward_ios";
    std::string banner_iOS = "pelorin_banner_ios";
    std::string appOpen_iOS = "pelorin_appopen_ios";

    std::string amazonAppID_Android = "pelorin-aps-app-android";
    std::string amazonInter_Android = "pelorin-aps-inter-android";
    std::string amazonReward_Android = "pelorin-aps-reward-android";
    std::string amazonBanner_Android = "pelorin-aps-banner-android";
    std::string amazonAppID_iOS = "pelorin-aps-app-ios";
    std::string amazonInter_iOS = "pelorin-aps-inter-ios";
    std::string amazonReward_iOS = "pelorin-aps-reward-ios";
    std::string amazonBanner_iOS = "pelorin-aps-banner-ios";

    bool showAppOpenAd = true;
};

/*
 * Holds advert configuration as plain strings and one switch, without logic. AppLovinManager::Init
 * reads the Android mediation and header-bidding ids and then works from its own members, so a
 * value must be in place before Init runs.
 */
#pragma once

#include <string>

// Advert unit ids and switches: the mediation units, the header-bidding add-on and the
// second advert SDK. Only the Android ids and showAppOpenAd are read; the rest are carried
// for the other platforms.
struct AdSettings {
    // A fallback: Init takes it when the manager's own SdkKey is empty, so a key already set there
    // wins.
    std::string maxSdkKey =
        "pl7Qx2vR9kLm4Ns8Tb3Wc6Yd1Fg5Hj0Ak2Bz7Cx4Dv9Ew3Fu8Gt1Hs6Ir5Jq0Kp2Lo7Mn4Nm9Ol3Pk8Qj1Ri6S";
    // Init assigns the interstitial, reward and banner ids to the members that later loads, shows
    // and readiness checks pass to the SDK. All are plain strings, so swapping two would still
    // compile and request the wrong format.
    std::string inter_Android = "pelorin_inter_android";
    std::string reward_Android = "pelorin_reward_android";
    std::string banner_Android = "pelorin_banner_android";
    std::string appOpen_Android = "pelorin_appopen_android";
    std::string inter_iOS = "pelorin_inter_ios";
    std::string reward_iOS = "pelorin_reward_ios";
    std::string banner_iOS = "pelorin_banner_ios";
    std::string appOpen_iOS = "pelorin_appopen_ios";

    // Init stores these four Android ids beside the mediation ids; the app id also appears in its
    // header-bidding log line.
    std::string amazonAppID_Android = "pelorin-aps-app-android";
    std::string amazonInter_Android = "pelorin-aps-inter-android";
    std::string amazonReward_Android = "pelorin-aps-reward-android";
    std::string amazonBanner_Android = "pelorin-aps-banner-android";
    std::string amazonAppID_iOS = "pelorin-aps-app-ios";
    std::string amazonInter_iOS = "pelorin-aps-inter-ios";
    std::string amazonReward_iOS = "pelorin-aps-reward-ios";
    std::string amazonBanner_iOS = "pelorin-aps-banner-ios";

    std::string adMobAppID_Android = "pelorin-admob-app-android";
    std::string adMobInterID_Android = "pelorin-admob-inter-android";
    std::string adMobRewardID_Android = "pelorin-admob-reward-android";
    std::string adMobBannerID_Android = "pelorin-admob-banner-android";
    std::string adMobAppOpenID_Android = "pelorin-admob-appopen-android";
    // Native adverts have three ids per platform, Result, Quit and Continue, where the other
    // formats here have one.
    std::string adMobAdNativeIDResult_Android = "pelorin-admob-native-result-android";
    std::string adMobAdNativeIDQuit_Android = "pelorin-admob-native-quit-android";
    std::string adMobAdNativeIDContinue_Android = "pelorin-admob-native-continue-android";
    std::string adMobAppID_iOS = "pelorin-admob-app-ios";
    std::string adMobInterID_iOS = "pelorin-admob-inter-ios";
    std::string adMobRewardID_iOS = "pelorin-admob-reward-ios";
    std::string adMobBannerID_iOS = "pelorin-admob-banner-ios";
    std::string adMobAppOpenID_iOS = "pelorin-admob-appopen-ios";
    std::string adMobAdNativeIDResult_iOS = "pelorin-admob-native-result-ios";
    std::string adMobAdNativeIDQuit_iOS = "pelorin-admob-native-quit-ios";
    std::string adMobAdNativeIDContinue_iOS = "pelorin-admob-native-continue-ios";

    // The app-open advert switch.
    bool showAppOpenAd = true;
};

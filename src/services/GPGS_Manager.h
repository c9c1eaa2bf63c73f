#pragma once

#include <filesystem>
#include <string_view>

// The games-service client. The local service signs in at once and keeps the best
// leaderboard scores and the achievement progress in "gamesservice.json" in the data
// folder.
class GPGS_Manager {
public:
    static GPGS_Manager& Instance();

    // Starts the service on first use (which signs in), else signs in when not signed in.
    void LoginGPGS();
    // Keeps the best value of the leaderboard.
    void ReportScore(std::string_view id, long long value);
    // Keeps the highest progress of the achievement (100 unlocks). Shows the banner advert
    // first unless a PVP match is being played.
    void ReportProgress(std::string_view id, float value);

    static std::filesystem::path StorePath();

    bool isInit = false;
    bool isSignedIn = false;

private:
    void SignIn();
    void OnSignIn(bool success);
};

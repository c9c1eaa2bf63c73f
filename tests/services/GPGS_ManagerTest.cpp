/*
 * Reports scores, achievement progress and sign-ins to the GPGS_Manager singleton and checks what
 * it keeps in a JSON store on disk. The values are read from the store file and not from the
 * object, and a restart is imitated by assigning a fresh manager over the singleton. Banners and
 * sign-ins are counted in the captured log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "ServicesTestSupport.h"
#include "pvp/PVP_Manager.h"
#include "services/GPGS_Manager.h"

namespace {

class GamesServiceTest : public services_test::ServicesTest {
protected:
    static nlohmann::json Store() {
        std::ifstream in(GPGS_Manager::StorePath());
        // A missing or malformed store makes parse throw, so the test fails instead of comparing
        // against nothing.
        return nlohmann::json::parse(in);
    }
};

TEST_F(GamesServiceTest, ScoresAndAchievementsKeepTheirBestInTheDataFolder) {
    GPGS_Manager& service = GPGS_Manager::Instance();
    service.ReportScore("board_score", 5400);
    // A lower report must not replace the best: 5400 stays although 1200 comes later, as 100 does
    // over the final 10 below.
    service.ReportScore("board_score", 1200);
    service.ReportScore("board_stage", 12);
    service.ReportProgress("ach_stage_1", 40);
    service.ReportProgress("ach_stage_1", 100);
    service.ReportProgress("ach_stage_1", 10);

    // A later run finds what was kept.
    GPGS_Manager::Instance() = GPGS_Manager{};
    // This run never reports board_score, so its 5400 survives only if the old store is loaded
    // before being written again.
    service.ReportScore("board_stage", 30);
    const nlohmann::json store = Store();
    EXPECT_EQ(store["leaderboards"]["board_score"], 5400);
    EXPECT_EQ(store["leaderboards"]["board_stage"], 30);
    EXPECT_EQ(store["achievements"]["ach_stage_1"], 100);
}

TEST_F(GamesServiceTest, ABrokenStoreIsSetAsideNotOverwritten) {
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
    // before the manager looks for it.
    std::ofstream(GPGS_Manager::StorePath()) << "{\"leaderboards\": {";
    shell_test::LoggedLines log;
    GPGS_Manager::Instance().ReportScore("board_score", 7);
    EXPECT_TRUE(log.Contains("games-service store is broken"));
    EXPECT_EQ(Store()["leaderboards"]["board_score"], 7);
    std::ifstream aside(GPGS_Manager::StorePath().string() + ".broken");
    std::string kept;
    std::getline(aside, kept);
    EXPECT_EQ(kept, "{\"leaderboards\": {");
}

TEST_F(GamesServiceTest, AchievementProgressShowsTheBannerOutsidePvpOnly) {
    test_support::LogCapture log;
    // The count runs from the start of the capture, so a second result of 1 means that no further
    // banner was shown.
    const auto banners = [&log] {
        return log.Count(engine::LogLevel::Info, "[AdManager] ShowBanner");
    };
    GPGS_Manager::Instance().ReportProgress("ach_combo_1", 100);
    EXPECT_EQ(banners(), 1);
    PVP_Manager::Instance()->isPlayingPVP = true;
    GPGS_Manager::Instance().ReportProgress("ach_combo_2", 100);
    EXPECT_EQ(banners(), 1);
}

TEST_F(GamesServiceTest, SignInStartsTheServiceOnceAndMarksThePlayer) {
    test_support::LogCapture log;
    const auto signIns = [&log] { return log.Count(engine::LogLevel::Info, "[GPGS] sign-in"); };
    GPGS_Manager& service = GPGS_Manager::Instance();
    service.LoginGPGS();
    service.LoginGPGS();
    EXPECT_TRUE(service.isInit);
    EXPECT_TRUE(service.isSignedIn);
    EXPECT_EQ(signIns(), 1);
    // Clearing this flag alone is enough for the next call to sign in again, taking the count from
    // 1 to 2.
    service.isSignedIn = false;  // signed out by the service
    service.LoginGPGS();
    EXPECT_EQ(signIns(), 2);
}

}  // namespace

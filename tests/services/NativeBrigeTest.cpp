#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ServicesTestSupport.h"
#include "engine/io/PlayerPrefs.h"
#include "services/LinuxBridge.h"

namespace {

using services_test::ScopedEnv;

struct LocaleCase {
    const char* locale;
    const char* language;
};

TEST(LinuxBridgeTest, LanguageCodeOfLocaleNames) {
    const LocaleCase cases[] = {
        {"ko_KR.UTF-8", "ko"},    {"en_US", "en"},    {"ja", "ja"}, {"de_DE@euro", "de"},
        {"zh_TW.UTF-8", "zh_TW"}, {"zh_CN", "zh_CN"}, {"zh", "zh"}, {"C", ""},
        {"C.UTF-8", ""},          {"POSIX", ""},      {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinuxBridge::LanguageOfLocale(c.locale), c.language) << c.locale;
    }
}

class DesktopBridgeTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Native_Brige::SetBackend(nullptr);
    }
};

TEST_F(DesktopBridgeTest, DeviceLanguageFollowsTheLocaleVariables) {
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv messages("LC_MESSAGES", nullptr);
    ScopedEnv lang("LANG", "ko_KR.UTF-8");
    EXPECT_EQ(Native_Brige::GetLanguage(), "ko");
    {
        ScopedEnv overriding("LC_ALL", "fr_FR.UTF-8");
        EXPECT_EQ(Native_Brige::GetLanguage(), "fr");
    }
    ScopedEnv none("LANG", nullptr);
    EXPECT_EQ(Native_Brige::GetLanguage(), "");
}

TEST_F(DesktopBridgeTest, TheDeviceIdIsMadeOnceAndKeptAcrossRuns) {
    const std::string first = LinuxBridge().getDeviceUuid();
    ASSERT_EQ(first.size(), 36u);
    EXPECT_EQ(first[8], '-');
    // A later run reads the id from the data folder instead of making a new one.
    EXPECT_EQ(LinuxBridge().getDeviceUuid(), first);
    EXPECT_EQ(Native_Brige::GetUUID(), first);
    std::ifstream in(folder / "device_id");
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, first);

    // A stored "uuid" wins over the device's own id.
    engine::PlayerPrefs::SetString("uuid", "stored-id");
    EXPECT_EQ(Native_Brige::GetUUID(), "stored-id");
}

TEST_F(DesktopBridgeTest, ABrokenDeviceIdFileIsReplacedByAValidId) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "device_id") << "garbage\n";
    shell_test::LoggedLines log;
    const std::string id = LinuxBridge().getDeviceUuid();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_NE(id, "garbage");
    EXPECT_TRUE(log.Contains("device id file is broken"));
    EXPECT_EQ(LinuxBridge().getDeviceUuid(), id);
}

class BridgeFallbackTest : public services_test::ServicesTest {};

TEST_F(BridgeFallbackTest, AFailingDeviceIsLoggedAndAnswersTheFallBacks) {
    device.fails = true;
    shell_test::LoggedLines log;
    EXPECT_EQ(Native_Brige::GetLanguage(), "");
    EXPECT_TRUE(Native_Brige::isOnline());
    EXPECT_EQ(Native_Brige::GetUUID(), "null");
    EXPECT_TRUE(log.Contains("GetLanguage Err:plugin missing"));
    EXPECT_TRUE(log.Contains("isOnline Err:plugin missing"));
}

}  // namespace

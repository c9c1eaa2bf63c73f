/*
 * Checks the device bridge from the locale parsing in LinuxBridge up to the static Native_Brige
 * calls that the game uses. Those calls go to the backend set last: the desktop suite passes
 * nullptr to reach the Linux one, while the fallback suite keeps the fake device and scripts its
 * answers and failures. Environment variables and the data folder are shared by the whole process,
 * so ScopedEnv and the fixture confine changes to one test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/io/DataFolder.h"
#include "services/LinuxBridge.h"
#include "services/NativeADBanner.h"

namespace {

using services_test::ScopedEnv;

struct LocaleCase {
    const char* locale;
    const char* language;
    const char* country;
};

TEST(LinuxBridgeTest, LanguageAndCountryOfLocaleNames) {
    // Only Chinese keeps a region in its language here, folded into two: TW and HK give zh_TW, CN
    // and SG give zh_CN, and plain zh stays as it is. Whatever follows a dot or an @ is dropped,
    // so de_DE@euro reads as de and DEU. C and POSIX name no language and answer with empty texts,
    // like an empty name.
    const LocaleCase cases[] = {
        {"ko_KR.UTF-8", "ko", "KOR"},
        {"en_US", "en", "USA"},
        {"ja", "ja", ""},
        {"de_DE@euro", "de", "DEU"},
        {"zh_TW.UTF-8", "zh_TW", "TWN"},
        {"zh_CN", "zh_CN", "CHN"},
        {"zh_HK", "zh_TW", "HKG"},
        {"zh_SG", "zh_CN", "SGP"},
        {"zh", "zh", ""},
        {"C", "", ""},
        {"C.UTF-8", "", ""},
        {"POSIX", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinuxBridge::LanguageOfLocale(c.locale), c.language) << c.locale;
        EXPECT_EQ(LinuxBridge::CountryOfLocale(c.locale), c.country) << c.locale;
    }
}

TEST(NativeBrigeLinkTest, MailLinksEncodeSubjectAndBody) {
    // The & in the subject has to become %26, or a mail program would take it for the start of the
    // next field. Spaces become %20 and the line break %0A, while the address is left as it is.
    EXPECT_EQ(Native_Brige::MailLink("help@example.org", "Stage 12 & more", "id: a/b\n"),
              "mailto:help@example.org?subject=Stage%2012%20%26%20more&body=id%3A%20a%2Fb%0A");
}

class DesktopBridgeTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Has to follow the base set-up, which installs the fake device; nullptr brings back the
        // desktop bridge.
        Native_Brige::SetBackend(nullptr);
    }
};

TEST_F(DesktopBridgeTest, DeviceLanguageFollowsTheLocaleVariables) {
    // LC_ALL and LC_MESSAGES take precedence over LANG, so values from the machine running the
    // test must be out of the way first.
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv messages("LC_MESSAGES", nullptr);
    ScopedEnv lang("LANG", "ko_KR.UTF-8");
    EXPECT_EQ(Native_Brige::GetLanguage(), "ko");
    {
        // LC_ALL wins over LANG only inside this block; its end removes the override again.
        ScopedEnv overriding("LC_ALL", "fr_FR.UTF-8");
        EXPECT_EQ(Native_Brige::GetLanguage(), "fr");
    }
    ScopedEnv none("LANG", nullptr);
    EXPECT_EQ(Native_Brige::GetLanguage(), "");
}

TEST_F(DesktopBridgeTest, TheDeviceIdIsMadeOnceAndKeptAcrossRuns) {
    // Each call below uses a new LinuxBridge object, so no member can carry the id over.
    const std::string first = LinuxBridge().getDeviceUuid();
    // 36 characters are 32 hex digits and four dashes, the first at index 8. The assertion stops
    // the test before a shorter text is indexed.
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
    Native_Brige::SetUUID("stored-id");
    EXPECT_EQ(Native_Brige::GetUUID(), "stored-id");
}

TEST_F(DesktopBridgeTest, TwoInstallationsGetDifferentIds) {
    const std::string first = LinuxBridge().getDeviceUuid();
    // A different data folder plays the second installation, and the id has to settle there as
    // well.
    engine::DataFolder::Set(folder / "other");
    const std::string second = LinuxBridge().getDeviceUuid();
    EXPECT_NE(first, second);
    EXPECT_EQ(LinuxBridge().getDeviceUuid(), second);
}

TEST_F(DesktopBridgeTest, VersionAndProductNameAreThePrograms) {
    EXPECT_EQ(Native_Brige::GetProductName(), "Pelorin");
    EXPECT_EQ(Native_Brige::GetVersionName(), LinuxBridge::VersionName);
    EXPECT_EQ(Native_Brige::GetVersionCode(), LinuxBridge::VersionCode);
}

TEST_F(DesktopBridgeTest, ABrokenDeviceIdFileIsReplacedByAValidId) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "device_id") << "garbage\n";
    shell_test::LoggedLines log;
    const std::string id = LinuxBridge().getDeviceUuid();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_NE(id, "garbage");
    EXPECT_TRUE(log.Contains("device id file is broken"));
    // The second call gets the same id, so the replacement was stored and is accepted as valid.
    EXPECT_EQ(LinuxBridge().getDeviceUuid(), id);
}

// Keeps the fake device from ServicesTest, so each test sets the answers through the device
// member.
class BridgeFallbackTest : public services_test::ServicesTest {};

TEST_F(BridgeFallbackTest, AFailingDeviceIsLoggedAndAnswersTheFallBacks) {
    device.fails = true;
    shell_test::LoggedLines log;
    EXPECT_EQ(Native_Brige::GetLanguage(), "");
    // Connectivity falls back to true, unlike the empty texts and the zero around it, even though
    // the fake's own online flag is false.
    EXPECT_TRUE(Native_Brige::isOnline());
    EXPECT_EQ(Native_Brige::GetCountry_ISO_3166_1(), "");
    EXPECT_EQ(Native_Brige::GetVersionCode(), 0);
    EXPECT_EQ(Native_Brige::GetVersionName(), "");
    EXPECT_EQ(Native_Brige::GetProductName(), "");
    // With no device to open the link, the address must still show up in the log.
    Native_Brige::CallMoreGame();
    EXPECT_TRUE(log.Contains("GetLanguage Err:plugin missing"));
    EXPECT_TRUE(log.Contains("isOnline Err:plugin missing"));
    EXPECT_TRUE(log.Contains("GetCountry_ISO_3166_1_alpha_3 Err:plugin missing"));
    EXPECT_TRUE(log.Contains("Nothing opened " + Native_Brige::MoreGamesLink()));
}

TEST_F(BridgeFallbackTest, WithoutADeviceIdTheRunMakesItsOwnNeverNull) {
    device.fails = true;
    const std::string id = Native_Brige::GetUUID();
    EXPECT_NE(id, "null");
    // An id made for the run has 32 characters, without the dashes of the desktop id, and stays
    // the same on the next call.
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Native_Brige::GetUUID(), id);
    // A stored "null" (an old save) is no id either.
    Native_Brige::SetUUID("null");
    device.fails = false;
    EXPECT_EQ(Native_Brige::GetUUID(), "fake-device");
}

TEST_F(BridgeFallbackTest, AnswersComeFromTheDevice) {
    device.language = "zh_TW";
    EXPECT_EQ(Native_Brige::GetLanguage(), "zh_TW");
    // The fake's country is fixed, so it stays KOR although the language is zh_TW.
    EXPECT_EQ(Native_Brige::GetCountry_ISO_3166_1(), "KOR");
    EXPECT_EQ(Native_Brige::GetVersionName(), "7.0");
    EXPECT_EQ(Native_Brige::GetProductName(), "Fake");
}

TEST_F(BridgeFallbackTest, StoreAndMailLinksGoToTheDesktopOpener) {
    Native_Brige::CallMoreGame();
    {
        // The variable replaces the built-in link only while this block lasts.
        ScopedEnv link("PELORIN_MORE_GAMES_URL", "https://example.org/other");
        Native_Brige::CallMoreGame();
    }
    // An empty body still leaves "&body=" at the end of the link.
    Native_Brige::SendMail("help@example.org", "Hi", "");
    const std::vector<std::string> expected{Native_Brige::MoreGamesLink(),
                                            "https://example.org/other",
                                            "mailto:help@example.org?subject=Hi&body="};
    EXPECT_EQ(device.opened, expected);
}

TEST_F(BridgeFallbackTest, EachCrossPromotionEntryOpensItsOwnStorePage) {
    const std::vector<NativeADBanner::Entry>& entries = NativeADBanner::List();
    // Stops here on a different count, since the loop below indexes four entries.
    ASSERT_EQ(entries.size(), 4u);
    std::vector<std::string> expected;
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(entries[static_cast<std::size_t>(i)].sprite.empty());
        NativeADBanner::Show(i);
        expected.push_back(entries[static_cast<std::size_t>(i)].link);
    }
    EXPECT_EQ(device.opened, expected);

    shell_test::LoggedLines log;
    // 4 is the first index past the end and -1 lies below the start; neither may open a link.
    NativeADBanner::Show(4);
    NativeADBanner::Show(-1);
    EXPECT_EQ(device.opened, expected);
    EXPECT_TRUE(log.Contains("NativeADBanner: no entry 4"));
}

TEST_F(BridgeFallbackTest, QuittingUnsubscribesThePushHandlersFirst) {
    FirebaseManager::Instance().initCloudMessaging();
    // Without a subscription to begin with, the last check would hold for no reason.
    ASSERT_TRUE(PushMessaging::Instance().IsSubscribed());
    Native_Brige::Application_Quit();
    EXPECT_TRUE(device.quit);
    EXPECT_FALSE(device.pushSubscribedAtQuit);
}

}  // namespace

/*
 * Tests the lookup and reading of text resources by a name relative to a root folder. The root is
 * process-wide: the fixture points it at a temporary folder and resets it with an empty path,
 * after which it is worked out again from the environment. Tests write real files below or beside
 * that root and compare the text, the path and the number of logged errors.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    // An output stream does not create folders, and a name such as "Data/Stage/12" needs two of
    // them below the root.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test_support::MakeTempFolder();
        root = folder / "resources";
        std::filesystem::create_directories(root);
        Resources::SetRoot(root);
    }
    void TearDown() override { Resources::SetRoot({}); }

    std::filesystem::path folder;
    std::filesystem::path root;
};

TEST_F(ResourcesTest, ReadsTextAndDropsOnlyALeadingByteOrderMark) {
    struct Case {
        const char* name;
        std::string_view bytes;
        std::string_view text;
    };
    // EF BB BF is the UTF-8 byte order mark. With two marks only the first goes, and one inside
    // the text stays. The split literals keep the "b" from being read as a further digit of the
    // hex escape.
    const Case cases[] = {
        {"Data/Stage/12", "\xEF\xBB\xBF{\"stage\":12}", "{\"stage\":12}"},
        {"plain", "line 1\r\nline 2\n", "line 1\r\nline 2\n"},
        {"onlymark", "\xEF\xBB\xBF", ""},
        {"inner",
         "a\xEF\xBB\xBF"
         "b",
         "a\xEF\xBB\xBF"
         "b"},
        {"twomarks", "\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},
        {"utf8", "\xEF\xBB\xBF\xED\x95\x9C\xEA\xB8\x80", "\xED\x95\x9C\xEA\xB8\x80"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        WriteFile(root / (std::string(c.name) + ".txt"), c.bytes);
        EXPECT_EQ(Resources::LoadText(c.name), std::string(c.text)) << c.name;
        EXPECT_TRUE(Resources::Exists(c.name)) << c.name;
    }
}

TEST_F(ResourcesTest, MissingResourceLogsOneError) {
    test_support::LogCapture log;
    EXPECT_EQ(Resources::LoadText("Data/Stage/999"), std::nullopt);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Data/Stage/999"), std::string::npos);

    EXPECT_FALSE(Resources::Exists("Data/Stage/999"));
    // A folder whose name matches "folder" plus ".txt" must not count as a resource.
    std::filesystem::create_directories(root / "folder.txt");
    EXPECT_FALSE(Resources::Exists("folder"));
    // Still the one error from LoadText: Exists reports absence without logging.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(ResourcesTest, NamesLeavingTheRootAreRefused) {
    // The file really exists next to the root, so a nullopt below comes from refusing the name and
    // not from a missing file.
    WriteFile(folder / "secret.txt", "do not read");
    // The absolute names matter because joining an absolute std::filesystem path replaces the root
    // altogether.
    const std::string refused[] = {"../secret", "Data/../../secret", "..",
                                   "",          "/etc/hostname",     (folder / "secret").string()};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        test_support::LogCapture log;
        EXPECT_EQ(Resources::LoadText(name), std::nullopt);
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(Resources::PathOf(name).empty());
        EXPECT_FALSE(Resources::Exists(name));
    }
}

TEST_F(ResourcesTest, PathOfJoinsRootNameAndExtension) {
    EXPECT_EQ(Resources::PathOf("Data/Stage/12"), root / "Data/Stage/12.txt");
    EXPECT_EQ(Resources::PathOf("FoodTruck", ".xml"), root / "FoodTruck.xml");
    EXPECT_EQ(Resources::PathOf("Sound/pop", ""), root / "Sound/pop");
}

TEST_F(ResourcesTest, DefaultRootFollowsTheEnvironment) {
    const char* value = std::getenv("PELORIN_RESOURCE_DIR");
    // Copied at once, because the pointer from getenv may stop being valid when the environment
    // changes.
    const std::string saved = value != nullptr ? value : "";

    setenv("PELORIN_RESOURCE_DIR", root.c_str(), 1);
    // The empty path drops the root set by the fixture, so the changed variable is consulted.
    Resources::SetRoot({});
    EXPECT_EQ(Resources::Root(), root);

    unsetenv("PELORIN_RESOURCE_DIR");
    Resources::SetRoot({});
    EXPECT_EQ(Resources::Root().filename(), "resources");

    if (!saved.empty()) setenv("PELORIN_RESOURCE_DIR", saved.c_str(), 1);
}

}  // namespace
}  // namespace engine

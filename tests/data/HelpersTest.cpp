/*
 * Checks four small helpers on their own: message texts and levels in the log, a stopwatch that
 * reports through that log, file access by path strings, and deep copies of shared objects. The
 * log checks install a capture before the first call and compare what it collected, and the file
 * checks work in a temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "StoreTestSupport.h"
#include "data/Cloner.h"
#include "data/Debug.h"
#include "data/JFileMgr.h"
#include "data/StopWatch.h"
#include "data/stage/Stage.h"

namespace {

using engine::LogLevel;

// Values are turned into text before logging: a bool becomes "True" with a capital, and an
// exception logs its what() text.
TEST(DebugTest, LevelsAndMessageTexts) {
    store_test::LoggedLines log;
    Debug::Log("text");
    Debug::Log(42);
    Debug::LogWarning(true);
    Debug::LogError(2.5f);
    Debug::LogException(std::runtime_error("broken"));
    ASSERT_EQ(log.All().size(), 5u);
    EXPECT_EQ(log.At(LogLevel::Info), (std::vector<std::string>{"text", "42"}));
    EXPECT_EQ(log.At(LogLevel::Warning), std::vector<std::string>{"True"});
    EXPECT_EQ(log.At(LogLevel::Error), std::vector<std::string>{"2.5"});
    EXPECT_EQ(log.At(LogLevel::Exception), std::vector<std::string>{"broken"});
}

TEST(StopWatchTest, StopLogsOnlyAfterStart) {
    store_test::LoggedLines log;
    // The running state belongs to the class, not to an object. A stop without a start logs
    // nothing, and the first stop ends the run, so the third one below is silent too.
    StopWatch::Stop("never started");
    EXPECT_TRUE(log.All().empty());
    StopWatch::Start();
    StopWatch::Stop("2.table1");
    StopWatch::Stop("stopped already");
    auto lines = log.At(LogLevel::Info);
    ASSERT_EQ(lines.size(), 1u);
    const std::string prefix = "2.table1 : ";
    const std::string suffix = "msec";
    ASSERT_TRUE(lines[0].starts_with(prefix) && lines[0].ends_with(suffix)) << lines[0];
    std::string number =
        lines[0].substr(prefix.size(), lines[0].size() - prefix.size() - suffix.size());
    EXPECT_FALSE(number.empty());
    // The parameter is unsigned char because isdigit is undefined for negative values other than
    // EOF.
    EXPECT_TRUE(std::all_of(number.begin(), number.end(), [](unsigned char c) {
        return std::isdigit(c);
    })) << lines[0];
}

TEST(JFileMgrTest, TextFilesCarryAByteOrderMarkThatReadingDrops) {
    auto folder = test_support::MakeTempFolder();
    // The backslash is deliberate: the helper must treat it as a separator on every platform, and
    // the size check below looks for the file inside "sub".
    std::string path = (folder / "sub").string() + "\\a.txt";
    JFileMgr::Directory_Create((folder / "sub").string());
    EXPECT_TRUE(JFileMgr::Directory_Exist((folder / "sub").string()));
    JFileMgr::File_Create_String(path, "한글 text\r\n");
    EXPECT_TRUE(JFileMgr::File_Exist(path));
    // The UTF-8 byte order mark adds three bytes on disk. Reading removes them and leaves the
    // "\r\n" as it is.
    EXPECT_EQ(std::filesystem::file_size(folder / "sub" / "a.txt"),
              3 + std::string("한글 text\r\n").size());
    EXPECT_EQ(JFileMgr::File_Read_String(path), "한글 text\r\n");

    std::string moved = (folder / "b.txt").string();
    JFileMgr::File_Move(path, moved);
    EXPECT_FALSE(JFileMgr::File_Exist(path));
    const std::uint8_t bytes[] = {1, 2, 3};
    // Raw bytes are written over the moved file without a mark, so reading gives back exactly
    // these three.
    JFileMgr::File_Create(moved, bytes);
    EXPECT_EQ(JFileMgr::File_Read_String(moved), "\x01\x02\x03");
    JFileMgr::File_Delete(moved);
    EXPECT_FALSE(JFileMgr::File_Exist(moved));
    EXPECT_THROW(JFileMgr::File_Read_String(moved), std::filesystem::filesystem_error);
}

TEST(ClonerTest, SharedObjectsAreCopiedNotShared) {
    auto stage = std::make_shared<Stage>();
    stage->limit_Move = 7;
    std::vector<std::shared_ptr<Stage>> list = {stage, nullptr};
    auto copy = Cloner::DeepCopy(list);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_NE(copy[0], stage);
    EXPECT_EQ(*copy[0], *stage);
    // A null element stays null in the copy, while a null pointer passed as the whole argument
    // throws, as the last check shows.
    EXPECT_EQ(copy[1], nullptr);
    stage->limit_Move = 8;
    EXPECT_EQ(copy[0]->limit_Move, 7);
    EXPECT_THROW(Cloner::DeepCopy(std::shared_ptr<Stage>()), std::invalid_argument);
}

}  // namespace

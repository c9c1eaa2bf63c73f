/*
 * Exercises a key-value store kept in a SQLite file: typed values, saving, deletion, loss on a
 * crash, recovery from a damaged file and the memory-only mode. PlayerPrefs is used through static
 * calls, so the open store is state shared by the whole process, and the fixture closes it after a
 * test. A typical test opens the store, changes values, saves or closes, then opens the file
 * again, so that the checks cover what was written and not only what is in memory. The helpers
 * reach the same file from outside, as raw bytes or through a separate SQLite connection, to
 * prepare damage, locks and foreign tables.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <fstream>
#include <iterator>
#include <limits>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

// Binary mode keeps newline translation away from the byte-for-byte comparisons. A file that
// cannot be opened gives an empty string, the same as an empty file.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller goes on to open it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file through a connection of its own.
// The first page of the key index, where a damaged index hides from a plain read of the rows.
int IndexRootPage(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1,
                       &statement, nullptr);
    // SQLite numbers its pages from 1 and keeps the schema table on page 1, so an index root is
    // above 1 and 0 is free to mean that no index was found.
    const int page = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
    // The statement has to go first: sqlite3_close refuses to close a connection that still has an
    // unfinalized statement.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return page;
}

void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // SQLite creates an absent file, so a test can lay down its own table before PlayerPrefs sees
    // the path. A failed ASSERT leaves this helper only; the calling test runs on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test_support::MakeTempFolder();
        file = folder / "prefs.sqlite";
    }
    // Undoes the process-wide settings a test may leave behind: the open store, and the data
    // folder that the first-use test sets.
    void TearDown() override {
        PlayerPrefs::Close();
        DataFolder::Set({});
    }

    // Forces the next reads to come from the file. Close writes pending changes itself, so a test
    // that must show what Save alone wrote cannot rely on this.
    void Reopen() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(file));
    }

    std::filesystem::path folder;
    std::filesystem::path file;
};

// Only the field that matches the type holds the expected value; the other two keep their
// defaults. The string is a view with a length, so it can hold a null byte, and it points at
// literals that outlive the tests.
struct TypedCase {
    const char* key;
    enum { Int, Float, String } type;
    int i = 0;
    float f = 0;
    std::string_view s = {};
};

// Picks values that a careless conversion would change: the int limits, the smallest denormal,
// negative zero, digits stored as text, and quotes that would break SQL built by pasting. The sv
// suffix keeps "a\0b" three bytes long; as a plain literal it would end after the "a". The empty
// string is a valid key too.
const TypedCase kTyped[] = {
    {"zero", TypedCase::Int, 0},
    {"min", TypedCase::Int, INT_MIN},
    {"max", TypedCase::Int, INT_MAX},
    {"negative", TypedCase::Int, -12345},
    {"pi", TypedCase::Float, 0, 3.14159274f},
    {"tiny", TypedCase::Float, 0, std::numeric_limits<float>::denorm_min()},
    {"negzero", TypedCase::Float, 0, -0.0f},
    {"infinity", TypedCase::Float, 0, std::numeric_limits<float>::infinity()},
    {"text", TypedCase::String, 0, 0, "hello"},
    {"emptytext", TypedCase::String, 0, 0, ""},
    {"digits", TypedCase::String, 0, 0, "42"},
    {"quotes", TypedCase::String, 0, 0, "it's \"x\"; DROP TABLE prefs; --"},
    {"nul", TypedCase::String, 0, 0, "a\0b"sv},
    {"hangul", TypedCase::String, 0, 0, "\xED\x95\x9C\xEA\xB8\x80"},
    {"CurrenLanguage", TypedCase::String, 0, 0, "ko"},
    {"", TypedCase::String, 0, 0, "empty key"},
};

void SetTyped(const TypedCase& c) {
    switch (c.type) {
        case TypedCase::Int:
            PlayerPrefs::SetInt(c.key, c.i);
            break;
        case TypedCase::Float:
            PlayerPrefs::SetFloat(c.key, c.f);
            break;
        case TypedCase::String:
            PlayerPrefs::SetString(c.key, c.s);
            break;
    }
}

// Each value reads back with its own getter, bit for bit, and as the default with the others.
void ExpectTyped(const TypedCase& c) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(PlayerPrefs::HasKey(c.key));
    switch (c.type) {
        case TypedCase::Int:
            // The defaults 7, 7.5 and "def" occur nowhere in the table, so a returned default
            // cannot be mistaken for a stored value.
            EXPECT_EQ(PlayerPrefs::GetInt(c.key, 7), c.i);
            EXPECT_EQ(PlayerPrefs::GetFloat(c.key, 7.5f), 7.5f);
            EXPECT_EQ(PlayerPrefs::GetString(c.key, "def"), "def");
            break;
        case TypedCase::Float: {
            const float f = PlayerPrefs::GetFloat(c.key, 7.5f);
            EXPECT_EQ(f, c.f);
            // Negative zero compares equal to zero, so the check above would pass even if the sign
            // were lost.
            EXPECT_EQ(std::signbit(f), std::signbit(c.f));
            EXPECT_EQ(PlayerPrefs::GetInt(c.key, 7), 7);
            EXPECT_EQ(PlayerPrefs::GetString(c.key, "def"), "def");
            break;
        }
        case TypedCase::String:
            EXPECT_EQ(PlayerPrefs::GetString(c.key, "def"), c.s);
            EXPECT_EQ(PlayerPrefs::GetInt(c.key, 7), 7);
            EXPECT_EQ(PlayerPrefs::GetFloat(c.key, 7.5f), 7.5f);
            break;
    }
}

TEST_F(PlayerPrefsTest, ValuesKeepTheirTypeInMemoryAndAcrossReopen) {
    ASSERT_TRUE(PlayerPrefs::Open(file));
    for (const TypedCase& c : kTyped) SetTyped(c);
    // NaN is kept out of the table because it is unequal even to itself, so ExpectTyped would fail
    // on it.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    for (const TypedCase& c : kTyped) ExpectTyped(c);

    PlayerPrefs::Save();
    Reopen();
    for (const TypedCase& c : kTyped) ExpectTyped(c);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 1.0f)));
    EXPECT_FALSE(PlayerPrefs::HasKey("never"));
    EXPECT_EQ(PlayerPrefs::GetInt("never", -4), -4);
    EXPECT_EQ(PlayerPrefs::GetString("never"), "");
}

TEST_F(PlayerPrefsTest, OverwritesAndDeletesReachTheFile) {
    ASSERT_TRUE(PlayerPrefs::Open(file));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::Save();

    // Changes the type of an existing key from int to string, so the old row must be replaced
    // along with its type.
    PlayerPrefs::SetString("a", "one");
    PlayerPrefs::DeleteKey("b");
    PlayerPrefs::DeleteKey("absent");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::Save();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("a"), "one");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);

    // A key deleted after DeleteAll and set again survives; the rest is gone.
    PlayerPrefs::DeleteAll();
    // The file holds a = "one" and c = 3 at this point. The clearing must reach it before the two
    // later sets: in the other order d and c would vanish too, and without it a would return after
    // the reopen.
    PlayerPrefs::SetInt("d", 4);
    PlayerPrefs::SetInt("c", 5);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::Save();
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("d"), 4);
}

TEST_F(PlayerPrefsTest, CloseSavesPendingChanges) {
    ASSERT_TRUE(PlayerPrefs::Open(file));
    PlayerPrefs::SetInt("kept", 9);
    // No Save was called, so the value can reach the file only through the Close inside Reopen.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 9);
}

TEST_F(PlayerPrefsTest, CrashLosesOnlyWhatWasNotSaved) {
    ASSERT_TRUE(PlayerPrefs::Open(file));
    PlayerPrefs::SetInt("doomed", 1);
    PlayerPrefs::SetString("name", "before");
    // Writes both values and leaves no open connection for the child process to inherit; SQLite
    // does not allow a connection to be carried across a fork.
    PlayerPrefs::Close();

    // The child is killed outright: no destructors, no Close.
    EXPECT_EXIT(
        {
            PlayerPrefs::Open(file);
            PlayerPrefs::SetInt("saved", 1);
            PlayerPrefs::SetString("name", "saved");
            PlayerPrefs::Save();
            PlayerPrefs::SetInt("saved", 2);
            PlayerPrefs::SetInt("unsaved", 3);
            PlayerPrefs::DeleteKey("doomed");
            PlayerPrefs::DeleteAll();
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");

    // The file must show the child's state at its Save: saved = 1, name = "saved" and doomed still
    // there. The later sets, the single delete and the clearing lived only in the killed process.
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "saved");
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    EXPECT_EQ(PlayerPrefs::GetInt("doomed"), 1);
}

TEST_F(PlayerPrefsTest, FailedSaveKeepsChangesForTheNextSave) {
    ASSERT_TRUE(PlayerPrefs::Open(file));
    PlayerPrefs::SetInt("first", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("second", 2);
    PlayerPrefs::DeleteKey("first");

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // An exclusive transaction on a second connection locks the file, which makes the Save below
    // fail.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        test_support::LogCapture log;
        PlayerPrefs::Save();
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // With the lock gone, this must write both pending changes, the new key and the deletion,
    // although neither was made again.
    PlayerPrefs::Save();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("second"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("first"));
}

TEST_F(PlayerPrefsTest, CorruptFileIsMovedAsideAndAFreshStoreStarts) {
    // A store of ours, then damaged in the ways a file goes bad.
    const std::filesystem::path good = folder / "good.sqlite";
    ASSERT_TRUE(PlayerPrefs::Open(good));
    // The values alone come to 300 * 40 = 12,000 bytes, enough to spread the store over several
    // pages at common page sizes, so there are pages behind the first one to damage.
    for (int i = 0; i < 300; ++i) {
        PlayerPrefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    PlayerPrefs::Close();
    const std::string valid = ReadBytes(good);
    ASSERT_GT(valid.size(), 2048u);

    // The page size is the big-endian 16-bit number at offset 16 of the header.
    const std::size_t pageSize = static_cast<std::size_t>(static_cast<unsigned char>(valid[16]))
                                     << 8 |
                                 static_cast<unsigned char>(valid[17]);
    // 512 is the smallest page size SQLite supports.
    ASSERT_GE(pageSize, 512u);
    std::string damagedPages = valid;
    // Starts after the first page, so the header and the schema stay readable and the damage shows
    // only once later pages are read.
    for (std::size_t i = pageSize; i < damagedPages.size(); ++i) damagedPages[i] = '\xA5';
    const int indexPage = IndexRootPage(good);
    ASSERT_GT(indexPage, 1);
    std::string damagedIndex = valid;
    for (std::size_t i = 0; i < pageSize; ++i) {
        // Page n starts at (n - 1) * pageSize: with 4096-byte pages, page 3 starts at offset 8192.
        // The table's own pages stay intact.
        damagedIndex[(static_cast<std::size_t>(indexPage) - 1) * pageSize + i] = '\xA5';
    }
    std::string garbage;
    // A repeatable pattern that starts 0, 138, 25 and so does not begin with the SQLite signature.
    for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 7919) % 251);

    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"garbage bytes", garbage},
        {"short text", "not a database"},
        {"damaged pages", damagedPages},
        {"damaged index", damagedIndex},
        {"header only", valid.substr(0, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty folder per case makes the moved file get number 1 each time.
        std::filesystem::remove_all(folder / "case");
        std::filesystem::create_directories(folder / "case");
        const std::filesystem::path broken = folder / "case" / "prefs.sqlite";
        WriteBytes(broken, c.bytes);

        test_support::LogCapture log;
        EXPECT_TRUE(PlayerPrefs::Open(broken));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("corrupt"), std::string::npos) << log.Errors()[0];
        EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
        // The damaged file must survive unchanged under its new name, so that its content can
        // still be examined.
        EXPECT_EQ(ReadBytes(folder / "case" / "prefs.sqlite.corrupt-1"), c.bytes);

        // Shows that the replacement is a real file store and not a fallback to memory: the value
        // outlives a close.
        PlayerPrefs::SetInt("fresh", 1);
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(broken));
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, AStoreOfAnotherLayoutCountsAsCorruptAndNumbersDoNotCollide) {
    // This is a sound SQLite file whose prefs table has other columns, so only a look at the
    // layout can reject it.
    RunSql(file, "CREATE TABLE prefs (a INTEGER, b INTEGER); INSERT INTO prefs VALUES (1, 2);");
    // Takes number 1 in advance; the store has to move on to 2 and leave this file untouched.
    WriteBytes(folder / "prefs.sqlite.corrupt-1", "older");

    test_support::LogCapture log;
    EXPECT_TRUE(PlayerPrefs::Open(file));
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(ReadBytes(folder / "prefs.sqlite.corrupt-1"), "older");
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.sqlite.corrupt-2"));
    PlayerPrefs::SetInt("x", 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
}

TEST_F(PlayerPrefsTest, RowsOfUnknownTypeAreSkippedNotFatal) {
    // The value column has no declared type, so SQLite stores the blob and the large number as
    // given. 9999999999 is above INT_MAX, 2147483647, and has to be skipped, not cut down to fit.
    RunSql(file,
           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value);"
           "INSERT INTO prefs VALUES ('blob', x'0102'), ('big', 9999999999), ('ok', 5);");
    test_support::LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("ok"), 5);
    EXPECT_FALSE(PlayerPrefs::HasKey("blob"));
    EXPECT_FALSE(PlayerPrefs::HasKey("big"));
}

TEST_F(PlayerPrefsTest, UnusableFileFallsBackToMemory) {
    const std::filesystem::path directory = folder / "adirectory";
    std::filesystem::create_directories(directory);
    test_support::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(directory));
    EXPECT_FALSE(log.Errors().empty());
    // Open reported failure, yet the store still takes values and Save leaves them readable.
    PlayerPrefs::SetInt("k", 3);
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
    EXPECT_TRUE(std::filesystem::is_directory(directory));
}

TEST_F(PlayerPrefsTest, FirstUseOpensTheStoreInTheDataFolder) {
    // There must be no open store here, or SetInt would go to that one instead of opening the
    // default file. The test does not create the data folder itself, so these calls have to.
    PlayerPrefs::Close();
    DataFolder::Set(folder / "data");
    PlayerPrefs::SetInt("auto", 8);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    ASSERT_TRUE(std::filesystem::exists(folder / "data" / "prefs.sqlite"));
    ASSERT_TRUE(PlayerPrefs::Open(folder / "data" / "prefs.sqlite"));
    EXPECT_EQ(PlayerPrefs::GetInt("auto"), 8);
}

TEST_F(PlayerPrefsTest, InMemoryStoreStartsEmptyAndWritesNoFile) {
    ASSERT_TRUE(PlayerPrefs::Open(file));
    PlayerPrefs::SetInt("onfile", 1);
    // Switching to memory must first write the pending "onfile" value, which had no Save; the end
    // of the test finds it in the file.
    PlayerPrefs::OpenInMemory();
    EXPECT_FALSE(PlayerPrefs::HasKey("onfile"));
    PlayerPrefs::SetInt("inmemory", 2);
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("inmemory"), 2);
    // A second call starts empty again: the Save above gave the in-memory value no lasting place.
    PlayerPrefs::OpenInMemory();
    EXPECT_FALSE(PlayerPrefs::HasKey("inmemory"));
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("onfile"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("inmemory"));
}

}  // namespace
}  // namespace engine

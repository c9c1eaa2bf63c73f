/*
 * Saves stages with protection, loads them back and checks when the scrambled cell order is
 * undone. A matching identity, made of stage number, application version and application
 * identifier, gives the original cells; a mismatch leaves the stored order and logs a warning. The
 * colour order is also replaced on its own with unusable texts. The closing tests call the
 * permutation and identity classes directly, without stage files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "../DataManagerTestSupport.h"
#include "../StageFixtures.h"
#include "data/DataManager.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/protection/ObfuscationBoardData.h"
#include "data/protection/SecurityStageData.h"
#include "data/protection/StageProtection.h"

namespace {

using engine::LogLevel;
using ZunikLoader::ObfuscationBoardData;
using ZunikLoader::SecurityStageData;

// Every cell different, so that any change of order shows.
Stage DistinctCells() {
    Stage stage = stage_test::PlainStage();
    for (std::size_t i = 0; i < Stage::CellCount; ++i) {
        stage.panels[i].listinfo[0].value = static_cast<int>(i);
        stage.items[i] = i % 2 == 0 ? ItemType::Normal : ItemType::Donut;
        // Colours cycle through 1 to 7, so cell 0 and cell 7 share colour 1, and items merely
        // alternate. The panel value, which is the cell index, is what makes every cell distinct.
        stage.colors[i] = static_cast<ColorType>(1 + i % 7);
    }
    return stage;
}

std::string PermutationText(const std::vector<int>& perm) {
    std::string text;
    for (int index : perm) text += std::to_string(index) + " ";
    return text;
}

// Fixture for tests that change the application identity. The identity is static state shared with
// other tests, so it has to be put back after each one.
class StageProtectionTest : public stage_test::StageFileTest {
protected:
    void TearDown() override {
        SecurityStageData::SetApplication(version_, identifier_);
        StageFileTest::TearDown();
    }

    // The editor's protected save of `stage` as stage `number`, published as the game's
    // resource of stage `as`.
    Stage SaveProtected(const Stage& stage, int number, int as) {
        // The save goes under `number`, but the game's resource is published under `as`. Passing
        // two different numbers produces a stage whose stored identity does not fit the place it
        // is loaded from.
        EXPECT_TRUE(DataManager::SaveStage(number, stage, 0, true));
        auto file = Project("Assets/Data/StageSecurity/" + std::to_string(number) + ".txt");
        Publish(file, as);
        // Reads the file directly instead of through LoadStage, so the caller gets the cells in
        // their stored order and can compare them with what LoadStage makes of them.
        return *DataManager::LoadFromFile<Stage>(file.string(), false);
    }

    // Both members are initialised when the fixture is constructed, before the test body runs, so
    // they hold the identity from before any change the test makes.
    std::string version_ = SecurityStageData::ApplicationVersion();
    std::string identifier_ = SecurityStageData::ApplicationIdentifier();
};

TEST_F(StageProtectionTest, ProtectThenLoadGivesTheCellsBack) {
    Stage original = DistinctCells();
    Stage stored = SaveProtected(original, 12, 12);
    // The same inclusive range, 4 to 15, that the last test requires of CreateSRKey.
    EXPECT_GE(stored._SRKey, 4);
    EXPECT_LE(stored._SRKey, 15);
    EXPECT_FALSE(stored._SecurityKey.empty());
    EXPECT_NE(stored.panels, original.panels) << "the stored order is scrambled";

    store_test::LoggedLines log;
    auto loaded = DataManager::LoadStage(12, 0);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->items, original.items);
    EXPECT_EQ(loaded->colors, original.colors);
    EXPECT_EQ(loaded->panels, original.panels);
    EXPECT_TRUE(log.At(LogLevel::Warning).empty());
}

// Each case changes one part of the identity between saving and loading, so a failure points to
// the part that was not checked. A mismatch does not make the load fail: the stage still arrives,
// with its cells as stored.
TEST_F(StageProtectionTest, FailedChecksKeepTheStoredOrderAndAreLogged) {
    Stage original = DistinctCells();
    struct Case {
        const char* what;
        int savedAs;
        int loadedAs;
        std::string version;
        std::string identifier;
    };
    const std::vector<Case> cases = {
        {"another stage number", 12, 13, version_, identifier_},
        {"another application version", 12, 12, version_ + ".1", identifier_},
        {"another application identifier", 12, 12, version_, identifier_ + ".other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case leaves its changed identity in place. Without this reset the next
        // stage would be saved under it, and its load would differ in more than the one part under
        // test.
        SecurityStageData::SetApplication(version_, identifier_);
        Stage stored = SaveProtected(original, c.savedAs, c.loadedAs);
        SecurityStageData::SetApplication(c.version, c.identifier);
        store_test::LoggedLines log;
        auto loaded = DataManager::LoadStage(c.loadedAs, 0);
        ASSERT_TRUE(loaded.has_value());
        // Compared with the stored stage, not the original: after a failed check the order must
        // not be undone even in part.
        EXPECT_EQ(loaded->panels, stored.panels);
        EXPECT_EQ(loaded->items, stored.items);
        EXPECT_TRUE(
            AnyLine(log, LogLevel::Warning,
                    "stage " + std::to_string(c.loadedAs) + ": the protection check failed"));
    }
}

// A stage written as plain text without protection is a normal input, so it must load unchanged
// and without a warning about a failed check.
TEST_F(StageProtectionTest, UnprotectedStageLoadsAsReadWithoutWarning) {
    Stage stage = DistinctCells();
    WriteResource("Data/Stage/4", DataManager::ToText(stage));
    store_test::LoggedLines log;
    EXPECT_EQ(DataManager::LoadStage(4, 0), stage);
    EXPECT_TRUE(log.At(LogLevel::Warning).empty());
}

TEST_F(StageProtectionTest, OnlyTruePermutationsAreApplied) {
    Stage original = DistinctCells();
    Stage stored = SaveProtected(original, 20, 20);

    std::vector<int> identity(81);
    std::iota(identity.begin(), identity.end(), 0);
    std::vector<int> repeated = identity;
    // Cell 0 now occurs twice and cell 80 is missing. The length is still 81 and each index is in
    // range, so only a check for duplicates can reject it.
    repeated[80] = 0;
    std::vector<int> outside = identity;
    // Valid indices run from 0 to 80, so 81 is the first one past the board.
    outside[3] = 81;
    std::vector<int> shorter(identity.begin(), identity.end() - 1);
    const std::vector<std::pair<const char*, std::string>> broken = {
        {"a repeated cell", SecurityPlayerPrefs::Encrypt(PermutationText(repeated), false)},
        {"a cell outside the board", SecurityPlayerPrefs::Encrypt(PermutationText(outside), false)},
        {"80 cells", SecurityPlayerPrefs::Encrypt(PermutationText(shorter), false)},
        {"no permutation", SecurityPlayerPrefs::Encrypt("", false)},
        {"not a cipher text", "bm90IGEgY2lwaGVy"},
    };
    for (const auto& [what, key] : broken) {
        SCOPED_TRACE(what);
        // Starts from a fresh copy for each case and replaces the colour order alone. The stage is
        // written back under its own number, 20, so the identity still fits and the items and
        // panels must return to their original order while the colours stay as stored.
        Stage tampered = stored;
        tampered._ORCKey = key;
        WriteResource("Data/Stage/20", DataManager::ToText(tampered));
        store_test::LoggedLines log;
        auto loaded = DataManager::LoadStage(20, 0);
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(loaded->colors, stored.colors) << "colours stay as read";
        EXPECT_EQ(loaded->items, original.items);
        EXPECT_EQ(loaded->panels, original.panels);
        EXPECT_TRUE(AnyLine(log, LogLevel::Warning, "stage 20: the stored order of colors"));
    }
}

// Text that is not a number and doubled blanks are skipped without leaving a placeholder, so "3 x
// 2  1" gives three numbers. The result can thus be shorter than the text suggests, and the length
// has to be checked separately.
TEST(ObfuscationBoardDataTest, RevertReadsTheTextForm) {
    EXPECT_EQ(ObfuscationBoardData::Revert("3 0 2 1 "), (std::vector<int>{3, 0, 2, 1}));
    EXPECT_EQ(ObfuscationBoardData::Revert("3 x 2  1"), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(ObfuscationBoardData::Revert(""), std::vector<int>{});

    std::vector<int> perm = ObfuscationBoardData::Obfuscate(81, 3);
    EXPECT_EQ(ObfuscationBoardData::Revert(ObfuscationBoardData::_str_array), perm);
    std::vector<int> sorted = perm;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 81; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(ObfuscationBoardData::_str_array.back(), ' ');
}

TEST(SecurityStageDataTest, IdentityTextAndCheck) {
    // rfind with position 0 can match only at the start, so this is a prefix test. The arguments
    // appear in swapped order in the text: "12" and "7" give "7,12,".
    EXPECT_EQ(SecurityStageData::CreateSEKey("12", "7").rfind("7,12,", 0), 0u);
    SecurityStageData data("12", "7");
    std::string cipher = data.Encrypt();
    EXPECT_EQ(SecurityStageData::Decrypt(cipher), SecurityStageData::CreateSEKey("12", "7"));
    EXPECT_TRUE(SecurityStageData::CheckKey("12", "7", cipher));
    // A single differing argument is enough to fail. The lines after it require malformed cipher
    // texts to give false as well, rather than an exception.
    EXPECT_FALSE(SecurityStageData::CheckKey("12", "8", cipher));
    EXPECT_FALSE(SecurityStageData::CheckKey("12", "7", ""));
    EXPECT_FALSE(SecurityStageData::CheckKey("12", "7", "%%% not base64"));
    EXPECT_FALSE(SecurityStageData::CheckKey("12", "7", "AAAAAAAAAAAAAAAAAAAAAA=="));
    // The key is drawn anew on each call, so one draw would say little about the range; 200 draws
    // make a value outside it likely to show.
    for (int i = 0; i < 200; ++i) {
        int key = SecurityStageData::CreateSRKey();
        ASSERT_GE(key, 4);
        ASSERT_LE(key, 15);
    }
}

}  // namespace

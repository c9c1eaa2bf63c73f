/*
 * Plays the stage-clear celebration by game time, checks its moments in turn, and then checks
 * which popup follows. The tests push the popup directly instead of ending a match, so they can
 * set the special-mission flags first; these decide between the result popup and the mission
 * popups. Times are measured from just after the celebration was found showing.
 */
#include <gtest/gtest.h>

#include <string>

#include "StageEndFixture.h"
#include "engine/core/Time.h"
#include "popups/StageClearCharacter.h"
#include "popups/StageClearPop.h"
#include "stage_ui/TextRows.h"

namespace {

class StageClearPopTest : public StageEndFixture {
protected:
    static StageClearPop& Celebration() {
        return *Popup(PopupIndex::StageClear).GetComponent<StageClearPop>();
    }
    static bool Shown(const std::string& child) {
        const engine::GameObject* object = Popup(PopupIndex::StageClear).FindChild(child);
        EXPECT_NE(object, nullptr) << child;
        return object != nullptr && object->activeInHierarchy();
    }
    // Frames until `seconds` of game time after the celebration showed.
    void RunUntil(float seconds) {
        while (engine::Time::time() - shownAt_ < seconds) Frames(1);
    }
    void OpenCelebration() {
        engine::Port<PopupPort>::Get()->Popup_Push(PopupIndex::StageClear);
        WaitForPopup(PopupIndex::StageClear);
        Frames(1);
        // Taken a little after the popup really began, so a wait counted from here can end late
        // but not early.
        shownAt_ = engine::Time::time();
    }
    float shownAt_ = 0;
};

TEST_F(StageClearPopTest, FireworksGoOffOneByOneOverTheCharacterThenTheResultOpens) {
    PlayStage(1);
    Root().m_specialmissionchk = false;
    OpenCelebration();
    EXPECT_TRUE(Shown("StageClearCharacter/stageclearcharacter"));
    EXPECT_TRUE(Shown("EffectObject/effectstar0"));
    EXPECT_FALSE(Shown("EffectObject/effectstar1"));
    EXPECT_FALSE(Shown("cleartxt_ani"));
    const StageClearCharacter& character = *Celebration().character;
    EXPECT_FALSE(character.CHARACTER_DOWN);

    // RunUntil can only move forward, so the checks have to follow the order of the timeline. The
    // extra 0.05 s carries a check past the frame on which the change is due.
    RunUntil(StageClearCharacter::DownAt + 0.05f);
    EXPECT_TRUE(character.CHARACTER_DOWN);
    // Firework i goes off at i * EffectInterval, the first at 0, so the last one needs Effects - 1
    // intervals.
    RunUntil(StageClearPop::EffectInterval * (StageClearPop::Effects - 1) + 0.05f);
    for (int i = 0; i < StageClearPop::Effects; ++i) {
        EXPECT_TRUE(Shown("EffectObject/effectstar" + std::to_string(i))) << i;
    }
    EXPECT_EQ(Celebration().effect_index, StageClearPop::Effects);
    RunUntil(StageClearCharacter::TextAt + 0.05f);
    EXPECT_TRUE(Shown("cleartxt_ani"));
    EXPECT_EQ(Text(PopupIndex::StageClear, "cleartxt_ani"),
              TableDataManager::Instance()->GetLocalizeText(TextRows::StageClear));
    RunUntil(StageClearPop::EffectInterval * StageClearPop::Effects + StageClearPop::EffectTail +
             0.05f);
    EXPECT_FALSE(Shown("EffectObject"));
    EXPECT_TRUE(Hub().isPopupAlive(PopupIndex::StageClear)) << "the character still stands";

    RunUntil(StageClearCharacter::PopAt + 0.05f);
    EXPECT_FALSE(Hub().isPopupAlive(PopupIndex::StageClear));
    EXPECT_FALSE(character.CHARACTER_DOWN);
    EXPECT_EQ(Hub().popup_stack, std::vector<int>{PopupIndex::GameResult});
}

// The level before the clear and the popup it leads to. Levels 0 and 3 rise to 1 and 4 and open
// SpecialMission; 4 rises to 5 and opens MissionReward.
struct MissionCase {
    int levelBefore;
    int opened;
};

TEST_F(StageClearPopTest, ASpecialMissionClearCountsItsLevelAndOpensTheMissionPopups) {
    PlayStage(1);
    const MissionCase cases[] = {{0, PopupIndex::SpecialMission},
                                 {3, PopupIndex::SpecialMission},
                                 {4, PopupIndex::MissionReward}};
    for (const MissionCase& c : cases) {
        SCOPED_TRACE(c.levelBefore);
        // The former case leaves its mission popup open; the hub starts over so that the stack can
        // hold just the new one.
        Hub().Init();
        Progress().NowMissionLevel = c.levelBefore;
        Root().m_specialmissionchk = true;
        Root().m_specialmissionstart = true;
        OpenCelebration();
        RunUntil(StageClearCharacter::PopAt + 0.05f);
        EXPECT_EQ(Hub().popup_stack, std::vector<int>{c.opened});
        EXPECT_EQ(Progress().NowMissionLevel, c.levelBefore + 1);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("nowmissionlevel", -1), c.levelBefore + 1);
        EXPECT_FALSE(Root().m_specialmissionchk);
        EXPECT_FALSE(Root().m_specialmissionstart);
    }
}

TEST_F(StageClearPopTest, TheBackKeyDoesNotCutTheCelebrationShort) {
    PlayStage(1);
    OpenCelebration();
    engine::InputDriver::PressBack();
    Frames(1);
    EXPECT_EQ(Hub().popup_stack, std::vector<int>{PopupIndex::StageClear});
}

}  // namespace

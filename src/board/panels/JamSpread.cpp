/*
 * Plays the effect for the jam's side and the growing sound unless told not to, then calls
 * MissionApply in either case.
 */
#include "board/panels/JamSpread.h"

#include "board/BoardFeedback.h"
#include "board/panels/Panel.h"

void JamSpread(Panel& jam, bool withoutEffect) {
    if (!withoutEffect) {
        const bool enemy = jam.m_PanelType == PanelType::EnemyJam;
        BoardFeedback::Effect(jam.m_Board, enemy ? BoardEffect::EnemyJam : BoardEffect::Jam);
        BoardFeedback::Sound("jam_grows");
    }
    jam.MissionApply();
}

/*
 * Starts the ability that belongs to a burst piece or a combined pair, and stops all ability work
 * when a stage ends. RunAbility chooses by the piece's type; RunCombine chooses by the piece and
 * its partner, and passes rainbows on to RunRainbowCombine. The complete callback follows one rule
 * throughout: it is either handed to the ability, or called here at once or one frame later, but
 * not both. A branch that moves it away must therefore return before the shared call at the end.
 */
#include <utility>

#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "board/Board.h"
#include "board/StageLifetime.h"
#include "board/items/Item.h"
#include "engine/core/GameObject.h"
#include "match/MatchManager.h"

void AbilityManager::Start() {
    // Either pointer may be null when the scene lacks that manager, which is why the abilities
    // test them before use.
    m_MatchMgr = MatchManager::Instance;
    m_EffectMgr = EffectManager::Instance;
}

void AbilityManager::StopStageWork() {
    // Routines stop first, so no shake can move the pieces again after ResetShake has put them
    // back.
    StopAllCoroutines();
    // A shake cut short would leave the pieces off their cells.
    ResetShake();
    // The flying butterflies and the effects played for the abilities live under this object.
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        engine::GameObject::Destroy(gameObject().GetChild(i));
    }
}

engine::Routine AbilityManager::Co_CompleteNextFrame(ItemAction complete) {
    // Stopping the stage during this frame drops the callback, because the routine never resumes.
    co_await engine::NextFrame{};
    if (complete) complete();
}

void AbilityManager::RunAbility(Board& board, Item& item, ItemAction complete) {
    switch (item.m_ItemType) {
        case ItemType::Butterfly:
            // The flight runs on its own: the piece is completed below while its butterfly is
            // still in the air.
            Ability_Butterfly(&board, item.m_Color, ItemType::None);
            break;
        case ItemType::Line_X:
            Ability_LineX(&board, item.m_Color);
            break;
        case ItemType::Line_Y:
            Ability_LineY(&board, item.m_Color);
            break;
        case ItemType::Line_C:
            Ability_Cross(&board, item.m_Color);
            break;
        case ItemType::Bomb:
            // Bomb, rainbow and bonus bomb take over the callback, so the piece ends when they
            // decide.
            Ability_Bomb(&board, &item, 1, std::move(complete));
            return;
        case ItemType::Rainbow:
            Ability_Rainbow(&board, std::move(complete));
            return;
        case ItemType::BonusCross:
            Ability_BonusCross(&board);
            break;
        case ItemType::BonusBomb:
            StartCoroutine(Co_BonusBombBurst(&board, std::move(complete)));
            return;
        default:
            // Kinds without an ability of their own here end as plain pieces.
            break;
    }
    if (complete) complete();
}

void AbilityManager::RunCombine(Board& board, Item& item, ItemType partner, ItemAction complete) {
    // Line_C is not counted as a line here; branches that accept it name it themselves.
    const bool isLine = partner == ItemType::Line_X || partner == ItemType::Line_Y;
    // Most mixed pairs are handled in one order only. A Bomb item with a Line_X partner runs
    // Ability_BombLine, while a Line_X item with a Bomb partner starts nothing and just completes.
    switch (item.m_ItemType) {
        case ItemType::Butterfly:
            if (partner == ItemType::Butterfly) Ability_ButterflyButterfly(&board, item.m_Color);
            break;
        case ItemType::Line_X:
        case ItemType::Line_Y:
            if (partner == ItemType::Butterfly) {
                if (item.m_ItemType == ItemType::Line_X) {
                    Ability_LineXButterfly();
                } else {
                    Ability_LineYButterfly();
                }
            } else if (isLine) {
                // Two lines share one ability whichever way each points; the piece is completed a
                // frame after it starts.
                Ability_LineLine();
                StartCoroutine(Co_CompleteNextFrame(std::move(complete)));
                return;
            }
            break;
        case ItemType::Line_C:
            if (partner == ItemType::Butterfly) {
                Ability_CrossButterfly();
            } else if (isLine || partner == ItemType::Line_C) {
                Ability_CrossLine();
                StartCoroutine(Co_CompleteNextFrame(std::move(complete)));
                return;
            }
            break;
        case ItemType::Bomb:
            if (partner == ItemType::Butterfly) {
                Ability_BombButterfly(&board);
            } else if (isLine) {
                Ability_BombLine(item.m_Color, std::move(complete));
                return;
            } else if (partner == ItemType::Line_C) {
                Ability_BombCross(item.m_Color, std::move(complete));
                return;
            } else if (partner == ItemType::Bomb) {
                Ability_BombBomb(&board, kBombBombRange, std::move(complete));
                return;
            }
            break;
        case ItemType::Rainbow:
            RunRainbowCombine(board, partner, std::move(complete));
            return;
        default:
            break;
    }
    if (complete) complete();
}

void AbilityManager::RunRainbowCombine(Board& board, ItemType partner, ItemAction complete) {
    // Line, cross, bomb and butterfly partners break out to the delayed completion at the end; the
    // remaining cases deal with the callback themselves and return.
    switch (partner) {
        case ItemType::Butterfly:
            Ability_RainbowButterfly(&board);
            break;
        case ItemType::Line_X:
        case ItemType::Line_Y:
            Ability_RainbowLine(&board);
            break;
        case ItemType::Line_C:
            Ability_RainbowCross(&board);
            break;
        case ItemType::Bomb:
            Ability_RainbowBomb(&board);
            break;
        case ItemType::Rainbow:
            Ability_RainbowRainbow(&board, std::move(complete));
            return;
        case ItemType::Normal:
        case ItemType::JellyBear:
        case ItemType::TimeBomb:
        case ItemType::Mystery:
        case ItemType::Chameleon:
        case ItemType::JellyMon:
        case ItemType::Key:
            Ability_RainbowNormal(&board, std::move(complete));
            return;
        default:
            // A used partner, or a kind the rainbow does not combine with.
            if (complete) complete();
            return;
    }
    // A conversion ends the rainbow one frame after it starts.
    StartCoroutine(Co_CompleteNextFrame(std::move(complete)));
}

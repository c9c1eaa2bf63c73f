/*
 * Breaks a coloured block in one hit. Init settles the colour and shows its sprite; Brust then
 * treats a null root as a direct hit that breaks any colour, while a neighbour's burst must hold a
 * piece of the same colour. Complete gets true when the block breaks and false otherwise.
 */
#include "board/panels/CrackerPanel.h"

#include "board/Board.h"
#include "board/BoardFeedback.h"
#include "board/items/Item.h"
#include "board/panels/PanelColor.h"
#include "data/Debug.h"

void CrackerPanel::Init(Board* board, PanelType type, int def, int val,
                        const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    _ok = false;
    SetColorSprite(def);
}

void CrackerPanel::SetColorSprite(int def) {
    Color = PanelColorOf(m_Board, def);
    // Colour values count from 1 and sprites from 0, so colour 3 shows sprite 2.
    ShowSprite(static_cast<int>(Color) - 1);
}

void CrackerPanel::Brust(Board* arroundRoot, PanelAction Complete) {
    if (arroundRoot != nullptr) {
        if (!arroundRoot->m_Item) {
            Debug::LogError("아이템은 무조껀 있을꺼라고 예상했는데 어떻게 타는거지??");
            if (Complete) Complete(false, this);
            return;
        }
        if (arroundRoot->m_Item->m_Color != Color) {
            if (Complete) Complete(false, this);
            return;
        }
    }
    // The broken state is set before Complete runs, so the callback already sees Defence at 0.
    _ok = true;
    Defence = 0;
    BoardFeedback::Effect(m_Board, BoardEffect::Cracker, static_cast<int>(Color) - 1);
    BoardFeedback::Sound("spiral_destroy");
    if (Complete) Complete(true, this);
}

/*
 * Carries out the behaviour panels share: ApplyTemplate copies the kind's flags, scores and
 * sprites, Init then ties the panel to its cell, and Brust lowers Defence before it picks the
 * sprite and calls OnHit. Defence doubles as a one-based sprite number, so the picture follows the
 * layers left.
 */
#include "board/panels/Panel.h"

#include "board/Board.h"
#include "board/IMatchContext.h"
#include "board/panels/PanelObj.h"
#include "board/ports/IMissionSink.h"
#include "engine/base/Port.h"

void Panel::ApplyTemplate(const PanelObj& obj) {
    List_Sprite = obj.sprites;
    CreateScore = obj.createScore;
    DestoryScore = obj.destoryScore;
    ItemExist = obj.itemExist;
    ItemDrop = obj.itemDrop;
    ItemMatch = obj.itemMatch;
    ItemSwitch = obj.itemSwitch;
    ItemBrust = obj.itemBrust;
    PanelBrust = obj.panelBrust;
    PanelDestroy = obj.panelDestroy;
    ArountBrust = obj.arountBrust;
    TogetherMission = obj.togetherMission;
}

void Panel::Init(Board* board, PanelType type, int def, int val, const std::string& /*addInfo*/) {
    SetVisible(true);
    m_Board = board;
    m_PanelType = type;
    Defence = def;
    Value = val;
    PanelDestoryTime = 0.25f;
    if (SpriteOnInit()) SetSprite(def);
}

void Panel::Brust(Board* /*arroundRoot*/, PanelAction Complete) {
    // A hit takes one point of defence; the cell removes the panel when none is left.
    Defence -= 1;
    // At zero the last sprite stays. OnHit runs after the subtraction, so a kind tests Defence ==
    // 0 there to see its final hit.
    if (Defence > 0) SetSprite(Defence);
    OnHit();
    if (Complete) Complete(true, this);
}

void Panel::Create() {}

void Panel::MissionApply() {
    if (IMissionSink* sink = engine::Port<IMissionSink>::Get()) sink->MissionApply(*this);
}

void Panel::SetSprite(int def) {
    // Defence 1 shows sprite 0; a number outside 1..size leaves the sprite unchanged.
    if (def > 0 && def <= static_cast<int>(List_Sprite.size())) ShowSprite(def - 1);
}

void Panel::AddAction() {}

void Panel::OnPress() {
    if (m_Board == nullptr || m_Board->MatchMgr == nullptr) return;
    IMatchContext& mgr = *m_Board->MatchMgr;
    if (mgr.TouchOpen() && mgr.TouchMode() == TouchState::CashItemUse) mgr.CashItemUse(*m_Board);
}

float Panel::Depth(PanelType type) {
    const auto value = static_cast<float>(static_cast<int>(type));
    // Type 25 gives 0.25, type 0 gives -0.5 and type -1 gives -0.51.
    return value > 0 ? value / 100.0f : value / 100.0f - 0.5f;
}

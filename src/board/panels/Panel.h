#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/enums/PanelType.h"
#include "engine/base/Math.h"
#include "engine/core/Object.h"

class Board;
class Panel;
struct PanelObj;

using PanelAction = std::function<void(bool, Panel*)>;

// Base of every board gimmick. A hit answers its completion once: true when the panel
// took the hit, false when it was left as it was.
//
// A new kind is its PanelType value, a class overriding the hooks below, its row in
// resources/Data/Templates/Panels.json and its row in PanelManager's kind table; a kind that
// counts towards a goal adds one row to data/enums/KindGoals.cpp. Board, MatchManager and
// AbilityManager gain no switch arm, except that a kind the board keeps in a list of its
// own (belts, warps, rings and the like) is filed there by Board::GenPanel.
// A panel is an engine object only so that the tweens of its looks die with it.
class Panel : public engine::Object {
public:
    virtual ~Panel() = default;
    Panel() = default;
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    std::vector<std::string> List_Sprite;
    int CreateScore = 0;
    int DestoryScore = 0;
    bool ItemExist = true;
    bool ItemDrop = true;
    bool ItemMatch = true;
    bool ItemSwitch = true;
    bool ItemBrust = true;
    bool PanelBrust = true;
    bool PanelDestroy = true;
    bool ArountBrust = true;
    bool TogetherMission = true;

    Board* m_Board = nullptr;
    PanelType m_PanelType = PanelType::Default_Full;
    int Defence = 1;
    int Value = 0;
    float PanelDestoryTime = 0.25f;
    // Where an edge panel stands relative to its cell's centre, and its turn in degrees.
    engine::Vector3 m_LocalPosition{};
    float m_LocalRotation = 0.0f;
    // Drawn size as a share of the cell's, while a new panel grows in.
    float m_Scale = 1.0f;

    void ApplyTemplate(const PanelObj& obj);

    virtual void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo);
    virtual void Brust(Board* arroundRoot, PanelAction Complete);
    virtual void Create();
    virtual void MissionApply();
    virtual void SetSprite(int def);
    virtual void AddAction();
    // Whether a panel of this kind with `def` and `val` may stand on `board` at all; a kind
    // refuses, with a logged error, what could never work (the cell keeps its plain panel).
    virtual bool FitsCell(const Board& /*board*/, int /*def*/, int /*val*/) const { return true; }

    // A press on the panel's cell while a booster is chosen uses the booster there.
    void OnPress();

    void SetVisible(bool visible) { m_Visible = visible; }
    bool IsVisible() const { return m_Visible; }
    // Index into List_Sprite of the sprite shown; -1 for the template's own sprite.
    int SpriteIndex() const { return m_SpriteIndex; }

    // Depth added to the cell's z for a panel of the type.
    static float Depth(PanelType type);

protected:
    void ShowSprite(int index) { m_SpriteIndex = index; }
    // A hit took one point of defence (Defence is the new value): the kind's effect and sound.
    virtual void OnHit() {}
    // Kinds that show no defence sprite on Init (spawners, hole, rotating and coloured kinds).
    virtual bool SpriteOnInit() const { return true; }

private:
    bool m_Visible = true;
    int m_SpriteIndex = -1;
};

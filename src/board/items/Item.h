#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/enums/ColorType.h"
#include "data/enums/ItemType.h"
#include "engine/base/Math.h"
#include "engine/core/Object.h"

class Board;
struct ItemObj;

using ItemAction = std::function<void()>;

// Base of every piece. A piece sits on one cell and hands control back to it through the
// completion actions of Brust, CombineBrust and Take (called exactly once each).
//
// A new kind is its ItemType value, a class overriding the hooks below, its row in
// resources/Data/Templates/Items.json and its row in ItemManager's kind table; a kind that
// counts towards a goal adds one row to data/enums/KindGoals.cpp, and one with placeholder
// pictures of its own names them in board/view/BoardSpriteName. Board, MatchManager and
// AbilityManager gain no switch arm, except that a special piece with an ability of its own
// adds the ability to AbilityManager::RunAbility.
//
// A piece is an engine object only so that the tweens of its looks die with it.
class Item : public engine::Object {
public:
    virtual ~Item() = default;
    Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    // Template values, copied from the kind's ItemObj when the piece is made.
    std::vector<std::string> List_KindSprite;
    int CreateScore = 0;
    int DestoryScore = 0;
    bool Match = true;
    bool Switch = true;
    bool Drop = true;
    bool m_Brust = true;
    bool ArountBrust = false;
    bool HaveNextItem = false;

    Board* m_Board = nullptr;
    ItemType m_ItemType = ItemType::None;
    ColorType m_Color = ColorType::None;
    int m_Value = 0;
    ItemType m_Conbinetype = ItemType::None;
    ItemType m_CombineType = ItemType::None;
    bool m_BrustEffect = true;
    bool m_BrustScore = true;
    bool m_BrustArround = true;
    bool m_BrustSound = true;
    bool m_CreateAnim = false;
    int m_WarpPassCount = 0;
    float ItemDestoryTime = 0.25f;
    // Where the piece is shown under the game field, and its scale: its cell's place at
    // rest, moved by swaps and falls.
    engine::Vector3 m_Position{};
    float m_Scale = 1.0f;
    // Squash and stretch on top of the scale, and a turn in degrees about the view axis.
    float m_StretchX = 1.0f;
    float m_StretchY = 1.0f;
    float m_Angle = 0.0f;

    // The last press led to a swap or to a jelly-monster target.
    static inline bool SwitchingTouch = false;
    // A press that may still swap is under way.
    static inline bool SwitchStart = false;
    // The pressed piece and the neighbour it was swiped onto. Non-owning; cleared at every
    // stage start because they may name pieces of an earlier stage.
    static inline Item* Swap_A = nullptr;
    static inline Item* Swap_B = nullptr;
    static void ResetSwapState();

    void ApplyTemplate(const ItemObj& obj);
    // Kinds whose burst is an ability (lines, bomb, rainbow, butterfly).
    static bool IsSpecialKind(ItemType type);

    virtual int GetDestoryScore(bool combo);
    virtual void Init(Board* board, ItemType type, ColorType color, int val, bool copy);
    virtual void Brust(ItemAction Complete);
    virtual void Take(ItemAction Complete);
    virtual bool CheckCombine(ItemType combinetype);
    virtual void CombineBrust(ItemType combinetype, ItemAction Complete);
    virtual void MissionApply();
    // Ends the piece's life on the board; the cell drops it afterwards.
    virtual void Destroy();
    virtual void SetSprite(int index);
    // The frame of a sprite animation shown instead of the kind's sprite; null for none.
    virtual const std::string* CurrentFrame() const { return nullptr; }

    // Pointer events on the piece: a press begins on it, the pressed pointer enters it, the
    // press that began on it ends.
    void OnPress();
    void OnEnter();
    virtual void OnRelease();
    // `item` is the piece of a cell directly above, below, left or right of this one.
    bool CheackNeighbor(const Item* item) const;

    void SetBrustSound(bool snd) { m_BrustSound = snd; }
    void SetVisible(bool visible) { m_Visible = visible; }
    bool IsVisible() const { return m_Visible; }
    // Index into List_KindSprite of the sprite shown; -1 for the template's own sprite.
    int SpriteIndex() const { return m_SpriteIndex; }

    void SetColor(ColorType color);
    ColorType GetColorRandom(bool includecrazycolor) const;
    ColorType GetColorRandomOther(bool includecrazycolor) const;
    void SetColorRandom();
    void SetColorRandomOther();

protected:
    int ComboCount() const;

private:
    bool m_Visible = true;
    int m_SpriteIndex = -1;
};

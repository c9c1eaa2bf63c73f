/*
 * Builds the world-map screen in code and answers the shell's world-map calls.
 * RegisterWorldMapWithShell is the way in: it registers two services and adds a scene part that
 * creates the map object, its backdrop, the stage list and the HUD. The list half makes the scroll
 * view but no rows; it gives StageItemManager the functions that make rows, markers and gold
 * boxes. The HUD half fills the fields of WorldMapUI and sends clicks to its OnButton by object
 * name, so the names given to buttons are part of the behaviour.
 */
#include "worldmap/WorldMapShell.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UIArtPreload.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWrapContent.h"
#include "engine/view/BoxCollider2D.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"
#include "shell/ports/ShellPorts.h"
#include "worldmap/BreakableStage.h"
#include "worldmap/GoldBox.h"
#include "worldmap/ScrollStageItem.h"
#include "worldmap/ScrollStageItemContainer.h"
#include "worldmap/StageItemManager.h"
#include "worldmap/UI_WorldMap.h"
#include "worldmap/WorldMapArt.h"
#include "worldmap/WorldMapUI.h"
#include "worldmap/WorldMap_UI.h"
#include "worldmap/dailyrewardgoldani.h"

namespace {

// Keeps no state of its own. Each call looks up StageItemManager or the current WorldMapUI again,
// so one object can serve one scene after another, and the HUD calls do nothing while no HUD
// exists.
class WorldMapServices : public WorldMapPort {
public:
    void StageListInit() override {
        StageItemManager& stages = StageItemManager::Instance();
        // Has to come before the preloading, which works on the widgets that hang under the scroll
        // view at that moment.
        stages.Init();
        // The list's pictures are made with the load, not as they scroll into view: what
        // its rows show now and every look its cells and rows take later.
        if (stages.m_Scroll) engine::UIArtPreload::Widgets(stages.m_Scroll->gameObject());
        engine::UIArtPreload::Sprites(WorldMapArt::SpriteNames());
    }
    int TotalnowStage() override { return StageItemManager::Instance().TotalnowStage; }
    void SetNowPlayStage(int stage) override { StageItemManager::Instance().nowplaystage = stage; }
    void SetNextPlayChk(bool value) override { StageItemManager::Instance().nextplaychk = value; }
    void CheckOnMove() override { StageItemManager::Instance().RebindRows(); }
    // WorldMapUI::instance is set in Awake and cleared by the destructor, so a call outside that
    // span returns without effect.
    void WorldMapUIInit() override {
        if (WorldMapUI::instance == nullptr) return;
        WorldMapUI::instance->Init();
        engine::UIArtPreload::Widgets(WorldMapUI::instance->gameObject());
    }
    // Holds until WorldMapUI::ADFreeSetting next runs, since that sets the button's visibility
    // afresh from the platform port and the saved flag.
    void HideADFreeButton() override {
        if (WorldMapUI::instance != nullptr && WorldMapUI::instance->ADFreeObj != nullptr)
            WorldMapUI::instance->ADFreeObj->SetActive(false);
    }
};

// Layout of the 720 x 1280 design screen.
constexpr int kRowHeight = 200;
// Distance between cell centres. With cells 140 wide it leaves a gap of 24 between neighbours.
constexpr float kCellSpacing = 164;
constexpr engine::Vector2 kCellSize{140, 140};
// Centred at y -60, the window spans y 400 down to -520. Its lower edge meets the top of the
// bottom bar (centre -580, height 120), and the band at y 485 stays clear above it. At 200 a row,
// 4.6 rows fit, so a change of height or centre must be checked against both bars.
constexpr engine::Vector2 kListClip{720, 920};
constexpr float kListCentreY = -60;
constexpr float kListSoftness = 16;
constexpr float kWheelMomentum = 1400;
constexpr int kListDepth = 2;
// Above kListDepth, so that the HUD panel lies over the scrolling rows.
constexpr int kHudDepth = 6;

const engine::Color kOutline = engine::Color::FromBytes(40, 60, 90);

engine::UILabel* AddText(engine::GameObject& parent, const std::string& name,
                         const std::string& text, int size, engine::Vector2 at, int depth) {
    engine::UILabel* label = engine::UITools::AddLabel(parent, name, text, size, depth);
    label->SetBold(true);
    label->SetEffect(engine::TextEffect::Outline, kOutline);
    label->transform().SetLocalPosition({at.x, at.y, 0});
    return label;
}

// Returns the object and not the sprite, because most fields it fills hold objects. Callers that
// want a sliced sprite fetch the component back from the result.
engine::GameObject* AddSpriteAt(engine::GameObject& parent, const std::string& name,
                                const std::string& sprite, engine::Vector2 size, engine::Vector2 at,
                                int depth) {
    engine::UISprite* s = engine::UITools::AddSprite(parent, name, sprite, size, depth);
    s->transform().SetLocalPosition({at.x, at.y, 0});
    return &s->gameObject();
}

// Sets no click handler: BuildHud installs one for all its buttons at the end. The name matters,
// as the handler receives it and OnButton looks it up. The label test covers a button that has no
// caption.
engine::GameObject* AddButtonAt(engine::GameObject& parent, const std::string& name,
                                const std::string& sprite, engine::Vector2 size, engine::Vector2 at,
                                int depth, const std::string& caption = {}) {
    engine::UIButton* b = engine::UITools::AddButton(parent, name, sprite, size, depth, caption);
    b->transform().SetLocalPosition({at.x, at.y, 0});
    if (auto* label = b->gameObject().GetComponentInChildren<engine::UILabel>()) {
        label->SetBold(true);
        label->SetEffect(engine::TextEffect::Outline, kOutline);
    }
    return &b->gameObject();
}

// One stage cell: background button, mission mark, number, star slots and stars and the
// banner of the newest stage.
ScrollStageItem* BuildCell(engine::GameObject& row, int slot) {
    engine::UIButton* button =
        engine::UITools::AddButton(row, "Stage_none", "stage_5", kCellSize, 3);
    engine::GameObject& cellObject = button->gameObject();
    // The offset of 1.5 centres a row of four: slots 0 to 3 land at x -246, -82, 82 and 246. With
    // half a cell added the row reaches 316 to each side, inside the 690 wide board.
    cellObject.transform().SetLocalPosition(
        {(static_cast<float>(slot) - 1.5f) * kCellSpacing, 6, 0});
    auto* cell = cellObject.AddComponent<ScrollStageItem>();
    cell->StageBG = cellObject.GetComponent<engine::UISprite>();
    cell->BGRoot = engine::UITools::AddChild(cellObject, "BGRoot");
    cell->StageTypeSprite =
        engine::UITools::AddSprite(cellObject, "StageType", "button0", {46, 46}, 6);
    cell->StageTypeSprite->transform().SetLocalPosition({-50, 50, 0});
    cell->stageNumberLabel = AddText(cellObject, "StageNumber", "1", 46, {0, 12}, 7);
    for (int i = 0; i < ScrollStageItem::StarCount; ++i) {
        // Indexes 0, 1 and 2 give x -38, 0 and 38. Another StarCount would need another offset
        // than 1 to stay centred.
        const engine::Vector2 at{(static_cast<float>(i) - 1) * 38, -50};
        // The grey slot lies one depth below the star at the same spot, so switching the star
        // object off uncovers it. The cell keeps a reference to the star alone.
        AddSpriteAt(cellObject, "StarSlot" + std::to_string(i), "cell_star_gray", {36, 36}, at, 6);
        cell->star[static_cast<std::size_t>(i)] =
            AddSpriteAt(cellObject, "Star" + std::to_string(i), "cell_star", {36, 36}, at, 7);
    }
    // Lies over the number and stars of the cell. Its star picture and needed-star count are
    // children, so they appear and vanish together with it.
    cell->gateway = AddSpriteAt(cellObject, "gateway", "stage_gate", {112, 112}, {0, 8}, 8);
    AddSpriteAt(*cell->gateway, "GateStar", "cell_star", {34, 34}, {-22, -36}, 9);
    cell->m_NeedStar = AddText(*cell->gateway, "NeedStar", "0", 30, {18, -36}, 9);
    cell->gateway->SetActive(false);
    // Hangs into the empty row below the newest stage; its sprite and click come with the
    // cross-promotion entry it shows.
    cell->_ADBanner =
        &engine::UITools::AddButton(cellObject, "ADBanner", "btn_purple_More games", {190, 60}, 8)
             ->gameObject();
    // The cell sits at y 6 in its row, so the banner's centre is at -122, which is 22 below the
    // row's lower edge at -100.
    cell->_ADBanner->transform().SetLocalPosition({0, -128, 0});
    cell->_ADBanner->SetActive(false);
    // The handler keeps a Ref and tests it on each click, so a click does nothing once the Ref no
    // longer yields the cell.
    const engine::Ref<ScrollStageItem> self(cell);
    button->SetHandler([self](const std::string&) {
        if (ScrollStageItem* c = self.get()) c->StageSelect();
    });
    return cell;
}

// Makes a complete row: board, "coming soon" board and cells. Its position is not set here, as the
// wrapping list that holds it lays out the rows. StageItemManager receives this function as
// ScrollContainerOrigin, so the signature has to fit that field.
ScrollStageItemContainer* BuildRow(engine::GameObject& list, const std::string& name) {
    engine::GameObject* rowObject = engine::UITools::AddChild(list, name);
    auto* row = rowObject->AddComponent<ScrollStageItemContainer>();
    engine::UISprite* back =
        engine::UITools::AddSprite(*rowObject, "BackGround", "stage_backboard_1", {690, 188}, 1);
    // Sliced drawing keeps the border of the picture undistorted when it is stretched to 690 by
    // 188.
    back->SetType(engine::UISpriteType::Sliced);
    // The board takes presses, so the list drags from anywhere on a row.
    back->gameObject().AddComponent<engine::BoxCollider2D>();
    row->BackGround = back;
    // The board and its text hang on one object, so a single SetActive switches both. It starts
    // hidden.
    engine::GameObject* prepare = engine::UITools::AddChild(*rowObject, "PrepareBoard");
    engine::UISprite* board =
        engine::UITools::AddSprite(*prepare, "Board", "board_wood_brown", {600, 150}, 2);
    board->SetType(engine::UISpriteType::Sliced);
    AddText(*prepare, "Label", "More stages coming soon", 40, {0, 0}, 3);
    prepare->SetActive(false);
    row->PrepareBoard = prepare;
    // Cells are added in slot order, so their order in the container is also their order from left
    // to right.
    for (int slot = 0; slot < StageItemManager::StageButtonCount; ++slot)
        row->AddChild(BuildCell(*rowObject, slot));
    return row;
}

// The glowing tile that stands in for the newest open cell's background.
engine::GameObject* BuildPlayableMarker(engine::GameObject& parent) {
    // At 160 it is larger than the 140 cell and shows 10 around each side. Depth 4 puts it above
    // the cell's button at 3 and below the stars, number and mission mark at 6 and 7.
    engine::GameObject* marker =
        AddSpriteAt(parent, "PlayableStage", "stage_playable", {160, 160}, {0, 0}, 4);
    // Swings between its normal size and 1.06 times that, about 160 to 170 units.
    engine::Tween::Scale(marker->transform(), 1.06f, 0.6f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
    return marker;
}

// The bare cell, the padlock board over it and the burst of its breaking.
BreakableStage* BuildLockBreak(engine::GameObject& parent) {
    // The depths make the effect work: the bare cell is at 4, the board at 5 covers it in the same
    // size, and the burst at 9 lies over both. Taking the board away uncovers the bare cell.
    engine::GameObject* object = engine::UITools::AddChild(parent, "BreakableStage");
    auto* effect = object->AddComponent<BreakableStage>();
    effect->StageImage =
        engine::UITools::AddSprite(*object, "StageImage", "stage_5_Back", kCellSize, 4);
    effect->BreakBoard = AddSpriteAt(*object, "BreakBoard", "stage_5", kCellSize, {0, 0}, 5);
    effect->BreakBurst =
        AddSpriteAt(*object, "BreakBurst", "fx_glow_yellow", {170, 170}, {0, 0}, 9);
    return effect;
}

// The closed gold box: a tap opens it; the end of its opening shows the opened box.
GoldBox* BuildClosedGoldBox(engine::GameObject& parent) {
    engine::UIButton* button =
        engine::UITools::AddButton(parent, "closeGoldBox", "Goldbox1", {64, 64}, 9);
    auto* box = button->gameObject().AddComponent<GoldBox>();
    // The controller is built in code, so the parameter name appears twice, here and in the
    // transition's condition. The two must stay the same or the box stays in Idle.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"BOX_OPEN", engine::AnimatorParameterType::Bool, 0}};
    // Idle loops. Open runs once for 0.6 and raises the ChangeGoldBox event shortly before it is
    // over, so an event time moved past the length would lose its place in the opening.
    controller->states = {{"Idle", 1, true, 1, {}, {}},
                          {"Open", 0.6f, false, 1, {{0.5f, "ChangeGoldBox"}}, {}}};
    // The one transition leads from Idle to Open. There is none back, so the controller leaves an
    // opened box in Open.
    controller->transitions = {
        {"Idle", "Open", {{"BOX_OPEN", engine::AnimatorConditionMode::If, 0}}, std::nullopt}};
    button->gameObject().AddComponent<engine::Animator>()->SetController(std::move(controller));
    return box;
}

// Has the size and depth of the closed box, so that one can take the place of the other without a
// jump in scale or layering.
engine::GameObject* BuildOpenedGoldBox(engine::GameObject& parent) {
    return AddSpriteAt(parent, "openGoldBox", "Goldbox_open", {64, 64}, {0, 0}, 9);
}

// Sets up the frame of the list and hands over the row maker, but builds no row itself.
void BuildStageList(engine::GameObject& map) {
    // The scroll positions count from a panel that starts at its parent's origin.
    engine::GameObject* listRoot = engine::UITools::AddChild(map, "StageListRoot");
    // The extra root carries the offset of -60, which lets the panel below it stay at its own
    // origin.
    listRoot->transform().SetLocalPosition({0, kListCentreY, 0});
    engine::UIPanel* panel = engine::UITools::AddPanel(*listRoot, "StageScroll", kListDepth);
    panel->SetClipping(engine::UIClipping::Clip);
    panel->SetClipRegion({0, 0}, kListClip);
    // Softness is vertical only. Rows fade over 16 units at the top and bottom, while the sides
    // stay sharp because the window is as wide as the screen.
    panel->SetClipSoftness({0, kListSoftness});
    engine::GameObject& scrollObject = panel->gameObject();
    auto* scroll = scrollObject.AddComponent<engine::UIScrollView>();
    scroll->SetMovement(engine::UIScrollView::Movement::Vertical);
    scroll->SetScrollWheelFactor(kWheelMomentum);
    engine::GameObject* listObject = engine::UITools::AddChild(scrollObject, "StageList");
    auto* list = listObject->AddComponent<engine::UIWrapContent>();
    // The spacing of the rows. The board is 188 tall, which leaves 12 between one board and the
    // next.
    list->SetItemSize(kRowHeight);

    StageItemManager& stages = StageItemManager::Instance();
    // StageItemManager is shared and outlives the screen, so each build overwrites these fields
    // with the new scene's objects. They must be in place before StageListInit is called: it skips
    // the widget preload when m_Scroll is unset.
    stages.m_Scroll = scroll;
    stages.m_ContentRoot = list;
    // Functions are stored here, not finished objects. Each one is given its parent when it is
    // called.
    stages.PlayableStageOrigin = BuildPlayableMarker;
    stages.BreakableStageOrigin = BuildLockBreak;
    stages.closeGoldBoxOrigin = BuildClosedGoldBox;
    stages.openGoldBoxOrigin = BuildOpenedGoldBox;
    stages.ScrollContainerOrigin = BuildRow;
}

// Files an object under a mode, creating the entry on first use. WorldMapUI::ShowState copies the
// whole list at its first call, so an object added after that would not be switched with its mode.
// Nothing filters duplicates.
void AddToState(WorldMapUI& hud, WorldMapState state, engine::GameObject* object) {
    std::vector<WorldMapInternalUI>& entries = hud.InternalUIList;
    auto entry = std::find_if(entries.begin(), entries.end(),
                              [state](const WorldMapInternalUI& e) { return e.Type == state; });
    // The insertion may move the vector's storage, so the iterator is replaced by the one that
    // insert returns.
    if (entry == entries.end()) entry = entries.insert(entries.end(), {state, {}});
    entry->Objects.push_back(object);
}

// The parts are set off from x: icon at x - 20, frame at x + 60, number at x + 70. With x = -250
// that is -270, -190 and -180. The name goes to the label, and the frame and icon get it with a
// suffix.
engine::UILabel* AddCounter(engine::GameObject& bar, const std::string& name,
                            const std::string& icon, float x) {
    AddSpriteAt(bar, name + "Back", "frame_count_black", {190, 60}, {x + 60, 0}, 1)
        ->GetComponent<engine::UISprite>()
        ->SetType(engine::UISpriteType::Sliced);
    AddSpriteAt(bar, name + "Icon", icon, {64, 64}, {x - 20, 0}, 3);
    engine::UILabel* label = AddText(bar, name, "0", 30, {x + 70, 0}, 3);
    return label;
}

void BuildHud(engine::GameObject& map, UI_WorldMap& screen) {
    engine::UIPanel* panel = engine::UITools::AddPanel(map, "WorldMapUI", kHudDepth);
    engine::GameObject& hudObject = panel->gameObject();
    // The component is added first and its fields are filled in the rest of this function.
    // WorldMapUI::Start relies on them, above all on the lists that AddToState fills.
    auto* hud = hudObject.AddComponent<WorldMapUI>();

    engine::GameObject* top = engine::UITools::AddChild(hudObject, "TopBar");
    top->transform().SetLocalPosition({0, 590, 0});
    AddSpriteAt(*top, "Bar", "frame_bar_blue", {720, 110}, {0, 0}, 0)
        ->GetComponent<engine::UISprite>()
        ->SetType(engine::UISpriteType::Sliced);
    hud->MyGold_Stage = AddCounter(*top, "MyGold_Stage", "gold_coin", -250);
    hud->goldplus = AddButtonAt(*top, "goldplus", "frame_green", {54, 54}, {-70, 0}, 4, "+");
    // The star and stamina counters stand at the same place, x 40. They belong to different modes,
    // so switching modes exchanges one for the other.
    engine::GameObject* stars = engine::UITools::AddChild(*top, "Stars");
    hud->MyStar = AddCounter(*stars, "MyStar", "hud_star", 40);
    AddToState(*hud, WorldMapState::Stage, stars);
    // Stands exactly where AddCounter put the number of MyGold_Stage (-250 + 70 = -180), and so
    // starts hidden. WorldMapUI writes each amount to both labels.
    hud->MyGold_PVP = AddText(*top, "MyGold_PVP", "0", 30, {-180, 0}, 3);
    hud->MyGold_PVP->gameObject().SetActive(false);
    engine::GameObject* stamina = engine::UITools::AddChild(*top, "Stamina");
    hud->MyStemina = AddCounter(*stamina, "MyStemina", "icon_red_stamina", 40);
    // The timer needs a parent of its own, because WorldMapUI::CheckSteminaTime switches the
    // label's parent. Hung directly on the stamina object, it would take the whole counter with
    // it.
    engine::GameObject* refill = engine::UITools::AddChild(*stamina, "Refill");
    hud->SteminaRefillTimer = AddText(*refill, "SteminaRefillTimer", "", 24, {250, 0}, 3);
    AddToState(*hud, WorldMapState::PVP, stamina);

    // The band between the top bar and the list: the stage label, offers left, sharing right.
    engine::GameObject* band = engine::UITools::AddChild(hudObject, "Band");
    band->transform().SetLocalPosition({0, 485, 0});
    // This label belongs to the screen object and not to the HUD component, which is why the
    // function is given both.
    screen._CurStage_Label = AddText(*band, "CurStage", "Stage 1", 36, {0, 0}, 5);
    AddSpriteAt(*band, "CurStageBack", "frame_ribbon_orange", {260, 64}, {0, 0}, 4)
        ->GetComponent<engine::UISprite>()
        ->SetType(engine::UISpriteType::Sliced);
    const engine::Vector2 small{104, 64};
    // Lies one depth below the free-coin button at the same centre and shows around it as a glow.
    // FreeCoinAnimation switches it on and off.
    hud->freecoineffect =
        AddSpriteAt(*band, "freecoineffect", "glow_yellow", {140, 140}, {-300, 0}, 3);
    hud->freecoin = AddButtonAt(*band, "freecoin", "frame_gold", small, {-300, 0}, 4, "Free");
    // A child of the band and not of the button, so the pulsing scale of the button does not
    // stretch the text.
    hud->freecointime = AddText(*band, "freecointime", "", 22, {-300, -36}, 5);
    hud->freecointime->gameObject().SetActive(false);
    hud->missionicon =
        AddButtonAt(*band, "missionicon", "frame_purple", small, {-196, 0}, 4, "Quest");
    hud->missiontime = AddText(*hud->missionicon, "missiontime", "", 22, {0, -36}, 6);
    hud->supersaleicon =
        AddButtonAt(*band, "supersaleicon", "frame_red", small, {-196, 0}, 4, "Sale");
    hud->supersaletime = AddText(*hud->supersaleicon, "supersaletime", "", 22, {0, -36}, 6);
    hud->package1 = AddButtonAt(*band, "package1", "frame_pink", small, {196, 0}, 4, "Pack");
    hud->package2 = AddButtonAt(*band, "package2", "frame_pink", small, {196, 0}, 4, "Pack");
    hud->Share_icon = AddButtonAt(*band, "Share_icon", "frame_blue", small, {196, 0}, 4, "Share");
    // The object name is the key that OnButton looks for, and here it differs from the field name.
    // Renaming the object would cut the button off from its handler.
    hud->ADFreeObj =
        AddButtonAt(*band, "OnClickADRemove", "frame_orange", small, {300, 0}, 4, "No ads");
    // Only these follow the Stage mode. The sale, share and advert buttons are left out, so a mode
    // switch does not touch them; ADFreeSetting decides about the advert button.
    for (engine::GameObject* o :
         {hud->freecoin, hud->freecoineffect, &hud->freecointime->gameObject(), hud->missionicon,
          hud->package1, hud->package2})
        AddToState(*hud, WorldMapState::Stage, o);

    engine::GameObject* bottom = engine::UITools::AddChild(hudObject, "BottomBar");
    bottom->transform().SetLocalPosition({0, -580, 0});
    AddSpriteAt(*bottom, "Bar", "frame_bar_blue", {720, 120}, {0, 0}, 0)
        ->GetComponent<engine::UISprite>()
        ->SetType(engine::UISpriteType::Sliced);
    // Hidden at first. WorldMapUI::Update shows it when the list is scrolled far from the newest
    // stage.
    hud->MyPosition =
        AddButtonAt(*bottom, "MyPosition", "frame_green", {200, 84}, {-230, 0}, 4, "My stage");
    hud->MyPosition->SetActive(false);
    // Shares its place with the locked button below. WorldMapUI::WorldmapStart hides both and then
    // shows the one that fits the player's progress.
    hud->StageSwitchButton =
        AddButtonAt(*bottom, "StageSwitchButton", "frame_orange", {200, 84}, {0, 0}, 4, "PVP");
    // The number in the caption is plain text. The check itself uses PvpFromStage, so a new limit
    // has to be entered in both places.
    hud->StageSwitchBlock =
        AddButtonAt(*bottom, "StageSwitchBlock", "frame_gray", {200, 84}, {0, 0}, 4, "PVP 21+");
    hud->PVPBlock = AddSpriteAt(*bottom, "PVPBlock", "frame_gray_block", {200, 84}, {0, 0}, 5);
    engine::GameObject* character =
        AddButtonAt(*bottom, "OnClickCharacterIcon", "icon_character_frame", {90, 90}, {230, 0}, 4);
    hud->Icon = engine::UITools::AddSprite(*character, "Icon", "popup_character_1_1", {70, 70}, 5);
    // Stays hidden at a size of 1 by 1, yet WorldMapUI::UpdateIcon sets its sprite together with
    // that of Icon.
    hud->Icon_2 = engine::UITools::AddSprite(*top, "Icon_2", "popup_character_1_1", {1, 1}, 0);
    hud->Icon_2->gameObject().SetActive(false);
    // The car port is dormant: the map entry keeps its icon hidden.
    screen.carporticon =
        AddButtonAt(*bottom, "openCarPort", "icon_truck_orange", {90, 90}, {130, 0}, 4, "Truck");
    // WorldMapUI::WorldmapStart shows this button and the advert debug button by the cheat-mode
    // flag.
    hud->cheatButton =
        AddButtonAt(*bottom, "clickCheatPopup", "frame_red", {90, 60}, {320, 90}, 4, "Cheat");
    AddButtonAt(*bottom, "MoreGameClick", "frame_blue", {90, 60}, {-320, 90}, 4, "More");
    hud->MaxDebugButton =
        AddButtonAt(*bottom, "OnClickMaxDebug", "frame_black", {90, 60}, {320, 160}, 4, "Ads dbg");
    // Depth 20 lifts the pile of coins above the other widgets of the HUD panel, which end at 6.
    hud->dailyrewardgold =
        AddSpriteAt(hudObject, "dailyrewardgold", "gold_coin_pile", {260, 260}, {0, 0}, 20);
    // ShowDailyRewardGold fetches this component when its tween ends and calls rewardgoldaniend on
    // it. Without the component, the tween would end with no further step.
    hud->dailyrewardgold->AddComponent<dailyrewardgoldani>();
    hud->dailyrewardgold->SetActive(false);

    // One handler serves the buttons under the HUD and passes on the name of the one pressed. It
    // comes last, after the buttons have been made. The Ref turns a click into nothing when the
    // HUD is gone.
    const engine::Ref<WorldMapUI> self(hud);
    engine::UIButton::SetHandlerInChildren(hudObject, [self](const std::string& name) {
        if (WorldMapUI* h = self.get()) h->OnButton(name);
    });
}

// The world-map screen: backdrop, the stage list and the HUD over it.
void BuildWorldMapScreen(engine::GameObject& map, UI_WorldMap& screen) {
    // Larger than the 720 x 1280 design by 20 on each side, which leaves a margin past the
    // screen's edges.
    engine::UISprite* backdrop =
        engine::UITools::AddSprite(map, "Background", "bg_worldmap", {760, 1320}, 0);
    backdrop->SetType(engine::UISpriteType::Simple);
    BuildStageList(map);
    BuildHud(map, screen);
}

}  // namespace

void RegisterWorldMapWithShell() {
    // Static, so the object lasts as long as the registration for the whole program does.
    static WorldMapServices worldMap;
    engine::Port<WorldMapPort>::RegisterForProgram(worldMap);
    engine::Port<IStageProgress>::RegisterForProgram(StageItemManager::Instance());
    AddThreematchPart([](GameManager& root) {
        // Under the scene's UI root, whose camera draws every root screen.
        engine::GameObject* uiRoot = engine::GameObject::Find("/UI Root");
        // Without a UI root the map becomes a root object itself, so the rest of the setup can
        // still run.
        engine::GameObject* map = uiRoot != nullptr
                                      ? engine::UITools::AddChild(*uiRoot, "UI_WorldMap")
                                      : engine::GameObject::Create("UI_WorldMap");
        // Needed before the build, because BuildHud stores the stage label and the car-port icon
        // in this component.
        auto* screen = map->AddComponent<UI_WorldMap>();
        root.m_UIRootInfo.push_back(screen);
        BuildWorldMapScreen(*map, *screen);
        // A root object of its own and not a child of the map, so the two screens can be switched
        // independently.
        engine::GameObject* carport = engine::GameObject::Create("UI_CarPort");
        root.m_UIRootInfo.push_back(carport->AddComponent<UI_CarPort>());
        // Must sit on the same object as UI_WorldMap: WorldMapUI::openCarPort looks for it there
        // through UI_WorldMap::Instance.
        map->AddComponent<WorldMap_UI>()->CarPort = carport;
    });
}

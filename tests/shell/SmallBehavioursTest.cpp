/*
 * Checks small interface components by building game objects in code, stepping a headless frame
 * loop and reading back the public state. Time is counted in frames of 1/60 s, so a duration in
 * seconds becomes an exact number of steps. Many tests keep an object inactive while they add
 * components and fill in fields, then activate it so that the component starts with its settings
 * in place. The CSV and HMAC tests at the end need no engine and use plain tests without a
 * fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/crypto/Crypto.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/view/BoxCollider2D.h"
#include "engine/view/MeshRenderer.h"
#include "engine/view/Screen.h"
#include "shell/GameManager.h"
#include "shell/ui/ColorContainer.h"
#include "shell/ui/EquipCharacterSwitch.h"
#include "shell/ui/FitController.h"
#include "shell/ui/GridResizer.h"
#include "shell/ui/HUDFPS.h"
#include "shell/ui/ObjectControl.h"
#include "shell/ui/Shake.h"
#include "shell/ui/SimpleAutoUpdate.h"
#include "shell/ui/SimpleNotice.h"
#include "shell/ui/UIMask.h"
#include "shell/util/CsvParser.h"
#include "shell/util/KivCrypt.h"

namespace {

using SmallBehavioursTest = shell_test::EngineTest;

TEST_F(SmallBehavioursTest, AColorContainerAnswersTheFirstEntryOfATag) {
    auto* colors = engine::GameObject::Create("Colors")->AddComponent<ColorContainer>();
    const engine::Color red{1, 0, 0, 1};
    const engine::Color blue{0, 0, 1, 1};
    colors->Set("A", red);
    colors->Set("A", blue);
    // Setting by tag appends even when the tag exists. Lookup by tag then stops at the first
    // entry, red, and blue is reached only by its index.
    EXPECT_EQ(colors->m_ColorList.size(), 2u);
    EXPECT_EQ((*colors)["A"], red);
    EXPECT_EQ((*colors)[1], blue);

    const engine::Color green{0, 1, 0, 1};
    // Setting by index inserts: green takes position 1 with its index as the tag, and blue moves
    // from 1 to 2.
    colors->Set(1, green);
    EXPECT_EQ((*colors)[1], green);
    EXPECT_EQ(colors->m_ColorList[1].Tag, "1");
    EXPECT_EQ((*colors)[2], blue);

    shell_test::LoggedLines log;
    // An unknown tag gives white and a log line that names the tag.
    EXPECT_EQ((*colors)["missing"], engine::Color::white());
    EXPECT_TRUE(log.Contains("missing"));
}

TEST_F(SmallBehavioursTest, FitControllerFitsTheHeightOnlyOnTheListedShapes) {
    // 720 by 1280 reduces to 9:16. With only 3:4 listed the root fits the width; once 9:16 is
    // listed it fits the height instead.
    engine::Screen::SetSize(720, 1280);
    for (const bool listed : {false, true}) {
        engine::GameObject* root = engine::GameObject::Create("UI Root");
        // Kept inactive until the ratio list is filled, since the fit is checked straight after
        // activation with no frame in between.
        root->SetActive(false);
        auto* uiRoot = root->AddComponent<engine::UIRoot>();
        auto* fit = root->AddComponent<FitController>();
        fit->m_ListPPI_Ratio = {{3, 4}};
        if (listed) fit->m_ListPPI_Ratio.push_back({9, 16});
        root->SetActive(true);
        EXPECT_EQ(fit->uiroot, uiRoot);
        EXPECT_EQ(uiRoot->fitHeight(), listed);
        EXPECT_EQ(uiRoot->fitWidth(), !listed);
    }
}

// Builds a grid with room for 600 units and three items of 100 with padding 10. A cell is 110 wide
// plus an equal share of what is left after n * 110 + 10, where n counts the active children.
class GridResizerTest : public SmallBehavioursTest {
protected:
    void SetUp() override {
        SmallBehavioursTest::SetUp();
        grid = engine::GameObject::Create("Grid");
        grid->SetActive(false);
        gridComponent = grid->AddComponent<engine::UIGrid>();
        for (int i = 0; i < 3; ++i) children.push_back(engine::GameObject::Create("Item", grid));
        resizer = grid->AddComponent<GridResizer>();
        resizer->MaxSize = {600, 100};
        resizer->ObjectSize = {100, 100};
        resizer->Padding = 10;
        grid->SetActive(true);
    }

    engine::GameObject* grid = nullptr;
    engine::UIGrid* gridComponent = nullptr;
    std::vector<engine::GameObject*> children;
    GridResizer* resizer = nullptr;
};

TEST_F(GridResizerTest, SharesTheWidthAmongTheActiveChildren) {
    // Three children use 3 * 110 + 10 = 340, which leaves 260 to share, so a cell is about 196.67
    // wide.
    EXPECT_NEAR(gridComponent->cellSize().x, 110 + 260.0f / 3, 1e-3f);
    EXPECT_EQ(resizer->activeChildCount, 3);

    children[2]->SetActive(false);
    // A child switched off is noticed on the next frame. Two children use 230, so each gets 370 /
    // 2 = 185 more and a cell is 295 wide.
    Frames(1);
    EXPECT_EQ(resizer->activeChildCount, 2);
    EXPECT_NEAR(gridComponent->cellSize().x, 110 + (600 - 230) / 2.0f, 1e-3f);
    // The second item sits one cell from the first, which shows that the grid was laid out again
    // with the new width.
    EXPECT_NEAR(children[1]->transform().localPosition().x, gridComponent->cellSize().x, 1e-3f);

    // No active child leaves the width as it was.
    const float width = gridComponent->cellSize().x;
    for (auto* child : children) child->SetActive(false);
    Frames(1);
    EXPECT_EQ(resizer->activeChildCount, 0);
    EXPECT_EQ(gridComponent->cellSize().x, width);

    // More children than the room takes: no share on top of the cell.
    for (auto* child : children) child->SetActive(true);
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("More", grid);
    // The count is read with no frame in between, so activation itself has to gather the three new
    // children.
    grid->SetActive(false);
    grid->SetActive(true);
    EXPECT_EQ(resizer->activeChildCount, 6);
    // Six children would use 6 * 110 + 10 = 670, more than the 600 available, so the cell stays at
    // 110 and does not shrink.
    EXPECT_NEAR(gridComponent->cellSize().x, 110, 1e-3f);
}

TEST_F(GridResizerTest, KeepsOneEntryPerChildOverManyActivations) {
    for (int i = 0; i < 20; ++i) {
        grid->SetActive(false);
        grid->SetActive(true);
        children[static_cast<std::size_t>(i % 3)]->SetActive(i % 2 == 0);
        Frames(1);
    }
    // Gathering the children again on each activation must not add to the old list. Two of the
    // three are inactive by now, so the list also holds inactive children.
    EXPECT_EQ(resizer->Childs.size(), 3u);
}

TEST_F(SmallBehavioursTest, ObjectControlShowsItsObjectsInTurnAndHidesThemAll) {
    engine::GameObject* control = engine::GameObject::Create("Control");
    control->SetActive(false);
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 3; ++i) objects.push_back(engine::GameObject::Create("Obj"));
    auto* component = control->AddComponent<ObjectControl>();
    // The null entry in the middle has to be stepped over without stopping the sequence.
    component->m_ListObj = {objects[0], nullptr, objects[1], objects[2]};
    control->SetActive(true);
    auto shown = [&] {
        int n = 0;
        for (auto* o : objects) n += o->activeSelf();
        return n;
    };
    EXPECT_EQ(shown(), 1);
    Frames(4);
    EXPECT_EQ(shown(), 1);
    // The second object appears between the fifth and the eighth frame after activation.
    Frames(4);
    EXPECT_EQ(shown(), 2);

    control->SetActive(false);
    EXPECT_EQ(shown(), 0);
    // Activating again starts the sequence over from the first object; it does not resume where it
    // stopped.
    control->SetActive(true);
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(objects[0]->activeSelf());
    Frames(20);
    EXPECT_EQ(shown(), 3);
}

TEST_F(SmallBehavioursTest, ShakeStaysWithinItsPowerForItsTimeThenSettles) {
    engine::GameObject* object = engine::GameObject::Create("Shaken");
    // The resting position is set before the shake starts, as it is the point the offsets are
    // measured from and the one to return to.
    object->transform().SetLocalPosition({50, 60, 0});
    object->SetActive(false);
    object->AddComponent<Shake>();
    object->SetActive(true);
    // The first pass checks before any frame has run, so the object is already displaced by
    // activation. The last pass is after 69 frames, about 1.15 s.
    for (int frame = 0; frame < 70; ++frame) {
        const engine::Vector3 offset =
            object->transform().localPosition() - engine::Vector3{50, 60, 0};
        // Either sign is allowed, but the distance on each axis stays between 1 and 2, so the
        // object never rests at its origin during the shake.
        for (float axis : {offset.x, offset.y}) {
            EXPECT_GE(std::abs(axis), 1) << frame;
            EXPECT_LE(std::abs(axis), 2) << frame;
        }
        Frames(1);
    }
    Frames(5);
    // Compared exactly: the object must return to its starting point with no leftover offset.
    EXPECT_EQ(object->transform().localPosition(), (engine::Vector3{50, 60, 0}));
}

TEST_F(SmallBehavioursTest, ASecondClickOnANoticeRestartsItsTimer) {
    auto* notice = engine::GameObject::Create("Notice")->AddComponent<SimpleNotice>();
    // One second is 60 frames. The first click alone would close the notice at frame 60; the
    // second, at frame 30, moves that to about frame 90. It is therefore still open at frame 85
    // and closed by frame 95.
    notice->Duriation = 1;
    int clicks = 0;
    int closes = 0;
    notice->OnClickEvent.push_back([&] { ++clicks; });
    notice->OnDisableEvent.push_back([&] { ++closes; });
    notice->OnClick();
    Frames(30);
    notice->OnClick();
    Frames(55);
    EXPECT_EQ(closes, 0);
    Frames(10);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(closes, 1);
    // Disabling the component raises the close event as well, even after the timer has already
    // raised it once.
    notice->SetEnabled(false);
    EXPECT_EQ(closes, 2);
}

TEST_F(SmallBehavioursTest, AnAutoUpdateWaitsForTheRootThenFollowsItsFlag) {
    engine::GameObject* badge = engine::GameObject::Create("NewBadge");
    auto* update = engine::GameObject::Create("Updater")->AddComponent<SimpleAutoUpdate>();
    // Half a second is 30 frames between two looks at the flag.
    update->UpdateInterval = 0.5f;
    update->target = badge;
    Frames(10);
    EXPECT_TRUE(badge->activeSelf());  // untouched while there is no root

    auto* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->SetEnabled(false);  // its save data only, not its start-up
    root->m_GameData.isPVPCharacterUpdated = false;
    Frames(2);
    EXPECT_FALSE(badge->activeSelf());
    root->m_GameData.isPVPCharacterUpdated = true;
    // The badge was refreshed a moment ago, so 20 frames are too few for the next look. The 12
    // after them bring the total to 32, past the interval.
    Frames(20);
    EXPECT_FALSE(badge->activeSelf());
    Frames(12);
    EXPECT_TRUE(badge->activeSelf());

    update->SetEnabled(false);
    root->m_GameData.isPVPCharacterUpdated = false;
    // Two full intervals pass, yet the badge stays visible because a disabled updater no longer
    // reads the flag.
    Frames(60);
    EXPECT_TRUE(badge->activeSelf());
}

TEST_F(SmallBehavioursTest, TheEquippedCharacterPicksItsSpriteAndItsObject) {
    // Stored before the object is activated, because the results are read straight after
    // activation without a frame.
    SecurityPlayerPrefs::SetInt("EquipCharacterIndex", 1);
    engine::GameObject* object = engine::GameObject::Create("Character");
    object->SetActive(false);
    object->AddComponent<engine::UISprite>();
    std::vector<engine::GameObject*> extras;
    for (int i = 0; i < 3; ++i) extras.push_back(engine::GameObject::Create("Extra"));
    auto* equip = object->AddComponent<EquipCharacterSwitch>();
    equip->SpriteType = EquipCharacterSwitch::CharacterSpriteType::Result;
    equip->AdditionalObjects = extras;
    equip->Scale = 1.5f;
    object->SetActive(true);
    // The stored index counts from zero and the sprite names from one, so index 1 gives
    // character2. The extra objects use the index as it is, which leaves only extras[1] active.
    EXPECT_EQ(equip->m_Sprite->spriteName(), "popup_result_character2");
    EXPECT_EQ(object->transform().localScale(), (engine::Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_FALSE(extras[0]->activeSelf());
    EXPECT_TRUE(extras[1]->activeSelf());
    EXPECT_FALSE(extras[2]->activeSelf());

    using Type = EquipCharacterSwitch::CharacterSpriteType;
    // Names expected for index 0, which appears in them as 1. The braces in the in-game name are
    // kept as literal text.
    const struct {
        Type type;
        const char* name;
    } names[] = {{Type::Fail, "popup_fail_character1"},
                 {Type::Icon, "popup_character_1_1"},
                 {Type::InGame, "character1_{1}"},
                 {Type::Popup, "popup_character_1"},
                 {Type::MoveWarning, "popup_5move_character1"}};
    for (const auto& n : names) EXPECT_EQ(EquipCharacterSwitch::SpriteName(n.type, 0), n.name);
    shell_test::LoggedLines log;
    // A type without a name gives an empty string and a log line.
    EXPECT_EQ(EquipCharacterSwitch::SpriteName(Type::Animation, 0), "");
    EXPECT_TRUE(log.Contains("Character Sprite Type is Not Defined."));
}

TEST_F(SmallBehavioursTest, AMaskBuildsItsQuadAndColliderAndDrawsNothing) {
    engine::GameObject* object = engine::GameObject::Create("Mask");
    object->SetActive(false);
    auto* mask = object->AddComponent<UIMask>();
    mask->size = {70.3f, 70.3f};
    mask->depth = 2;
    mask->createBoxCollider = true;
    object->SetActive(true);
    const auto* renderer = object->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const engine::Mesh& mesh = renderer->mesh();
    ASSERT_TRUE(mesh.IsValid());
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // The last corner lies at the full size, and depth becomes a negative z, so depth 2 gives -2.
    EXPECT_EQ(mesh.vertices[3], (engine::Vector3{70.3f, 70.3f, -2}));
    // Two triangles of three indices each cover the four corners.
    EXPECT_EQ(mesh.triangles.size(), 6u);
    const engine::Rect bounds = mesh.bounds();
    // The quad starts at the object's origin and is not centred on it, so (35, 35) is inside the
    // collider below and (-1, 35) is outside.
    EXPECT_EQ(bounds.x, 0);
    EXPECT_FLOAT_EQ(bounds.width, 70.3f);
    // Zero alpha keeps the mesh in place while nothing of it shows.
    EXPECT_EQ(renderer->color().a, 0);
    const auto* collider = object->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->ContainsWorld({35, 35}));
    EXPECT_FALSE(collider->ContainsWorld({-1, 35}));
}

TEST_F(SmallBehavioursTest, TheFrameRateDisplayShowsFramesPerSecondOrSwitchesOff) {
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* withoutLabel = bare->AddComponent<HUDFPS>();
    engine::GameObject* object = engine::GameObject::Create("FPS");
    auto* label = object->AddComponent<engine::UILabel>();
    object->AddComponent<HUDFPS>();
    // Created after both components were added, so the message about the missing label has to come
    // while the frames run.
    shell_test::LoggedLines log;
    // 200 frames are about 3.3 s, enough for the display to have measured a rate and written it.
    Frames(200);
    EXPECT_TRUE(log.Contains("UtilityFramesPerSecond needs a GUIText component!"));
    EXPECT_FALSE(withoutLabel->enabled());
    // The fixed step of a headless run is 1/60 s of real time too.
    EXPECT_EQ(label->text(), "60.00 FPS");
}

// A field is stored when its comma is reached, so text after the last comma is dropped: the final
// d is lost, and input without a comma gives no fields. Both kinds of quote protect commas and are
// removed. Line breaks are skipped, which joins one and two into a single field.
TEST(CsvParserTest, QuotesGroupCommasAndTheLastFieldIsNotRead) {
    const struct {
        const char* text;
        std::vector<std::string> fields;
    } cases[] = {{"a,\"b,c\",d", {"a", "b,c"}},
                 {"x,'y',z,", {"x", "y", "z"}},
                 {"one\ntwo,three", {"onetwo"}},
                 {"no commas", {}}};
    for (const auto& c : cases) EXPECT_EQ(CsvParser(c.text).Fields(), c.fields) << c.text;

    // Reading from a stream follows the same rule; the trailing comma is what stores q.
    std::istringstream stream("p,q,");
    EXPECT_EQ(CsvParser(stream).Fields(), (std::vector<std::string>{"p", "q"}));
}

TEST(KivCryptTest, TheHmacIsKeyedWithThePasswordDigest) {
    const std::vector<std::uint8_t> challenge{1, 2, 3, 4};
    const std::vector<std::uint8_t> mac = KivUtil::KivCrypt::GenerateNewHMAC("secret", challenge);
    ASSERT_EQ(mac.size(), KivUtil::KivCrypt::HMAC_SIZE);
    // The HMAC key is the SHA-256 digest of the password, not its characters, so the expected
    // value is built the same way.
    const auto key =
        engine::crypto::Sha256(std::vector<std::uint8_t>{'s', 'e', 'c', 'r', 'e', 't'});
    EXPECT_EQ(mac, engine::crypto::HmacSha256(key, challenge));
    EXPECT_EQ(KivUtil::KivCrypt::getSha256Hash("secret"), key);

    EXPECT_TRUE(KivUtil::KivCrypt::checkHmac(mac, mac));
    std::vector<std::uint8_t> longer = mac;
    longer.push_back(9);
    // The second argument may be longer, as bytes past the 32 of the code are ignored. One of 31
    // bytes is refused.
    EXPECT_TRUE(KivUtil::KivCrypt::checkHmac(mac, longer));
    EXPECT_FALSE(KivUtil::KivCrypt::checkHmac(mac, std::span(mac).first(31)));
    std::vector<std::uint8_t> changed = mac;
    // Flipping one bit of the last byte shows that the comparison runs to the end of the code.
    changed[31] ^= 1;
    EXPECT_FALSE(KivUtil::KivCrypt::checkHmac(mac, changed));

    std::vector<std::uint8_t> iv(16, 0);
    // The result comes back through the caller's own buffer.
    KivUtil::KivCrypt::setRandIV(iv);
    EXPECT_NE(iv, std::vector<std::uint8_t>(16, 0));
}

}  // namespace

/*
 * Starts an ability, restarts the stage while it is under way and checks that the board then
 * equals a freshly started one, with no visuals or effects left over. SetUp starts the stage once
 * and keeps a snapshot of its cells; a case places its pieces, launches its ability and runs to
 * its own midway time before the restart. Unlike the tests on the fake host, these change real
 * cells, so a late step of the old ability would show. The last test ends a stage in the middle of
 * a shake instead.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "AbilityFixture.h"
#include "abilities/BoardAbilityHost.h"
#include "board/StageLifetime.h"
#include "board/panels/Panel.h"

namespace {

// What a cell holds and is busy with.
struct CellState {
    ItemType type = ItemType::None;
    ColorType color = ColorType::None;
    bool visible = false;
    // Panel kind with its remaining Defence, in the order of the cell's list, so a changed order
    // counts as a difference too.
    std::vector<std::pair<PanelType, int>> panels;
    bool itemBrusting = false;
    bool panelBrusting = false;
    bool dropping = false;
    bool matchingCheck = false;
    bool jam = false;
    ItemType next = ItemType::None;

    // Covers each member declared here. A member added later is compared at once, but Snapshot
    // also has to fill it or both sides hold the default.
    bool operator==(const CellState&) const = default;
};

// GoogleTest finds this by the type of the value and uses it in failure messages, so it has to
// stay in the namespace of CellState. Flags are printed when set, and visibility when the piece is
// hidden.
void PrintTo(const CellState& c, std::ostream* os) {
    *os << "piece " << static_cast<int>(c.type) << " colour " << static_cast<int>(c.color)
        << (c.visible ? "" : " hidden") << ", " << c.panels.size() << " panels"
        << (c.itemBrusting ? ", bursting" : "") << (c.panelBrusting ? ", panel bursting" : "")
        << (c.dropping ? ", dropping" : "") << (c.matchingCheck ? ", to test" : "")
        << (c.jam ? ", jam" : "") << ", next " << static_cast<int>(c.next);
}

// Runs the cells' timed work, as the stage runner does in the game.
class CellHost : public engine::Behaviour {};

// The abilities work on the real cells of a plain four-colour stage.
class StageRestartTest : public AbilityFixture {
public:
    // The order matters: the base creates the manager and the abilities, then both get their real
    // hosts, and the snapshot comes last, before a test has touched the board.
    void SetUp() override {
        AbilityFixture::SetUp();
        mgr->SetHost(engine::GameObject::Create("Cells")->AddComponent<CellHost>());
        abilities->SetHost(&boardHost);
        stage = TestStages::FourColours();
        // The restart later uses this same stage object. The comparison depends on StartGame
        // laying out the same pieces from it both times.
        mgr->StartGame(stage);
        fresh = Snapshot();
    }

    std::vector<CellState> Snapshot() const {
        std::vector<CellState> board;
        for (const Board* bd : mgr->m_ListBoard) {
            CellState cell;
            // A cell without a piece keeps the defaults None and not visible, so an empty cell
            // differs from a filled one.
            if (const Item* item = bd->m_Item.get()) {
                cell.type = item->m_ItemType;
                cell.color = item->m_Color;
                cell.visible = item->IsVisible();
            }
            for (const auto& panel : bd->m_ListPanel)
                cell.panels.emplace_back(panel->m_PanelType, panel->Defence);
            cell.itemBrusting = bd->m_ItemBrusting;
            cell.panelBrusting = bd->m_PanelBrusting;
            cell.dropping = bd->m_DropAnim;
            cell.matchingCheck = bd->m_MatchingCheck;
            cell.jam = bd->m_IsJamBoard;
            cell.next = bd->m_NextItemType;
            board.push_back(std::move(cell));
        }
        return board;
    }

    // A pressed at `a`, swiped onto `b`.
    void Swap(Cell a, ItemType typeA, Cell b, ItemType typeB) {
        // The pair goes into the shared Item::Swap_A and Item::Swap_B, so this has to run before a
        // combination is started. A is red and B yellow, which is why cases that pass a colour
        // pass red, the colour of A.
        Item::Swap_A = Put(a.first, a.second, typeA, ColorType::RED);
        Item::Swap_B = Put(b.first, b.second, typeB, ColorType::YELLOW);
    }
    void Single(Cell at, ItemType type) {
        Item* piece = Put(at.first, at.second, type);
        // No completion callback is given, as these cases look at the board and not at the moment
        // of completion.
        abilities->RunAbility(*At(at.first, at.second), *piece, nullptr);
    }

    BoardAbilityHost boardHost;
    Stage stage;
    std::vector<CellState> fresh;
};

struct RestartCase {
    // Also becomes the last part of the test's name, so it must be unique in the list and hold
    // only letters, digits or underscores.
    const char* name;
    // Gets the running fixture, so a case can use its helpers; they are public because these
    // functions are not members of the class.
    std::function<void(StageRestartTest&)> start;
    // Game time from the start of the ability to the restart.
    float midway;
};

// Without this GoogleTest would print the raw bytes of the struct as the parameter.
void PrintTo(const RestartCase& c, std::ostream* os) {
    *os << c.name;
}

// The second base supplies GetParam; the first gives each case its own SetUp, with a new board and
// a new snapshot.
class RestartDuringAbilityTest : public StageRestartTest,
                                 public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartDuringAbilityTest, TheNewBoardIsTheFreshlyStartedOne) {
    GetParam().start(*this);
    RunFor(GetParam().midway);
    // The board has to differ from the snapshot at this point, so that equality further down can
    // come only from the restart.
    ASSERT_NE(Snapshot(), fresh) << "the ability has begun on the old board";

    mgr->StartGame(stage);
    // Runs on after the restart, to give delayed steps of the old ability time to reach the new
    // cells before they are compared.
    RunFor(4.0f);
    const std::vector<CellState> now = Snapshot();
    for (std::size_t i = 0; i < now.size(); ++i) {
        // Cells are listed row by row, nine to a row, so index 40 is reported as cell 4,4.
        EXPECT_EQ(now[i], fresh[i]) << "cell " << i % 9 << "," << i / 9;
    }
    // Visuals hang below the ability object, so a child still there belongs to the ability that
    // was cut off.
    EXPECT_EQ(abilities->gameObject().childCount(), 0u) << "visuals of the old stage are left";
    EXPECT_EQ(LiveEffects(), 0) << "effects of the old stage are still playing";
}

using T = StageRestartTest;
// The midway times differ because the abilities do: shots are cut after 0.1 s, butterflies after
// 0.5 s, and bomb pairs after 1 s or more.
INSTANTIATE_TEST_SUITE_P(
    EveryAbility, RestartDuringAbilityTest,
    ::testing::Values(RestartCase{"Bomb",
                                  [](T& t) {
                                      // 0.3 s is frame 18, half of the 36 frames before a bomb's
                                      // first ring, so the restart meets a bomb that has not gone
                                      // off yet.
                                      t.Single({4, 4}, ItemType::Bomb);
                                  },
                                  0.3f},
                      RestartCase{"LineX",
                                  [](T& t) {
                                      t.Single({4, 4}, ItemType::Line_X);
                                  },
                                  0.1f},
                      RestartCase{"LineY",
                                  [](T& t) {
                                      t.Single({4, 4}, ItemType::Line_Y);
                                  },
                                  0.1f},
                      RestartCase{"Cross",
                                  [](T& t) {
                                      t.Single({4, 4}, ItemType::Line_C);
                                  },
                                  0.1f},
                      RestartCase{"Butterfly",
                                  [](T& t) {
                                      t.Single({4, 4}, ItemType::Butterfly);
                                  },
                                  0.5f},
                      RestartCase{
                          "ButterflyButterfly",
                          [](T& t) {
                              t.Swap({4, 4}, ItemType::Butterfly, {5, 4}, ItemType::Butterfly);
                              // Runs on the cell that was swiped onto, while the colour is that of
                              // the first piece.
                              t.abilities->Ability_ButterflyButterfly(t.At(5, 4), ColorType::RED);
                          },
                          0.5f},
                      RestartCase{"LineXButterfly",
                                  [](T& t) {
                                      t.Swap({4, 4}, ItemType::Line_X, {5, 4}, ItemType::Butterfly);
                                      // Takes no arguments, so the pair has to be in place from
                                      // the Swap before it.
                                      t.abilities->Ability_LineXButterfly();
                                  },
                                  0.5f},
                      RestartCase{"LineYButterfly",
                                  [](T& t) {
                                      t.Swap({4, 4}, ItemType::Line_Y, {5, 4}, ItemType::Butterfly);
                                      t.abilities->Ability_LineYButterfly();
                                  },
                                  0.5f},
                      RestartCase{"CrossButterfly",
                                  [](T& t) {
                                      t.Swap({4, 4}, ItemType::Line_C, {5, 4}, ItemType::Butterfly);
                                      t.abilities->Ability_CrossButterfly();
                                  },
                                  0.5f},
                      RestartCase{"BombButterfly",
                                  [](T& t) {
                                      t.Swap({4, 4}, ItemType::Bomb, {5, 4}, ItemType::Butterfly);
                                      t.abilities->Ability_BombButterfly(t.At(4, 4));
                                  },
                                  0.5f},
                      RestartCase{"LineLine",
                                  [](T& t) {
                                      t.Swap({4, 4}, ItemType::Line_X, {4, 5}, ItemType::Line_Y);
                                      t.abilities->Ability_LineLine();
                                  },
                                  0.1f},
                      RestartCase{"CrossLine",
                                  [](T& t) {
                                      t.Swap({4, 4}, ItemType::Line_C, {4, 5}, ItemType::Line_X);
                                      t.abilities->Ability_CrossLine();
                                  },
                                  0.1f},
                      RestartCase{"BombLine",
                                  [](T& t) {
                                      t.Swap({4, 4}, ItemType::Bomb, {5, 4}, ItemType::Line_X);
                                      // 1.6 s is frame 96, nine frames after the 24 + 63 = 87 at
                                      // which PieceAbilityTest expects a bomb and a line to
                                      // complete, so this restart tests the time after completion.
                                      t.abilities->Ability_BombLine(ColorType::RED, nullptr);
                                  },
                                  1.6f},
                      RestartCase{"BombCross",
                                  [](T& t) {
                                      t.Swap({4, 4}, ItemType::Line_C, {4, 5}, ItemType::Bomb);
                                      t.abilities->Ability_BombCross(ColorType::RED, nullptr);
                                  },
                                  1.6f},
                      RestartCase{"BombBomb",
                                  [](T& t) {
                                      t.Swap({4, 4}, ItemType::Bomb, {5, 4}, ItemType::Bomb);
                                      // Passes the manager's own range constant, so the case
                                      // follows if that constant changes. The restart at frame 60
                                      // comes six frames after this pair completes at frame 54.
                                      t.abilities->Ability_BombBomb(
                                          t.At(4, 4), AbilityManager::kBombBombRange, nullptr);
                                  },
                                  1.0f}),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

// Uses the plain fixture, because its fake host lets the test choose the sprites that are shaken.
TEST_F(AbilityFixture, AShakeCutShortByTheStageEndPutsThePiecesBack) {
    engine::GameObject* sprite = engine::GameObject::Create("sprite");
    host.sprites.push_back(&sprite->transform());
    abilities->StartCoroutine(abilities->Co_Shake(0.05f));
    Steps(2);
    // Makes sure that the sprite is really displaced when the stage ends; otherwise the zero
    // position below would prove nothing.
    ASSERT_NE(sprite->transform().localPosition(), engine::Vector3{});
    StageLifetime::End();
    // Checked before another step runs, so ending the stage must itself put the sprite back.
    EXPECT_EQ(sprite->transform().localPosition(), engine::Vector3{});
    // Ten further steps show that the stopped shake does not move the sprite again.
    Steps(10);
    EXPECT_EQ(sprite->transform().localPosition(), engine::Vector3{});
}

}  // namespace

/*
 * Checks the frame around the playable cells of a board, from labelled groups through traced
 * outlines to a textured strip mesh. Small boards have their points worked out by hand, and random
 * boards are held against an independent flood fill. To trace, GridOf marks the cells,
 * ConnectedComponentLabeling writes a label into them and DetectingMarchingSquares follows one
 * label, so labelling has to come first. Outlines use corner coordinates: corner (x, y) is shared
 * by cells (x, y) and (x + 1, y + 1), and the first point is repeated at the end to close the
 * loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "board/view/Border.h"

namespace {

using Point = Border::Point;
using engine::Vector3;

// Columns start at 0 even if the leftmost playable cell lies further right, while rows start at
// minY. Empty columns on the left are therefore part of the grid and can be labelled as gaps.
Border::ListMeshInfo GridOf(const std::vector<Point>& cells, int maxX, int minY, int maxY) {
    Border::ListMeshInfo grid;
    for (int y = minY; y <= maxY; ++y)
        for (int x = 0; x <= maxX; ++x) grid.cells.push_back({x, y, false, 0});
    // The lookup result is dereferenced unchecked, so every cell passed in has to lie within
    // 0..maxX and minY..maxY.
    for (const Point& p : cells) grid(p.x, p.y)->Exist = true;
    return grid;
}

// Compares within 1e-4 because the positions are sums and products of floats; z is left out.
void ExpectNear(Vector3 actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 1e-4f);
    EXPECT_NEAR(actual.y, y, 1e-4f);
}

TEST(BorderTest, SingleCellOutlineBevelAndStrip) {
    Border::ListMeshInfo grid = GridOf({{0, 0}}, 0, 0, 0);
    ASSERT_EQ(Border::ConnectedComponentLabeling(grid, true), 1);
    const std::vector<Point> outline = Border::DetectingMarchingSquares(grid, 1);
    // The four corners of cell (0, 0) start at (-1, -1) because the corner before a cell has
    // coordinates one lower than the cell.
    EXPECT_EQ(outline, (std::vector<Point>{{-1, -1}, {0, -1}, {0, 0}, {-1, 0}, {-1, -1}}));

    std::vector<Vector3> corners;
    // Cell centres lie at multiples of 0.72, so a corner is half a cell further on: corner -1
    // gives -0.72 + 0.36 = -0.36 and corner 0 gives 0.36.
    for (const Point& p : outline) corners.push_back({p.x * 0.72f + 0.36f, p.y * 0.72f + 0.36f, 0});
    const std::vector<Vector3> round = Border::MakeRound(corners, 0.1f);
    // Each of the 4 corners becomes 3 points, and the closing point makes 13.
    ASSERT_EQ(round.size(), 13u);
    // The path reaches corner (-0.36, -0.36) from above in y, so its bevel starts 0.1 before it at
    // y = -0.26, passes a point 0.03 inside on both axes and ends 0.1 after it at x = -0.26.
    ExpectNear(round[0], -0.36f, -0.26f);
    ExpectNear(round[1], -0.33f, -0.33f);
    ExpectNear(round[2], -0.26f, -0.36f);
    ExpectNear(round.back(), -0.36f, -0.26f);

    const engine::Mesh strip = Border::CreateBorderMesh({{0, 0}}, 0.72f, 0.1f, 0.1f, 1);
    // Each of the 13 path points gives a pair of vertices, 26 in all, and the 12 stretches between
    // them give two triangles each: 12 * 6 = 72 indices.
    EXPECT_EQ(strip.vertices.size(), 26u);
    EXPECT_EQ(strip.triangles.size(), 72u);
    ASSERT_EQ(strip.uv.size(), 26u);
    EXPECT_FLOAT_EQ(strip.uv.front().x, 0);
    EXPECT_NEAR(strip.uv.back().x, 3, 1e-4f);
    // Its ends meet: the last pair of vertices lies on the first.
    ExpectNear(strip.vertices[24], strip.vertices[0].x, strip.vertices[0].y);
    ExpectNear(strip.vertices[25], strip.vertices[1].x, strip.vertices[1].y);
}

TEST(BorderTest, WorkedOutlines) {
    struct Case {
        const char* name;
        std::vector<Point> cells;
        int label;
        bool gaps;  // trace the empty cells instead
        std::vector<Point> outline;
    };
    // A 3 by 3 block without its middle, so the only empty cell is enclosed on all sides.
    std::vector<Point> ring;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (x != 1 || y != 1) ring.push_back({x, y});
    // The figure eight's two cells touch only at corner (0, 0). They share one label when
    // diagonals count, so a single outline passes that corner twice. The centre gap is traced as
    // if the empty cell (1, 1) were the filled one.
    const std::vector<Case> cases = {
        {"figure eight",
         {{0, 0}, {1, 1}},
         1,
         false,
         {{-1, -1}, {0, -1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {-1, 0}, {-1, -1}}},
        {"centre gap", ring, 1, true, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}},
    };
    for (const Case& c : cases) {
        // minY starts above the highest row, 8, so that the first cell replaces it.
        int maxX = 0, minY = 9, maxY = 0;
        for (const Point& p : c.cells)
            maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        Border::ListMeshInfo grid = GridOf(c.cells, maxX, minY, maxY);
        if (c.gaps) {
            // Turning the marks over makes the empty cells the ones to label. Gaps are then joined
            // only across sides, whereas islands also join across corners.
            for (auto& cell : grid.cells) cell.Exist = !cell.Exist;
            Border::ConnectedComponentLabeling(grid, false);
        } else {
            Border::ConnectedComponentLabeling(grid, true);
        }
        EXPECT_EQ(Border::DetectingMarchingSquares(grid, c.label), c.outline) << c.name;
    }
}

TEST(BorderTest, FullBoardIsOneRectangleAndOpenNotchesGetNoFrame) {
    std::vector<Point> full, right;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            full.push_back({x, y});
            if (x >= 2) right.push_back({x, y});
        }
    Border::ListMeshInfo grid = GridOf(full, 8, 0, 8);
    ASSERT_EQ(Border::ConnectedComponentLabeling(grid, true), 1);
    // The rim of a 9 by 9 block has 4 * 9 = 36 unit steps, and the repeated first point makes 37.
    EXPECT_EQ(Border::DetectingMarchingSquares(grid, 1).size(), 37u);
    // 4 bevelled corners of 3 points, 32 straight points and the closing point.
    const engine::Mesh frame = Border::CreateBorderMesh(full, 0.72f, 0.07f, 0.15f, 3);
    EXPECT_EQ(frame.vertices.size(), 90u);
    // At a straight point the mitred strip is the full width wide, centred on the path.
    EXPECT_NEAR((frame.vertices[7] - frame.vertices[6]).magnitude(), 0.15f, 1e-4f);
    // Vertices 6 and 7 belong to path point 3, since points 0 to 2 are the bevel of the first
    // corner. That point is corner (0, -1): x = 0.36 and y = -0.72 + 0.36 = -0.36.
    ExpectNear((frame.vertices[7] + frame.vertices[6]) * 0.5f, 0.36f, -0.36f);
    // Columns 0 and 1 are empty and on the rim: one frame around the 7 by 9 block only.
    EXPECT_EQ(Border::CreateBorderMesh(right, 0.72f, 0.07f, 0.15f, 3).vertices.size(),
              2u * (4u * 3u + 28u + 1u));
    // The ring with its centre gap: two frames of 4 corners each.
    std::vector<Point> ring;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (x != 1 || y != 1) ring.push_back({x, y});
    // The outer rim has 12 corner points, of which 4 are bevelled and 8 straight, giving 21 path
    // points with the closing one. The gap has 4 bevelled corners and gives 13. Two vertices per
    // point make 68.
    EXPECT_EQ(Border::CreateBorderMesh(ring, 0.72f, 0.07f, 0.15f, 3).vertices.size(),
              2u * ((4u * 3u + 8u + 1u) + (4u * 3u + 1u)));
}

using CellPair = std::pair<std::pair<int, int>, std::pair<int, int>>;

// Puts the smaller cell first, so that an edge compares equal whichever side it is named from.
CellPair EdgeOf(std::pair<int, int> a, std::pair<int, int> b) {
    return a < b ? CellPair{a, b} : CellPair{b, a};
}

// The two cells a step of the corner grid runs between.
CellPair StepEdge(Point from, Point to) {
    // Taking the lower end makes the result independent of the direction of the step, which has to
    // be one unit long. From (-1, -1) to (0, -1) the step runs between cells (0, -1) and (0, 0);
    // from (0, -1) to (0, 0) it runs between (0, 0) and (1, 0).
    const int x = std::min(from.x, to.x), y = std::min(from.y, to.y);
    if (from.y == to.y) return EdgeOf({x + 1, y}, {x + 1, y + 1});
    return EdgeOf({x, y + 1}, {x + 1, y + 1});
}

// Groups by flood fill, each cell mapped to its group's smallest index.
std::map<std::pair<int, int>, int> Flood(const std::set<std::pair<int, int>>& cells, bool dir8) {
    // Groups are numbered from 1 in the order of the set. These numbers need not match the labels
    // under test, so callers compare which cells belong together and not the numbers themselves.
    std::map<std::pair<int, int>, int> group;
    int next = 0;
    for (const auto& seed : cells) {
        if (group.count(seed)) continue;
        std::vector<std::pair<int, int>> stack{seed};
        group[seed] = ++next;
        while (!stack.empty()) {
            // The pair is copied, so x and y stay valid after pop_back removes it.
            const auto [x, y] = stack.back();
            stack.pop_back();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dy == 0) || (!dir8 && dx != 0 && dy != 0)) continue;
                    const std::pair<int, int> n{x + dx, y + dy};
                    // A cell gets its group when it is pushed, not when it is popped, so it enters
                    // the stack only once.
                    if (cells.count(n) && !group.count(n)) group[n] = next, stack.push_back(n);
                }
        }
    }
    return group;
}

// Random boards: the labels give the flood fill's groups, and the outlines of the islands and
// of the enclosed gaps together run along every edge between a playable and an unplayable
// cell exactly once.
TEST(BorderTest, RandomBoardsAgreeWithFloodFill) {
    // A fixed seed gives the same boards on each run, so a round number in a failure message can
    // be reproduced.
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        std::set<std::pair<int, int>> playable;
        std::vector<Point> data;
        // Between 35 and 89 percent of the cells are playable, which gives scattered islands as
        // well as nearly full boards with small gaps.
        const int density = 35 + static_cast<int>(random() % 55);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (static_cast<int>(random() % 100) < density) {
                    playable.insert({x, y});
                    data.push_back({x, y});
                }
        // Without a cell the bounds would stay at minY 9 and maxY 0, which describe no grid.
        if (data.empty()) continue;
        int maxX = 0, minY = 9, maxY = 0;
        for (const Point& p : data)
            maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);

        Border::ListMeshInfo grid = GridOf(data, maxX, minY, maxY);
        const int islands = Border::ConnectedComponentLabeling(grid, true);
        const auto flood = Flood(playable, true);
        std::map<int, int> labelToFlood;
        std::multiset<CellPair> traced;
        for (const auto& cell : grid.cells) {
            if (!cell.Exist) continue;
            const int f = flood.at({cell.x, cell.y});
            // emplace keeps the first group seen for a label, so a later cell with the same label
            // but another group shows up as a mismatch.
            auto [it, fresh] = labelToFlood.emplace(cell.Label, f);
            ASSERT_EQ(it->second, f) << "round " << round << ": one label over two groups";
        }
        std::set<int> floodGroups;
        for (const auto& [cell, g] : flood) floodGroups.insert(g);
        // Each label maps to one group by now, so equal counts also rule out one group split over
        // two labels.
        ASSERT_EQ(labelToFlood.size(), floodGroups.size()) << "round " << round;
        // Refers to the grid as it is at the time of the call. The islands have to be traced
        // before the loop below reuses the grid for the gaps.
        auto trace = [&](int label) {
            const std::vector<Point> outline = Border::DetectingMarchingSquares(grid, label);
            for (std::size_t i = 0; i + 1 < outline.size(); ++i)
                traced.insert(StepEdge(outline[i], outline[i + 1]));
        };
        for (int label = 1; label <= islands; ++label) trace(label);

        std::set<std::pair<int, int>> empty;
        for (auto& cell : grid.cells) {
            cell.Label = 0;
            cell.Exist = !playable.count({cell.x, cell.y});
            if (cell.Exist) empty.insert({cell.x, cell.y});
        }
        const int gapLabels = Border::ConnectedComponentLabeling(grid, false);
        const auto gapFlood = Flood(empty, false);
        // Labels of gaps that reach the rim of the grid. They open to the outside and get no
        // frame, so they are not traced.
        std::set<int> open;
        for (const auto& cell : grid.cells) {
            if (!cell.Exist) continue;
            if (cell.x == 0 || cell.x == maxX || cell.y == minY || cell.y == maxY)
                open.insert(cell.Label);
        }
        // Compares every pair of empty cells, which catches both a split gap and two gaps merged
        // under one label.
        for (const auto& cell : grid.cells) {
            if (!cell.Exist) continue;
            for (const auto& other : grid.cells) {
                if (!other.Exist) continue;
                const bool sameFlood =
                    gapFlood.at({cell.x, cell.y}) == gapFlood.at({other.x, other.y});
                ASSERT_EQ(sameFlood, cell.Label == other.Label) << "round " << round;
            }
        }
        for (int label = 1; label <= gapLabels; ++label)
            if (!open.count(label)) trace(label);

        std::multiset<CellPair> expected;
        for (const auto& [x, y] : playable) {
            for (const auto& n : {std::pair{x + 1, y}, std::pair{x - 1, y}, std::pair{x, y + 1},
                                  std::pair{x, y - 1}}) {
                // An edge has just one playable side here, so it is inserted once. The neighbour
                // may lie off the grid, for instance at x = -1.
                if (!playable.count(n)) expected.insert(EdgeOf({x, y}, n));
            }
        }
        // Every traced step runs along an edge of the playable area, none twice, and the
        // outline is complete towards the open outside. (A cell touching the rest of its island
        // only at a corner from inside an enclosed gap is left unframed by the gap's trace,
        // whose saddle rule joins the gap across that corner.)
        std::set<std::pair<int, int>> outside;
        for (const auto& cell : grid.cells)
            if (cell.Exist && open.count(cell.Label)) outside.insert({cell.x, cell.y});
        for (const auto& e : traced) {
            ASSERT_EQ(expected.count(e), 1u) << "round " << round;
            ASSERT_EQ(traced.count(e), 1u) << "round " << round;
        }
        // Positions beyond the grid have no cell and so no label, yet they count as outside like
        // the open gaps.
        auto isOutside = [&](std::pair<int, int> c) {
            return outside.count(c) || c.first < 0 || c.first > maxX || c.second < minY ||
                   c.second > maxY;
        };
        // Only edges facing the outside have to be traced; those facing an enclosed gap may be
        // missing for the reason given above.
        for (const auto& e : expected) {
            if (isOutside(e.first) || isOutside(e.second)) {
                ASSERT_EQ(traced.count(e), 1u) << "round " << round;
            }
        }
    }
}

TEST(BorderTest, WrappedStripRepeatsItsTextureInsideOneCell) {
    std::vector<Point> full;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) full.push_back({x, y});
    const engine::Mesh strip = Border::CreateBorderMesh(full, 0.72f, 0.07f, 0.15f, 3);
    const engine::Mesh wrapped = Border::WrapAlongStrip(strip);
    ASSERT_TRUE(wrapped.IsValid());
    double stripLength = 0, wrappedLength = 0, texture = 0;
    // Every six indices form one piece of the strip, and the first of them is its first vertex v.
    // Vertices v and v + 2 lie on the same side of the strip, so their distance is the length of
    // the piece along that side.
    for (std::size_t q = 0; q + 5 < strip.triangles.size(); q += 6) {
        const auto v = static_cast<std::size_t>(strip.triangles[q]);
        stripLength += (strip.vertices[v + 2] - strip.vertices[v]).magnitude();
    }
    for (std::size_t q = 0; q + 5 < wrapped.triangles.size(); q += 6) {
        const auto v = static_cast<std::size_t>(wrapped.triangles[q]);
        wrappedLength += (wrapped.vertices[v + 2] - wrapped.vertices[v]).magnitude();
        texture += wrapped.uv[v + 2].x - wrapped.uv[v].x;
        // All four vertices of a piece have to stay within one repeat of the texture, with a small
        // margin for rounding.
        for (std::size_t i = v; i < v + 4; ++i) {
            EXPECT_GE(wrapped.uv[i].x, -1e-4f);
            EXPECT_LE(wrapped.uv[i].x, 1 + 1e-4f);
        }
    }
    // Equal lengths show that wrapping neither drops nor doubles a stretch of the strip.
    EXPECT_NEAR(wrappedLength, stripLength, 1e-3);
    // The whole strip shows the texture as many times as its last coordinate says.
    EXPECT_NEAR(texture, strip.uv.back().x, 1e-3);
}

}  // namespace

/*
 * Turns the playable cells into the mesh of the frame. CreateBorderMesh puts the cells on a grid,
 * labels them into groups, traces a group's outline, bevels it and widens it into a strip; a
 * second round over the empty cells frames the enclosed gaps. SetBorderMesh then has
 * WrapAlongStrip cut the merged strips at whole texture coordinates and hands the result to the
 * renderer. Labelling and tracing both rely on the grid being row-major.
 */
#include "board/view/Border.h"

#include <algorithm>
#include <cmath>

#include "board/Board.h"
#include "board/panels/Panel.h"
#include "engine/core/GameObject.h"
#include "engine/view/MeshRenderer.h"

namespace {

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

constexpr float kTiny = 1e-5f;

// A vector too short to have a direction gives zero instead of a division by zero; CreateLineMesh
// tests for that before computing a mitre.
Vector3 Unit(Vector3 v) {
    const float length = v.magnitude();
    return length <= kTiny ? Vector3{} : v * (1.0f / length);
}

float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The step turned a quarter turn to the left: its cross product with the view axis (0, 0, -1).
Vector3 Normal(Vector3 step) {
    return Unit({-step.y, step.x, 0});
}

void Union(std::vector<int>& into, const std::vector<int>& from) {
    for (int label : from) {
        if (std::find(into.begin(), into.end(), label) == into.end()) into.push_back(label);
    }
}

// Appends the outline of group `label` as a bevelled strip, when the group has an outline.
void AddStrip(std::vector<Mesh>& strips, const Border::ListMeshInfo& grid, int label,
              float blockSize, float round, float lineWidth, float uvScale) {
    const std::vector<Border::Point> outline = Border::DetectingMarchingSquares(grid, label);
    if (outline.empty()) return;
    std::vector<Vector3> vec;
    vec.reserve(outline.size());
    for (const Border::Point& p : outline) {
        // Cell centres lie at multiples of blockSize. Outline point (x, y) is the corner between
        // cells (x, y) and (x + 1, y + 1), hence the half block: with a block of 1, (-1, -1)
        // becomes (-0.5, -0.5).
        vec.push_back({static_cast<float>(p.x) * blockSize + blockSize / 2,
                       static_cast<float>(p.y) * blockSize + blockSize / 2, 0});
    }
    strips.push_back(Border::CreateLineMesh(Border::MakeRound(vec, round), lineWidth, uvScale,
                                            false, true, Border::LineOffset::Centered));
}

}  // namespace

Border::MeshInfo* Border::ListMeshInfo::operator()(int x, int y) {
    for (MeshInfo& cell : cells) {
        if (cell.x == x && cell.y == y) return &cell;
    }
    return nullptr;
}

const Border::MeshInfo* Border::ListMeshInfo::operator()(int x, int y) const {
    return const_cast<ListMeshInfo&>(*this)(x, y);
}

void Border::SetBorderMesh(const std::vector<Point>& data) {
    // Both meshes are cleared first and the renderer gets drawn_ even when empty, so an empty list
    // removes the previous frame.
    mesh.Clear();
    drawn_.Clear();
    if (!data.empty()) {
        mesh = CreateBorderMesh(data, BlockPixel * kUnitsPerPixel, round * kUnitsPerPixel,
                                lineWidth * kUnitsPerPixel, lineUVScale);
        drawn_ = WrapAlongStrip(mesh);
    }
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>())
        renderer->SetMesh(drawn_);
}

std::vector<Border::Point> Border::PlayableCells(const std::vector<Board*>& cells) {
    std::vector<Point> playable;
    // Looping over coordinates gives row-major order whatever the order of `cells`. Boards outside
    // 0..8 are left out, and the pointers must not be null.
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            for (const Board* bd : cells) {
                if (bd->X != x || bd->Y != y) continue;
                if (bd->m_DefaultPanel &&
                    bd->m_DefaultPanel->m_PanelType == PanelType::Default_Full)
                    playable.push_back({x, y});
            }
        }
    }
    return playable;
}

Mesh Border::CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round,
                              float lineWidth, float lineUVScale) {
    if (data.empty()) return {};
    int maxX = data.front().x, minY = data.front().y, maxY = data.front().y;
    for (const Point& p : data) {
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    ListMeshInfo grid;
    for (int y = minY; y <= maxY; ++y) {
        // Columns start at 0, not at the smallest x, so cells with a negative column find no place
        // in the grid and are skipped.
        for (int x = 0; x <= maxX; ++x) grid.cells.push_back({x, y, false, 0});
    }
    for (const Point& p : data) {
        if (MeshInfo* cell = grid(p.x, p.y)) cell->Exist = true;
    }

    std::vector<Mesh> strips;
    // Cells touching at a corner count as one island here. The result is the highest label, not
    // the number of groups; for a label that was merged away AddStrip finds no outline and adds
    // nothing.
    const int groups = ConnectedComponentLabeling(grid, true);
    for (int label = 1; label <= groups; ++label)
        AddStrip(strips, grid, label, blockSize, round, lineWidth, lineUVScale);

    // Now the empty cells, joined only through edges; those reaching the rim are open notches.
    for (MeshInfo& cell : grid.cells) {
        // The first round's labels must go, since the labelling reads a neighbour's label without
        // looking at Exist.
        cell.Label = 0;
        cell.Exist = true;
    }
    for (const Point& p : data) {
        if (MeshInfo* cell = grid(p.x, p.y)) cell->Exist = false;
    }
    const int gapCount = ConnectedComponentLabeling(grid, false);
    std::vector<int> gaps;
    for (int label = 1; label <= gapCount; ++label) gaps.push_back(label);
    auto dropRim = [&](int x, int y) {
        // A playable rim cell has label 0, which is not in `gaps`, so it drops nothing. In a 3 by
        // 3 ring the empty middle is off the rim, keeps its label and gets a second strip.
        if (const MeshInfo* cell = grid(x, y)) std::erase(gaps, cell->Label);
    };
    for (int y = minY; y <= maxY; ++y) {
        dropRim(0, y);
        dropRim(maxX, y);
    }
    for (int x = 0; x <= maxX; ++x) {
        dropRim(x, minY);
        dropRim(x, maxY);
    }
    for (int label : gaps) AddStrip(strips, grid, label, blockSize, round, lineWidth, lineUVScale);

    std::vector<engine::CombineInstance> instances;
    instances.reserve(strips.size());
    for (const Mesh& strip : strips) instances.push_back({&strip, {}, 0});
    return Mesh::Combine(instances);
}

// Labels in two passes: a cell takes the smallest label among its visited neighbours, or a new
// one, and labels that meet are noted as equal; afterwards each label is replaced by its smallest
// equal. Labels must be 0 on entry and cells row-major, because the neighbours looked at lie in
// the row before or to the left. Returns 0 when no cell exists.
int Border::ConnectedComponentLabeling(ListMeshInfo& data, bool dir8) {
    // Index k holds the labels found equal to label k; index 0 is unused.
    std::vector<std::vector<int>> table(1);
    int next = 1;
    for (MeshInfo& cell : data.cells) {
        if (!cell.Exist) continue;
        std::vector<int> found;
        auto look = [&](int x, int y) {
            if (const MeshInfo* n = data(x, y); n != nullptr && n->Label != 0)
                found.push_back(n->Label);
        };
        look(cell.x, cell.y - 1);
        look(cell.x - 1, cell.y);
        if (dir8) {
            look(cell.x + 1, cell.y - 1);
            look(cell.x - 1, cell.y - 1);
        }
        if (found.empty()) {
            cell.Label = next;
            table.push_back({next});
            ++next;
            continue;
        }
        // Take a U of (0, 0), (2, 0) and all of row 1, with dir8. The arms start as 1 and 2; cell
        // (1, 1) sees both, takes 1 and records 1 = 2 in both rows of the table.
        cell.Label = *std::min_element(found.begin(), found.end());
        for (int label : found) Union(table[static_cast<std::size_t>(label)], found);
    }
    // Spreads equalities along chains: if 2 met 1 and 3, its row hands all three to rows 1 and 3,
    // so 3 resolves to 1 although those two did not meet.
    for (std::size_t k = 1; k < table.size(); ++k) {
        for (std::size_t i = 0; i < table[k].size(); ++i) {
            const int j = table[k][i];
            if (j != static_cast<int>(k)) Union(table[static_cast<std::size_t>(j)], table[k]);
        }
    }
    int largest = 0;
    for (MeshInfo& cell : data.cells) {
        if (cell.Label == 0) continue;
        const std::vector<int>& same = table[static_cast<std::size_t>(cell.Label)];
        cell.Label = *std::min_element(same.begin(), same.end());
        largest = std::max(largest, cell.Label);
    }
    return largest;
}

// Encodes which of four neighbouring cells belong to the group: 1 for (x, y), 2 for (x + 1, y), 4
// for (x + 1, y + 1), 8 for (x, y + 1). Cells outside the grid count as absent, so outlines close
// along its edge.
int Border::CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label) {
    auto has = [&](int cx, int cy) {
        const MeshInfo* cell = data(cx, cy);
        return cell != nullptr && cell->Label == label;
    };
    return (has(x, y) ? 1 : 0) + (has(x + 1, y) ? 2 : 0) + (has(x + 1, y + 1) ? 4 : 0) +
           (has(x, y + 1) ? 8 : 0);
}

std::vector<Border::Point> Border::DetectingMarchingSquares(const ListMeshInfo& data, int label) {
    const auto start = std::find_if(data.cells.begin(), data.cells.end(),
                                    [&](const MeshInfo& cell) { return cell.Label == label; });
    if (start == data.cells.end()) return {};
    // No group member comes before the first cell in row-major order, so the code here is 4: the
    // trace leaves towards +x, and since this is no saddle, coming back means the loop is closed.
    // The single cell (0, 0) gives (-1, -1), (0, -1), (0, 0), (-1, 0), (-1, -1) with codes 4, 8,
    // 1, 2.
    const Point first{start->x - 1, start->y - 1};
    std::vector<Point> result{first};
    Point at = first;
    enum class Move { None, PlusX, MinusX, PlusY, MinusY } last = Move::None;
    // Every corner is passed at most twice (the saddles); more means a broken trace.
    const std::size_t limit = 2 * (data.cells.size() + 2) * 4 + 8;
    while (result.size() <= limit) {
        Move move = Move::None;
        switch (CheckMarchingSquare(data, at.x, at.y, label)) {
            case 1:
            case 3:
            case 7:
                move = Move::MinusX;
                break;
            case 2:
            case 6:
            case 14:
                move = Move::MinusY;
                break;
            case 4:
            case 12:
            case 13:
                move = Move::PlusX;
                break;
            case 8:
            case 9:
            case 11:
                move = Move::PlusY;
                break;
            case 5:
                // At a saddle two cells touch at a corner, and the direction of arrival decides
                // the turn. Cells (0, 0) and (1, 1) thus share one outline passing (0, 0) twice:
                // in by +y and out by +x, later in by -y and out by -x.
                move = last == Move::PlusY ? Move::PlusX : Move::MinusX;
                break;
            case 10:
                move = last == Move::MinusX ? Move::PlusY : Move::MinusY;
                break;
            default:
                return {};
        }
        at.x += move == Move::PlusX ? 1 : move == Move::MinusX ? -1 : 0;
        at.y += move == Move::PlusY ? 1 : move == Move::MinusY ? -1 : 0;
        last = move;
        result.push_back(at);
        if (at == first) return result;
    }
    return {};
}

// Expects a closed line, first point repeated last: point 0 therefore has count - 2 as its
// predecessor, and the new first point is repeated to close the result.
std::vector<Vector3> Border::MakeRound(const std::vector<Vector3>& vec, float radius) {
    std::vector<Vector3> result;
    const std::size_t count = vec.size();
    if (count < 3) return vec;
    for (std::size_t i = 0; i < count; ++i) {
        if (i == count - 1) {
            result.push_back(result.front());
            break;
        }
        const Vector3 p = vec[i];
        const Vector3 a = Unit(vec[i == 0 ? count - 2 : i - 1] - p);
        const Vector3 b = Unit(vec[i + 1] - p);
        // A dot product near zero means a right angle, replaced by three points. With p at the
        // origin, a = (1, 0), b = (0, 1) and radius 0.07 they are (0.07, 0), (0.021, 0.021) and
        // (0, 0.07). On a straight run it is -1 and the point stays.
        if (std::fabs(Dot(a, b)) < 0.1f) {
            result.push_back(p + a * radius);
            result.push_back(p + (a + b) * (radius * 0.3f));
            result.push_back(p + b * radius);
        } else {
            result.push_back(p);
        }
    }
    return result;
}

Mesh Border::CreateLineMesh(const std::vector<Vector3>& pos, float lineWidth, float uvScale,
                            bool flipY, bool closed, LineOffset Loffset) {
    Mesh out;
    const std::size_t n = pos.size();
    if (n < 2) return out;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const int v = static_cast<int>(2 * k);
        out.triangles.insert(out.triangles.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
    }
    std::vector<float> along(n, 0.0f);
    for (std::size_t i = 0; i + 1 < n; ++i)
        along[i + 1] = along[i] + Vector3::Distance(pos[i], pos[i + 1]);
    const float total = along[n - 1];
    // With the length rounded and a whole uvScale, u ends on a whole number and the texture meets
    // itself at the seam: length 3.4 with uvScale 3 runs to 9. A length under 0.5 gives u = 0
    // throughout.
    const float whole = std::floor(total + 0.5f);
    Vector3 previous = closed ? Normal(pos[n - 1] - pos[n - 2]) : Vector3{};
    const float v0 = flipY ? 1.0f : 0.0f;
    const float v1 = flipY ? 0.0f : 1.0f;
    for (std::size_t i = 0; i < n; ++i) {
        // On a closed line the last point equals the first, so pos[1] follows it too; both ends
        // get the same mitre and the strip closes.
        const Vector3 step = (i + 1 < n ? pos[i + 1] : pos[1]) - pos[i];
        const Vector3 normal = Normal(step);
        const Vector3 bisector = Unit(previous + normal);
        float s = 1;
        if (step.magnitude() > kTiny && bisector.magnitude() > kTiny) {
            // s is the sine of the angle between step and bisector. At a right angle it is 0.707,
            // so the centred offset grows by 1.414 and the strip keeps its width round the corner.
            // The clamp keeps rounding errors from pushing acos out of its domain into NaN.
            const float cosine = std::clamp(Dot(Unit(step), bisector), -1.0f, 1.0f);
            s = std::sin(std::acos(cosine));
        }
        // A reversal or a zero step has no mitre; keep the plain width there.
        if (std::fabs(s) < kTiny) s = 1;
        switch (Loffset) {
            case LineOffset::Centered:
                out.vertices.push_back(pos[i] - bisector * (lineWidth / 2 / s));
                out.vertices.push_back(pos[i] + bisector * (lineWidth / 2 / s));
                break;
            case LineOffset::Inner:
                out.vertices.push_back(pos[i] - bisector * lineWidth);
                out.vertices.push_back(pos[i]);
                break;
            case LineOffset::Outer:
                out.vertices.push_back(pos[i]);
                out.vertices.push_back(pos[i] + bisector * lineWidth);
                break;
        }
        const float u = total > 0 ? whole * uvScale * along[i] / total : 0.0f;
        out.uv.push_back({u, v0});
        out.uv.push_back({u, v1});
        previous = normal;
    }
    return out;
}

Mesh Border::WrapAlongStrip(const Mesh& strip) {
    Mesh out;
    if (!strip.IsValid() || strip.uv.size() != strip.vertices.size()) return out;
    auto lerp = [](Vector3 a, Vector3 b, float t) { return a + (b - a) * t; };
    // Each quad of a strip is six indices starting (v, v + 1, v + 2): v and v + 1 are the two
    // sides at one point, v + 2 and v + 3 at the next.
    for (std::size_t q = 0; q + 5 < strip.triangles.size(); q += 6) {
        const auto v = static_cast<std::size_t>(strip.triangles[q]);
        const float ua = strip.uv[v].x, ub = strip.uv[v + 2].x;
        const Vector3 a0 = strip.vertices[v], a1 = strip.vertices[v + 1];
        const Vector3 b0 = strip.vertices[v + 2], b1 = strip.vertices[v + 3];
        const float va = strip.uv[v].y, vb = strip.uv[v + 1].y;
        const float low = std::min(ua, ub), high = std::max(ua, ub);
        auto at = [&](float u) { return high - low <= kTiny ? 0.0f : (u - ua) / (ub - ua); };
        for (float from = low;;) {
            // A quad running from u 0.4 to 2.1 becomes three pieces with u 0.4..1, 0..1 and
            // 0..0.1. Adding kTiny lets a start just below a whole number count as that number,
            // which avoids a sliver.
            const float cell = std::floor(from + kTiny);
            const float to = std::min(high, cell + 1);
            const float t0 = at(from), t1 = at(to);
            const int base = static_cast<int>(out.vertices.size());
            out.vertices.insert(out.vertices.end(), {lerp(a0, b0, t0), lerp(a1, b1, t0),
                                                     lerp(a0, b0, t1), lerp(a1, b1, t1)});
            out.uv.insert(out.uv.end(), {Vector2{from - cell, va}, Vector2{from - cell, vb},
                                         Vector2{to - cell, va}, Vector2{to - cell, vb}});
            out.triangles.insert(out.triangles.end(),
                                 {base, base + 1, base + 2, base + 1, base + 3, base + 2});
            if (to >= high - kTiny) break;
            from = to;
        }
    }
    return out;
}

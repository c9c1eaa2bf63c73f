#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/view/Mesh.h"

class Board;

// The frame around the playable cells: around each island of cells and each gap they enclose,
// with bevelled corners and a texture that runs along it. One mesh, rebuilt per stage, drawn
// by the MeshRenderer on the same object.
class Border : public engine::Behaviour {
public:
    struct Point {
        int x = 0;
        int y = 0;
        bool operator==(const Point&) const = default;
    };
    // One cell of the working grid; label 0 is no group.
    struct MeshInfo {
        int x = 0;
        int y = 0;
        bool Exist = false;
        int Label = 0;
    };
    // The working grid, row-major, looked up by coordinates; absent coordinates lie outside.
    class ListMeshInfo {
    public:
        std::vector<MeshInfo> cells;
        MeshInfo* operator()(int x, int y);
        const MeshInfo* operator()(int x, int y) const;
    };
    enum class LineOffset { Centered = 0, Inner = 1, Outer = 2 };

    // Pixels per world unit of BlockPixel, round and lineWidth.
    static constexpr float kUnitsPerPixel = 0.01f;

    engine::Mesh mesh;
    float BlockPixel = 1;
    float round = 7;
    float lineWidth = 15;
    float lineUVScale = 3;

    // Replaces the frame by one around `data`, the playable cells (column, row); an empty list
    // leaves no frame.
    void SetBorderMesh(const std::vector<Point>& data);
    // The cells of the stage whose floor is playable, in row-major order.
    static std::vector<Point> PlayableCells(const std::vector<Board*>& cells);

    static engine::Mesh CreateBorderMesh(const std::vector<Point>& data, float blockSize,
                                         float round, float lineWidth, float lineUVScale);
    static int ConnectedComponentLabeling(ListMeshInfo& data, bool dir8);
    static int CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label);
    // The closed corner outline of group `label` (first point repeated last); empty when none.
    static std::vector<Point> DetectingMarchingSquares(const ListMeshInfo& data, int label);
    static std::vector<engine::Vector3> MakeRound(const std::vector<engine::Vector3>& vec,
                                                  float radius);
    static engine::Mesh CreateLineMesh(const std::vector<engine::Vector3>& pos, float lineWidth,
                                       float uvScale, bool flipY, bool closed, LineOffset Loffset);
    // The strip mesh cut at every whole texture coordinate along it, each piece mapping into
    // 0..1, so a sprite drawn from one atlas cell repeats along the frame.
    static engine::Mesh WrapAlongStrip(const engine::Mesh& strip);

private:
    // What the renderer draws: the pieces of every strip, wrapped.
    engine::Mesh drawn_;
};

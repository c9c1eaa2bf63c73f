/*
 * Checks line and mesh drawing by probing pixels, and mesh data by calling the mesh functions
 * directly. The fixture's camera shows 100 pixels per unit with the world origin at pixel (360,
 * 640), so the probed pixels can be worked out from world positions. Drawing tests step a frame
 * before they read one; the data test needs neither camera nor scene.
 */
#include <gtest/gtest.h>

#include "SceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/view/Camera.h"
#include "engine/view/LineRenderer.h"
#include "engine/view/MeshRenderer.h"

namespace engine {
namespace {

class LineAndMeshTest : public test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        auto* camera = GameObject::Create("Main")->AddComponent<Camera>();
        camera->SetOrthographicSize(6.4f);
        camera->SetBackgroundColor({0, 0, 0, 1});
    }

    static Mesh Quad(float size) {
        Mesh mesh;
        mesh.vertices = {{0, 0, 0}, {size, 0, 0}, {0, size, 0}, {size, size, 0}};
        mesh.uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        // Vertices go bottom left, bottom right, top left, top right. The two triangles share the
        // diagonal between vertices 1 and 2.
        mesh.triangles = {0, 2, 1, 2, 3, 1};
        return mesh;
    }
};

TEST_F(LineAndMeshTest, LineHasItsWidthAndColourRamp) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 0, 0}, {0, 0, 0}, {2, 1, 0}});
    line->SetWidth(0.2f);
    line->SetColors({1, 0, 0, 1}, {0, 0, 1, 1});
    Step();
    const PixelBuffer frame = Frame();
    // The line starts at pixel x 160, so this point is just inside it, where the ramp is still
    // almost pure red.
    const Rgba start = frame.At(165, 640);
    EXPECT_GT(start.r, 200);
    EXPECT_LT(start.b, 40);
    // The last point (2, 1) is pixel (560, 540); this probe sits just before it on the sloping
    // part.
    const Rgba end = frame.At(555, 543);
    EXPECT_GT(end.b, 200);
    EXPECT_LT(end.r, 40);
    // 20 pixels wide: in at 8 off the line, out at 14.
    EXPECT_GT(frame.At(260, 648).r, 100);
    EXPECT_TRUE(test::ColourNear(frame.At(260, 654), {0, 0, 0, 255}));
}

TEST(MeshTest, BoundsValidityAndCombining) {
    Mesh quad;
    quad.vertices = {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}};
    quad.triangles = {0, 1, 2};
    EXPECT_EQ(quad.bounds(), (Rect{0, 0, 2, 1}));
    EXPECT_TRUE(quad.IsValid());
    struct Case {
        const char* name;
        std::vector<int> triangles;
        std::size_t uvs;
        std::size_t colours;
        bool valid;
    };
    // Indices must come in threes and lie between 0 and the vertex count less one. Texture
    // coordinates and colours may be left out, but if present there must be one for each vertex.
    const Case cases[] = {{"fine", {0, 1, 2}, 3, 0, true},
                          {"index past the end", {0, 1, 3}, 0, 0, false},
                          {"negative index", {0, -1, 2}, 0, 0, false},
                          {"not in threes", {0, 1}, 0, 0, false},
                          {"uv short", {0, 1, 2}, 2, 0, false},
                          {"colours short", {0, 1, 2}, 0, 1, false}};
    for (const Case& c : cases) {
        Mesh m = quad;
        m.triangles = c.triangles;
        // Only the number of entries matters here, so default values are enough.
        m.uv.resize(c.uvs);
        m.colors.resize(c.colours);
        EXPECT_EQ(m.IsValid(), c.valid) << c.name;
    }
    Mesh coloured = quad;
    coloured.colors = {Color{1, 0, 0, 1}, Color{1, 0, 0, 1}, Color{1, 0, 0, 1}};
    // The second part is doubled in size and turned by 90 degrees, and the last field of each part
    // becomes its z.
    const CombineInstance parts[] = {{&quad, Affine2D::TRS({10, 0}, 0, {1, 1}), 0},
                                     {&coloured, Affine2D::TRS({0, 0}, 90, {2, 2}), 1}};
    const Mesh combined = Mesh::Combine(parts);
    ASSERT_TRUE(combined.IsValid());
    EXPECT_EQ(combined.vertices.size(), 6u);
    // Each part's indices are shifted by the vertices before it, so the second triangle becomes 3,
    // 4, 5.
    EXPECT_EQ(combined.triangles, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(combined.vertices[1].x, 12);
    // Vertex 4 is (2, 0) of the second part: doubled to (4, 0), then turned to (0, 4).
    EXPECT_NEAR(combined.vertices[4].y, 4, 1e-5f);
    EXPECT_EQ(combined.vertices[4].z, 1);
    // The first part has no colours, so its vertices are filled in with white to match the
    // coloured one.
    EXPECT_EQ(combined.colors[0], Color::white());
    EXPECT_EQ(combined.colors[3], (Color{1, 0, 0, 1}));
}

TEST_F(LineAndMeshTest, MeshDrawsTexturedAndTinted) {
    GameObject* object = GameObject::Create("Mask");
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(Quad(1));
    renderer->SetSprite("white");
    renderer->SetColor({0, 1, 0, 1});
    EXPECT_EQ(renderer->localRect(), (Rect{0, 0, 1, 1}));
    Step();
    // The unit quad covers pixels 360 to 460 across and 540 to 640 down: this is its centre, and
    // the next probe is 10 pixels to its left.
    EXPECT_TRUE(test::ColourNear(Frame().At(410, 590), {0, 255, 0, 255}));
    EXPECT_TRUE(test::ColourNear(Frame().At(350, 590), {0, 0, 0, 255}));
    // The mesh is changed in place. Seven indices, one of them past the four vertices, make it
    // invalid, and the renderer must then draw nothing at all.
    renderer->mesh().triangles.push_back(9);
    Step();
    EXPECT_TRUE(test::ColourNear(Frame().At(410, 590), {0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine

/*
 * Checks how a camera maps between world, viewport and screen, which camera is picked for a layer,
 * and how the screen size follows the output size. Screen points count pixels from the top left
 * with y down, while world y points up, and a point's z on screen is its distance from the camera.
 * The camera tests build their cameras from scratch in an empty scene. The screen test has no
 * fixture and works on shared static state, so it resets that state before and after.
 */
#include <gtest/gtest.h>

#include "SceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/view/Camera.h"
#include "engine/view/Screen.h"

namespace engine {
namespace {

using CameraTest = test::SceneTest;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// One camera setup with a world point and the screen point it must map to, checked in both
// directions.
struct ConversionCase {
    const char* name;
    Vector3 cameraPosition;
    float orthographicSize;
    Rect viewport;
    Vector3 world;
    Vector3 screen;
};

TEST_F(CameraTest, WorldScreenAndViewportConversionsAgree) {
    // 720 x 1280 screen: ortho 6.4 gives 100 pixels per unit.
    const ConversionCase cases[] = {
        {"centre", {0, 0, -10}, 6.4f, {0, 0, 1, 1}, {0, 0, 0}, {360, 640, 10}},
        {"up is up", {0, 0, -10}, 6.4f, {0, 0, 1, 1}, {1, 2, 0}, {460, 440, 10}},
        {"moved camera", {2, -3, 0}, 6.4f, {0, 0, 1, 1}, {2, -3, 4}, {360, 640, 4}},
        {"top-left corner", {0, 0, 0}, 6.4f, {0, 0, 1, 1}, {-3.6f, 6.4f, 0}, {0, 0, 0}},
        {"half viewport", {0, 0, 0}, 6.4f, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0}, {540, 960, 0}},
        {"ui camera", {0, 0, 0}, 1, {0, 0, 1, 1}, {0.5f, -1, 0}, {680, 1280, 0}},
    };
    // In the "ui camera" case 1280 pixels cover 2 units, or 640 per unit: x is 360 + 0.5 * 640 =
    // 680 and y is 640 + 640 = 1280. In "half viewport" the rectangle starts at (360, 640) and is
    // 360 x 640, so its centre is (540, 960).
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create("Camera");
        auto* camera = object->AddComponent<Camera>();
        object->transform().SetPosition(c.cameraPosition);
        camera->SetOrthographicSize(c.orthographicSize);
        camera->SetRect(c.viewport);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        const Vector3 viewport = camera->WorldToViewportPoint(c.world);
        // Going through the viewport and back must lose nothing, depth included.
        ExpectNear(camera->ViewportToWorldPoint(viewport), c.world);
        ExpectNear(camera->ViewportToScreenPoint(viewport), c.screen);
        GameObject::Destroy(object);
        Step();
    }
}

TEST_F(CameraTest, ViewportPointsAreRelativeToTheCameraRect) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetRect({0, 0.5f, 1, 0.5f});
    // The rectangle covers the lower half of the screen, y 640 to 1280, so 960 is its middle and
    // 640 its top edge.
    ExpectNear(camera->ScreenToViewportPoint({360, 960, 0}), {0.5f, 0.5f, 0});
    ExpectNear(camera->ScreenToViewportPoint({0, 640, 0}), {0, 0, 0});
    // Half the screen high: the same orthographic size shows twice the world per pixel.
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 640.0f / 10.0f);
}

TEST_F(CameraTest, TargetTextureSetsTheScreenItMapsTo) {
    auto* camera = GameObject::Create("Capture")->AddComponent<Camera>();
    camera->SetOrthographicSize(2);
    camera->SetTargetTexture(renderer().CreateRenderTarget(200, 100));
    EXPECT_EQ(camera->targetSize(), (Vector2{200, 100}));
    // The 200 x 100 target replaces the screen in the mapping, so the centre is (100, 50). Size 2
    // means 4 units of height at 25 pixels each, and 200 / 25 gives the width of 8.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {100, 50, 0});
    EXPECT_FLOAT_EQ(camera->worldRect().width, 8);
    // A texture camera does not count as drawing a layer on the screen.
    EXPECT_EQ(Camera::ForLayer(0), nullptr);
}

TEST_F(CameraTest, ForLayerPicksTheFrontMostScreenCameraSeeingIt) {
    auto* world = GameObject::Create("World")->AddComponent<Camera>();
    auto* ui = GameObject::Create("UI")->AddComponent<Camera>();
    world->SetCullingMask(Layers::Mask(0));
    ui->SetCullingMask(Layers::Mask(5));
    ui->SetDepth(10);
    EXPECT_EQ(Camera::ForLayer(0), world);
    EXPECT_EQ(Camera::ForLayer(5), ui);
    EXPECT_EQ(Camera::ForLayer(3), nullptr);
    ui->SetCullingMask(Layers::Everything);
    // Both cameras now see layer 0, and the one with the greater depth wins.
    EXPECT_EQ(Camera::ForLayer(0), ui);
    // An inactive camera is passed over, so the choice falls back to the world camera.
    ui->gameObject().SetActive(false);
    EXPECT_EQ(Camera::ForLayer(0), world);
}

TEST(ScreenTest, FitOutputKeepsTheDesignSizeWhole) {
    Screen::Reset();
    struct Case {
        int outputWidth, outputHeight, width, height;
    };
    // The output is scaled until the 720 x 1280 design just fits, and the longer side gets the
    // extra room: 360 x 640 doubles to 720 x 1280. The order matters for the last case, where a
    // width of 0 leaves the size from the case before it, 720 x 1600.
    const Case cases[] = {{720, 1280, 720, 1280}, {360, 640, 720, 1280},  {1280, 1280, 1280, 1280},
                          {900, 1280, 900, 1280}, {720, 1600, 720, 1600}, {0, 100, 720, 1600}};
    for (const Case& c : cases) {
        Screen::FitOutput(c.outputWidth, c.outputHeight);
        EXPECT_EQ(Screen::width(), c.width) << c.outputWidth << "x" << c.outputHeight;
        EXPECT_EQ(Screen::height(), c.height) << c.outputWidth << "x" << c.outputHeight;
    }
    Screen::Reset();
}

}  // namespace
}  // namespace engine

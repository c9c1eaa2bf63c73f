/*
 * Checks how a sprite name becomes a picture. The first tests use PlaceholderArt alone, which
 * draws a picture from the name after asking its added rules in turn. The rest go through
 * SpriteLibrary, which takes an image file from the Sprites folder under the resource root when a
 * readable one exists, falls back to placeholder art otherwise, and keeps one sprite per name. The
 * fixture points that root at a temporary folder, so a test writes its file there before the first
 * Get of the name.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "RenderEnvironment.h"
#include "SurfacePicture.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/PlaceholderName.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {

using test::RenderEnvironment;

using Picture = test_support::SurfacePicture;
using test_support::MeanPixelDifference;

Picture Draw(PlaceholderArt& art, std::string_view name) {
    const PlaceholderImage image = art.Draw(name);
    EXPECT_NE(image.surface, nullptr) << name;
    return Picture(*image.surface);
}

TEST(PlaceholderArtTest, RulesDrawTheirNamesFirstInTheOrderAdded) {
    PlaceholderArt art(nullptr);
    // Drawn before any rule exists, as the baseline for the wide button that "btn_no" must still
    // get once both rules have declined it.
    const Picture common = Draw(art, "btn_ok");
    std::vector<std::string> asked;
    art.AddRule(
        [&](std::string_view name, PlaceholderArt& self) -> std::optional<PlaceholderImage> {
            asked.emplace_back(name);
            if (name != "btn_ok") return std::nullopt;
            // Drawing by a parsed name does not go back through the rules: "icon_ok" never shows
            // up in the list of names asked for.
            return self.Draw(PlaceholderName::Parse("icon_ok"));
        });
    art.AddRule([&](std::string_view name, PlaceholderArt&) -> std::optional<PlaceholderImage> {
        asked.push_back("second " + std::string(name));
        return std::nullopt;
    });
    EXPECT_EQ(Draw(art, "btn_ok").width, 96);  // the rule's icon, not the wide button
    EXPECT_EQ(Draw(art, "btn_no").width, common.width);
    // The first rule answers "btn_ok", so the second is not asked. "btn_no" passes through both
    // and ends at the built-in drawing.
    EXPECT_EQ(asked, (std::vector<std::string>{"btn_ok", "btn_no", "second btn_no"}));
}

TEST(PlaceholderArtTest, SlicedKindsComeWithBorders) {
    PlaceholderArt art(nullptr);
    EXPECT_FALSE(art.Draw("popup_frame").border.IsZero());
    EXPECT_FALSE(art.Draw("gauge_fill").border.IsZero());
    EXPECT_TRUE(art.Draw("icon_mail").border.IsZero());
}

TEST(PlaceholderArtTest, LabelledPicturesCarryText) {
    PlaceholderArt plain(nullptr);
    PlaceholderArt labelled(&RenderEnvironment::text());
    // The two artists differ only in the text renderer, so any difference between their pictures
    // comes from the label. The last name covers one that has no known prefix.
    for (const char* name : {"btn_ok", "icon_gamecenter", "some_unknown_sprite"}) {
        const Picture without(*plain.Draw(name).surface);
        const Picture with(*labelled.Draw(name).surface);
        EXPECT_GT(MeanPixelDifference(without, with), 0.01) << name;
    }
}

class SpriteLibraryTest : public ::testing::Test {
protected:
    // The root is global state that HasImage, a static method, depends on too, so the old value is
    // kept for TearDown to put back. library_ is already built when this runs, so the tests rely
    // on it reading the root at Get, not at construction.
    void SetUp() override {
        savedRoot_ = Resources::Root();
        folder_ = test_support::MakeTempFolder();
        std::filesystem::create_directories(folder_ / "Sprites");
        Resources::SetRoot(folder_);
    }
    void TearDown() override { Resources::SetRoot(savedRoot_); }

    std::filesystem::path savedRoot_;
    std::filesystem::path folder_;
    SpriteLibrary library_{RenderEnvironment::renderer(), &RenderEnvironment::text()};
};

TEST_F(SpriteLibraryTest, ImageFileWinsOverPlaceholderArt) {
    // 3 by 5 cannot be mistaken for the 96 by 96 icon drawn below, so the size alone tells where a
    // sprite came from.
    SurfacePtr image = test::SolidSurface(3, 5, {0, 255, 0, 255});
    ASSERT_EQ(IMG_SavePNG(image.get(), (folder_ / "Sprites" / "custom.png").string().c_str()), 0);
    EXPECT_TRUE(SpriteLibrary::HasImage("custom"));
    const Sprite& custom = library_.Get("custom");
    EXPECT_EQ(custom.nativeSize, Vector2(3, 5));
    EXPECT_EQ(custom.name, "custom");
    const Sprite& drawn = library_.Get("icon_mail");
    EXPECT_FALSE(SpriteLibrary::HasImage("icon_mail"));
    EXPECT_EQ(drawn.nativeSize, Vector2(96, 96));
}

TEST_F(SpriteLibraryTest, UnreadableImageFallsBackToPlaceholderWithAnError) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // Get reads them.
    std::ofstream(folder_ / "Sprites" / "broken.png") << "not an image";
    std::vector<std::string> errors;
    // The listener writes to a local vector, so it has to be removed before the test returns.
    const int id = Log::AddListener([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });
    const Sprite& sprite = library_.Get("broken");
    Log::RemoveListener(id);
    EXPECT_FALSE(sprite.IsEmpty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken.png"), std::string::npos);
}

TEST_F(SpriteLibraryTest, EachSpriteIsMadeOnceAndEmptyNamesDrawNothing) {
    const Sprite& first = library_.Get("icon_mail");
    const std::size_t count = library_.CachedCount();
    const Sprite& again = library_.Get("icon_mail");
    // Comparing addresses shows that the very same object comes back, not an equal copy.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(library_.CachedCount(), count);
    EXPECT_TRUE(library_.Get("").IsEmpty());
}

TEST_F(SpriteLibraryTest, BordersSetByNameApplyBeforeAndAfterLoading) {
    // No sprite of this name exists yet, so the border has to be remembered by name until Get
    // makes one.
    library_.SetBorder("btn_later", {5, 6, 7, 8});
    EXPECT_EQ(library_.Get("btn_later").border, (SpriteBorder{5, 6, 7, 8}));
    const Sprite& now = library_.Get("item_02");
    library_.SetBorder("item_02", {1, 1, 1, 1});
    // The reference taken before SetBorder sees the new border, so the cached sprite is changed in
    // place and not replaced.
    EXPECT_EQ(now.border, (SpriteBorder{1, 1, 1, 1}));
}

TEST_F(SpriteLibraryTest, AnimationFramesByTime) {
    // Three frames at 10 per second. Time 0.35 gives step 3, which wraps to frame 0 when looping
    // and stays at the last frame, 2, when not. A negative time gives frame 0.
    SpriteAnimation animation{{"item_01", "item_02", "item_03"}, 10, true};
    const struct {
        float time;
        bool loop;
        std::size_t frame;
    } cases[] = {{0, true, 0},      {0.15f, true, 1}, {0.35f, true, 0}, {-1, true, 0},
                 {0.35f, false, 2}, {99, false, 2},   {0.25f, false, 2}};
    for (const auto& c : cases) {
        animation.loop = c.loop;
        EXPECT_EQ(animation.FrameIndexAt(c.time), c.frame) << c.time << " loop " << c.loop;
    }
    EXPECT_FLOAT_EQ(animation.Duration(), 0.3f);
    animation.loop = true;
    EXPECT_EQ(&library_.Frame(animation, 0.15f), &library_.Get("item_02"));
    EXPECT_TRUE(library_.Frame(SpriteAnimation{}, 1).IsEmpty());
}

}  // namespace
}  // namespace engine

/*
 * Drives screen capture, sharing and the desktop opener through a headless rendered engine, then
 * checks the picture files and the path handed to the opener. The fixture points the data folder
 * at a temporary directory and swaps the opener for a shell script that records its argument, so
 * results come back as files on disk. A capture is only requested by the call that starts it, so a
 * test steps frames before it looks for the picture. The last test uses the same renderer to check
 * the splash sizes.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "../support/TempFolder.h"
#include "ShellTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataFolder.h"
#include "engine/io/DesktopOpener.h"
#include "engine/view/Camera.h"
#include "engine/view/RenderSystem.h"
#include "engine/view/Screen.h"
#include "shell/Splash.h"
#include "shell/UI_Main.h"
#include "shell/share/ScreenCapture.h"
#include "shell/share/ShareScreenShot.h"

namespace {

// The defaults stand for a file that could not be read. Colour type starts at -1 because 0 is a
// valid PNG value, greyscale.
struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 0;
    int colourType = -1;
};

// PNG stores integers with the highest byte first: 00 00 04 38 gives 4 * 256 + 56 = 1080. Each
// byte is widened before the shift, so a first byte of 0x80 or more does not overflow a signed
// int.
std::uint32_t BigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// The IHDR fields, read straight from the file.
PngHeader ReadHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // 29 bytes reach the end of IHDR: 8 of signature, 4 of length, 4 of chunk type and 13 of data.
    // The data therefore starts at offset 16 with the width.
    std::array<unsigned char, 29> bytes{};
    in.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
    PngHeader header;
    const std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A missing or short file puts the stream in a failed state, so the default header is returned
    // before any field is decoded.
    if (!in || !std::equal(signature.begin(), signature.end(), bytes.begin())) return header;
    header.width = BigEndian(&bytes[16]);
    header.height = BigEndian(&bytes[20]);
    header.bitDepth = bytes[24];
    header.colourType = bytes[25];
    return header;
}

class ShareCaptureTest : public shell_test::RenderedEngineTest {
protected:
    void SetUp() override {
        RenderedEngineTest::SetUp();
        folder_ = test_support::MakeTempFolder();
        engine::DataFolder::Set(folder_);
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        // Captures show this clear colour; its blue, 0.6 * 255 = 153, is what the developer
        // capture test looks for.
        camera->SetBackgroundColor({0.2f, 0.4f, 0.6f, 1});
        // Records what it was asked to open, so no real viewer starts.
        opened_ = folder_ / "opened.txt";
        const std::filesystem::path script = folder_ / "opener.sh";
        // Written aside and renamed, so the file appears only once it holds the whole path.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << opened_.string()
                              << ".part' && mv '" << opened_.string() << ".part' '"
                              << opened_.string() << "'\n";
        // The temporary stream above is already closed here, so the script is complete. It needs
        // the execute permission because it is started as a program.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        engine::DesktopOpener::SetProgram(script.string());
    }
    void TearDown() override {
        // The program is set through a static call, so without this the script path would carry
        // over into later tests.
        engine::DesktopOpener::SetProgram({});
        RenderedEngineTest::TearDown();
    }

    // What the opener script wrote, once it has run (it runs on its own).
    std::string Opened() const {
        // Waits at most 500 * 10 ms = 5 s. If the script never reports, the stream fails to open
        // and the result is an empty string.
        for (int i = 0; i < 500 && !std::filesystem::exists(opened_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(opened_);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    SDL_Point Output() const { return graphics_->renderer().OutputSize(); }

    std::filesystem::path folder_;
    std::filesystem::path opened_;
};

TEST_F(ShareCaptureTest, SharingWritesTheWholeScreenAsAnRgbPngAndOpensIt) {
    auto* share = engine::GameObject::Create("Share")->AddComponent<ShareScreenShot>();
    EXPECT_EQ(ShareScreenShot::Instance, share);
    shell_test::LoggedLines log;
    share->ShareImg();
    EXPECT_EQ(share->shareSubject, "Pelarin");
    EXPECT_EQ(share->shareMessage, "Anyone can enjoy easy and fun");
    EXPECT_EQ(share->shareTitle, "Pelarin Best Score!");
    const std::filesystem::path picture = folder_ / "ShareImg.png";
    // The request alone writes nothing; the picture appears while the frames below run.
    EXPECT_FALSE(std::filesystem::exists(picture));

    Frames(2);
    ASSERT_TRUE(std::filesystem::exists(picture));
    const PngHeader header = ReadHeader(picture);
    EXPECT_EQ(header.width, static_cast<std::uint32_t>(Output().x));
    EXPECT_EQ(header.height, static_cast<std::uint32_t>(Output().y));
    EXPECT_EQ(header.bitDepth, 8);
    EXPECT_EQ(header.colourType, 2);  // truecolour without alpha
    EXPECT_TRUE(log.Contains("Save img Path: " + picture.string()));
    EXPECT_EQ(Opened(), picture.string());

    share->ShareImg_IOS();
    EXPECT_EQ(share->shareMessage, "Easy and fun orvane puzzle game");
}

TEST_F(ShareCaptureTest, ADeveloperCaptureKeepsThePictureAndWritesATimeStampedFile) {
    auto* capture = engine::GameObject::Create("Capture")->AddComponent<ScreenCapture>();
    EXPECT_EQ(capture->width, Output().x);
    EXPECT_EQ(capture->height, Output().y);
    const std::string name = capture->getCaptureName();
    EXPECT_TRUE(std::filesystem::is_directory(folder_ / "ScreenShot"));
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(name.rfind((folder_ / "ScreenShot").string() + "/capture_", 0), 0u) << name;
    // The time in the name changes from run to run, so only the length of the stamp is compared.
    EXPECT_EQ(name.size() - name.rfind("capture_"),
              std::string("capture_yyyy-MM-dd_HH-mm-ss.png").size());

    capture->StartCoroutine(capture->screenCapture2());
    Frames(2);
    ASSERT_TRUE(capture->captureTexture.has_value());
    EXPECT_EQ(capture->captureTexture->width, Output().x);
    const engine::Rgba middle = capture->captureTexture->At(Output().x / 2, Output().y / 2);
    EXPECT_NEAR(middle.b, 153, 2);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "ScreenShot")) {
        ++files;
        EXPECT_EQ(ReadHeader(entry.path()).colourType, 2);
    }
    // One file, although a name was also asked for earlier: asking for a name creates the folder
    // but no picture.
    EXPECT_EQ(files, 1);
}

TEST_F(ShareCaptureTest, TheOpenerGetsThePathAsOneArgumentWithoutAShell) {
    // The space, semicolon, quotes and $(id) would be split or expanded if a shell parsed the
    // path, so an exact match shows it arrived as one untouched argument. No picture of that name
    // has to exist, as the script only records the text.
    const std::string tricky = (folder_ / "a b; touch 'x' $(id).png").string();
    ASSERT_TRUE(engine::DesktopOpener::Open(tricky).has_value());
    EXPECT_EQ(Opened(), tricky);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "x"));

    engine::DesktopOpener::SetProgram((folder_ / "missing-opener").string());
    shell_test::LoggedLines log;
    EXPECT_FALSE(engine::DesktopOpener::Open(tricky).has_value());
    EXPECT_TRUE(log.Contains("[Opener] could not start"));
}

TEST_F(ShareCaptureTest, TheSplashResolutionFollowsTheDrawnWidth) {
    // These are static values shared with other tests, so they are saved here and put back at the
    // end.
    const int width = UI_Main::ScreenWidth;
    const int height = UI_Main::ScreenHeight;
    // The height is width * 16 / 9 with the fraction dropped: 1081 gives 1921.78 and so 1921. The
    // drawn height of 2000 plays no part.
    const struct { int drawn, expected; } cases[] = {{1080, 1920}, {1081, 1921}, {720, 1280}};
    for (const auto& c : cases) {
        engine::Screen::SetSize(c.drawn, 2000);
        // The new size is checked on the renderer after one frame, before a splash is created to
        // read it.
        Frames(1);
        ASSERT_EQ(Output().x, c.drawn);
        auto* splash = engine::GameObject::Create("Splash")->AddComponent<Splash>();
        Frames(1);
        EXPECT_EQ(splash->screenWidth, c.drawn);
        EXPECT_EQ(splash->screenHeight, c.expected);
        engine::GameObject::Destroy(&splash->gameObject());
    }
    UI_Main::ScreenWidth = width;
    UI_Main::ScreenHeight = height;
}

}  // namespace

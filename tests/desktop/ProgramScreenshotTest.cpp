#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "PictureChecks.h"
#include "PngPixels.h"
#include "TempFolder.h"
#include "app/GameSession.h"
#include "app/SessionScript.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenGeometry.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "support/InMemoryOptions.h"

// POSIX leaves this declaration to the program. Passing it on gives the child the same
// environment, DISPLAY included.
extern char** environ;

using namespace engine;
using desktoptest::PngPixels;

namespace {

// Starts the real program, as a player would, and waits for it; its exit code.
int RunProgram(std::vector<std::string> args) {
    // The first argument is by convention the program's own name.
    args.insert(args.begin(), WB_PROGRAM);
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not change between here and the
    // spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, WB_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A program ended by a signal has no exit code and gives -1, as does one that couldn't be
    // started, so a comparison with 0 fails for both.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool HaveDisplay() {
    const char* display = std::getenv("DISPLAY");
    // A DISPLAY that is set but empty counts as none.
    return display && *display;
}

// The same game without a window: the same script and frames give the same scene.
struct Replica {
    GameSession session;
    explicit Replica(const std::string& script, int frames) : session(InMemoryOptions(), false) {
        session.Begin();
        std::istringstream steps(script);
        std::ostringstream out;
        RunSessionScript(session, steps, out);
        // The extra frames run after the script, to match what the program is asked for with
        // --session and --frames.
        session.RunFrames(frames);
    }
};

// The object of the first enabled button that calls `handler`, whatever the scene names it.
GameObject* ButtonCalling(Scene& scene, const std::string& handler) {
    // The scene owns the object, so the pointer is good only while the scene lives.
    for (const auto& o : scene.objects())
        if (const auto* b = o->GetComponent<Button>(); b && b->enabled() && b->onClick == handler)
            return o.get();
    return nullptr;
}

// True when the pixel shows the sprite's colour: by its hue for a colourful sprite (the pointer
// may hover it and tint it), exactly for a grey one.
bool ShowsSprite(Color pixel, Color sprite) {
    float hi = std::max({sprite.r, sprite.g, sprite.b}), lo = std::min({sprite.r, sprite.g, sprite.b});
    // Saturation decides the route, and hi > 0 keeps black from dividing by zero. A sprite of
    // (0.5, 0.45, 0.45) has a saturation of 0.1, so its channels are compared one by one.
    if (hi > 0 && (hi - lo) / hi >= 0.2f) return desktoptest::ShowsColour(pixel, sprite);
    return std::fabs(pixel.r - sprite.r) < 0.05f && std::fabs(pixel.g - sprite.g) < 0.05f &&
           std::fabs(pixel.b - sprite.b) < 0.05f;
}

// Share of the samples across the object's rectangle that show its image's sprite (a label or an
// icon covers the rest).
float ShareShowingItsImage(const PngPixels& png, const GameObject& o) {
    const Image* image = o.GetComponent<Image>();
    std::optional<Rect> r = ScreenRect(o);
    if (!image || !image->enabled() || !image->sprite || !r) return 0;
    int hits = 0, samples = 0;
    // About 15 x 15 points over the middle of the rectangle; the outer 15% on each side is left
    // out.
    for (float fy = 0.15f; fy <= 0.85f; fy += 0.05f)
        for (float fx = 0.15f; fx <= 0.85f; fx += 0.05f) {
            // The rectangle's y counts from the bottom and the picture's from the top, so y is
            // taken from the height.
            Color c = png.At(static_cast<int>(r->x + r->width * fx),
                             png.height - static_cast<int>(r->y + r->height * fy));
            ++samples;
            hits += ShowsSprite(c, image->sprite->color);
        }
    return static_cast<float>(hits) / static_cast<float>(samples);
}

}  // namespace

TEST(ProgramScreenshot, TheMainMenuOverTheSky) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display (CTest runs this suite under Xvfb)";
    desktoptest::TempFolder data;
    const std::string png = data.File("menu.png");
    ASSERT_EQ(
        RunProgram({"--data-dir", data.path(), "--lang", "English", "--screenshot", png, "--frames", "30"}),
        0);
    PngPixels pixels = PngPixels::Read(png);
    ASSERT_EQ(pixels.width, 1280);
    ASSERT_EQ(pixels.height, 720);
    EXPECT_GT(pixels.DistinctColours(), 500u);
    int sky = 0;
    // 800 / 4 makes 200 samples along one row, of which more than 180 must be sky.
    for (int x = 0; x < 800; x += 4) {
        Color c = pixels.At(x, 4);
        sky += c.b > 0.75f && c.b > c.r + 0.1f;
    }
    EXPECT_GT(sky, 180) << "the sky along the top";

    Replica menu("", 30);
    Scene& scene = menu.session.scene();
    GameObject* play = ButtonCalling(scene, "Menu.OnPlayClick");
    ASSERT_TRUE(play) << "the menu has a play button";
    EXPECT_GT(ShareShowingItsImage(pixels, *play), 0.4f) << play->name();
    int shown = 0;
    // Buttons on a disabled canvas, or on none, are passed over. Each other one adds 1 when more
    // than 0.4 of its samples match.
    for (const auto& o : scene.objects())
        if (const auto* b = o->GetComponent<Button>();
            b && b->enabled() && OwningCanvas(*o) && OwningCanvas(*o)->enabled())
            shown += ShareShowingItsImage(pixels, *o) > 0.4f;
    EXPECT_GE(shown, 3) << "the menu's buttons are drawn where they are";
}

TEST(ProgramScreenshot, ARunShowsTheWallInItsColoursWhereTheCameraLooks) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display (CTest runs this suite under Xvfb)";
    // Play, pull the catapult and let go: the follow camera rides the ball towards the wall.
    std::string play;
    {
        // The script taps objects by name, so a first replica is used to look the play button's
        // name up. The name is copied out because the replica ends with this block.
        Replica menu("", 1);
        GameObject* button = ButtonCalling(menu.session.scene(), "Menu.OnPlayClick");
        ASSERT_TRUE(button) << "the menu has a play button";
        play = button->name();
    }
    const std::string script = "tap " + play + "\nwait 1\ndrag 0 200 30\nwait 2.5\n";
    Replica run(script, 5);
    Scene& scene = run.session.scene();

    desktoptest::TempFolder data;
    const std::string scriptFile = data.File("run.txt");
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the program reads it.
    std::ofstream(scriptFile) << script;
    const std::string png = data.File("run.png");
    ASSERT_EQ(RunProgram({"--data-dir", data.path(), "--lang", "English", "--session", scriptFile,
                          "--screenshot", png, "--frames", "5"}),
              0);
    PngPixels pixels = PngPixels::Read(png);
    ASSERT_EQ(pixels.width, 1280);

    const Camera* camera = DrawingCamera(scene);
    ASSERT_TRUE(camera);
    int seen = 0, right = 0;
    for (GameObject* brick : scene.FindGameObjectsWithTag("Brick")) {
        const auto* renderer = brick->GetComponent<MeshRenderer>();
        if (!renderer || !renderer->enabled() || !renderer->material) continue;
        std::optional<Vector2> at =
            desktoptest::ProjectToPicture(*camera, brick->transform().position(), 1280, 720);
        // Bricks outside the picture don't count for or against.
        if (!at) continue;
        ++seen;
        right += desktoptest::ShowsColour(pixels.At(static_cast<int>(at->x), static_cast<int>(at->y)),
                                          renderer->material->color);
    }
    ASSERT_GE(seen, 3) << "the wall is in view";
    // The projection doesn't know what stands in front of a brick, so covered ones count as seen
    // too and not all can match. With 7 seen, 7 / 2 is 3, so 4 must match.
    EXPECT_GT(right, seen / 2) << right << " of " << seen << " bricks show their colour";
}

// A window of another shape than the game's screen shows the world through the kept picture,
// scaled and barred: behind the menu and in the aiming view the sky, the grass and the track make
// most of the picture, not the black of an empty window.
TEST(ProgramScreenshot, TheWorldIsDrawnInWindowsOfOtherSizes) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display (CTest runs this suite under Xvfb)";
    std::string play;
    {
        Replica menu("", 1);
        GameObject* button = ButtonCalling(menu.session.scene(), "Menu.OnPlayClick");
        ASSERT_TRUE(button) << "the menu has a play button";
        play = button->name();
    }
    for (const auto& [width, height] : {std::pair{1024, 576}, std::pair{1366, 768}})
        for (const std::string& script : {std::string("wait 1\n"), "tap " + play + "\nwait 1\n"}) {
            const std::string what =
                std::to_string(width) + "x" + std::to_string(height) + " after " + script;
            desktoptest::TempFolder data;
            const std::string scriptFile = data.File("steps.txt");
            std::ofstream(scriptFile) << script;
            const std::string png = data.File("shot.png");
            ASSERT_EQ(RunProgram({"--data-dir", data.path(), "--lang", "English", "--windowed", "--size",
                                  std::to_string(width) + "x" + std::to_string(height), "--session",
                                  scriptFile, "--screenshot", png, "--frames", "5"}),
                      0)
                << what;
            PngPixels pixels = PngPixels::Read(png);
            ASSERT_EQ(pixels.width, width) << what;
            int black = 0, scenery = 0, samples = 0;
            for (int y = 0; y < pixels.height; y += pixels.height / 24)
                for (int x = 0; x < pixels.width; x += pixels.width / 40) {
                    const Color c = pixels.At(x, y);
                    ++samples;
                    black += std::max({c.r, c.g, c.b}) < 0.1f;
                    const float lo = std::min({c.r, c.g, c.b}), hi = std::max({c.r, c.g, c.b});
                    scenery += (c.b > 0.6f && c.b > c.r + 0.08f) || (c.g > c.r + 0.1f && c.g > c.b + 0.1f) ||
                               (lo > 0.7f && hi - lo < 0.1f);
                }
            EXPECT_LT(black, samples / 20) << what << ": black";
            EXPECT_GT(scenery, samples / 2) << what << ": the sky, the grass and the track";
        }
}

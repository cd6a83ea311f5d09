// The pause is a pause: while its dialog is open the attempt takes no touch and its flight's clock
// stands, and leaving it by its buttons launches nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/DragStart.h"
#include "engine/core/Application.h"
#include "engine/core/Audio.h"
#include "sessions/Player.h"

namespace sessions {
namespace {

using std::string;

bool LaunchSoundPlayed(Player& player) {
    const auto& played = player.game().scene().audio().played();
    return std::any_of(played.begin(), played.end(),
                       [](const engine::PlayedSound& s) { return s.clip == "catapultLaunch"; });
}

int LevelStarts(Player& player) {
    const auto& events = player.game().services().analytics.events;
    return static_cast<int>(std::count_if(events.begin(), events.end(), [](const engine::AnalyticsEvent& e) {
        return e.name == "level_start";
    }));
}

TEST(Pause, AStrokeOverThePauseDialogPullsNothing) {
    Player player;
    Screen paused = player.Play("tap ButtonPlay\ntap ButtonPause");
    ASSERT_TRUE(paused.HasImage("PauseDialog"));
    // A full pull drawn across the dialog's panel, away from its buttons.
    player.game().input().Drag({640, 560}, 0, 500, 30);
    Screen after = player.Play("wait 12");
    EXPECT_TRUE(after.HasImage("PauseDialog"));
    EXPECT_EQ(after.camera(), "InitCamera") << "the ball still rests in the bucket";
    EXPECT_FALSE(after.CanvasOn("CanvasSuccess"));
    EXPECT_FALSE(LaunchSoundPlayed(player));
    EXPECT_EQ(LevelStarts(player), 0);

    // The attempt is still whole: resumed, it is aimed and won as usual.
    Screen won = player.Play(string("tap PauseNoButton\n") + kWinningPull);
    EXPECT_TRUE(won.CanvasOn("CanvasSuccess"));
    EXPECT_EQ(LevelStarts(player), 1);
}

TEST(Pause, QuittingToTheMenuFromThePauseLaunchesNothing) {
    for (const char* pause : {"tap ButtonPause", "back"}) {
        Player player;
        Screen menu = player.Play(string("tap ButtonPlay\n") + pause + "\ntap PauseYesButton\nwait 11");
        EXPECT_TRUE(menu.CanvasOn("Canvas")) << pause;
        EXPECT_FALSE(menu.CanvasOn("CanvasFail")) << pause;
        EXPECT_FALSE(LaunchSoundPlayed(player)) << pause;
        EXPECT_EQ(LevelStarts(player), 0) << pause;
        EXPECT_EQ(player.game().services().analytics.events.size(), 1u) << "only the level quit";
    }
}

TEST(Pause, APauseDuringTheReleaseSwingHoldsTheLaunchAndAQuitDropsIt) {
    Player player;
    player.Play("tap ButtonPlay");
    // A full stroke swings the bucket for two frames; the back key comes in the second.
    std::optional<engine::Vector2> from = DragStart(player.game().scene(), 0, 600);
    ASSERT_TRUE(from);
    engine::ScriptedInput& input = player.game().input();
    input.Drag(*from, 0, 600, 30);
    input.BackKey();
    Screen paused = player.Play("frames 40");
    ASSERT_TRUE(paused.HasImage("PauseDialog"));
    EXPECT_FALSE(LaunchSoundPlayed(player)) << "the swing waits under the dialog";

    Screen menu = player.Play("tap PauseYesButton\nwait 1");
    EXPECT_TRUE(menu.CanvasOn("Canvas"));
    Screen next = player.Play("tap ButtonPlay\nwait 1");
    EXPECT_TRUE(next.CanvasOn("CanvasGameplay"));
    EXPECT_EQ(next.camera(), "InitCamera");
    EXPECT_FALSE(LaunchSoundPlayed(player)) << "the abandoned swing does not carry over";
}

TEST(Pause, TimeSpentPausedIsNotFlight) {
    Player player;
    // Paused at once after the launch, while the pause button is still on screen.
    Screen paused = player.Play("tap ButtonPlay\ndrag 0 270\ntap ButtonPause\nwait 12");
    ASSERT_TRUE(paused.HasImage("PauseDialog"));
    EXPECT_FALSE(paused.CanvasOn("CanvasFail"));
    Screen result = player.Play("tap PauseNoButton\nwait 10");
    EXPECT_FALSE(result.CanvasOn("CanvasFail"));
    EXPECT_TRUE(result.CanvasOn("CanvasSuccess"));
    EXPECT_EQ(result.Pref("gwk_maxLvlStg1"), 2) << "the resumed run wins the level";
}

TEST(Pause, LosingTheFocusPausesAnAttemptButNoMenu) {
    struct Case {
        const char* when;
        const char* steps;
        bool pauses;
    };
    const Case cases[] = {
        {"aiming", "tap ButtonPlay", true},
        {"in flight", "tap ButtonPlay\ndrag 0 270\nwait 0.2", true},
        {"on the main menu", "", false},
        {"on the result screen", "tap ButtonPlay\ndrag 0 270\nwait 10", false},
    };
    for (const Case& c : cases) {
        Player player;
        player.Play(c.steps);
        engine::Application& app = player.game().scene().application();
        // What the window does when another window takes the focus, and gives it back.
        app.SetFocused(false);
        Screen away = player.Now();
        EXPECT_EQ(away.HasImage("PauseDialog"), c.pauses) << c.when;
        app.SetFocused(true);
        Screen back = player.Play("wait 12");
        EXPECT_EQ(back.HasImage("PauseDialog"), c.pauses) << c.when << ": coming back shows it";
        EXPECT_FALSE(back.CanvasOn("CanvasFail")) << c.when;
    }
    // The paused flight resumes and finishes as if nothing had happened.
    Player player;
    player.Play("tap ButtonPlay\ndrag 0 270\nwait 0.2");
    player.game().scene().application().SetFocused(false);
    Screen won = player.Play("wait 5\ntap PauseNoButton\nwait 10");
    EXPECT_TRUE(won.CanvasOn("CanvasSuccess"));
    EXPECT_EQ(won.Pref("gwk_maxLvlStg1"), 2);
}

}  // namespace
}  // namespace sessions

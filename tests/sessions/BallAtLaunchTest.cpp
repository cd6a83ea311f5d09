// The ball a player finds when the game starts again: the one they own and chose, shown on the
// main menu from the first frame and played by the next run.
#include <gtest/gtest.h>

#include "sessions/Player.h"
#include "support/Program.h"

#include "engine/world/MeshRenderer.h"

namespace sessions {
namespace {

// The balls drawn in front of the chooser camera, which is the main menu's.
std::vector<std::string> BallsShown(Player& player) {
    std::vector<std::string> shown;
    for (int n = 1; n <= 9; ++n) {
        engine::GameObject* ball = player.game().scene().Find("ball" + std::to_string(n));
        if (ball && ball->GetComponent<engine::MeshRenderer>()->enabled()) shown.push_back(ball->name());
    }
    return shown;
}

std::string BallInPlay(Player& player) {
    engine::GameObject* ball = player.game().scene().FindWithTag("Player");
    return ball ? ball->name() : "";
}

TEST(BallAtLaunch, AGameClosedOnALockedBallComesBackWithTheFirstBall) {
    TempDir data;
    SessionOptions options = PlayerOptions();
    options.dataDir = data.path();
    {
        Player browsing(options);
        Screen ninth = browsing.Play(
            "tap ButtonBall\ntap ButtonBallRight\ntap ButtonBallRight\ntap ButtonBallRight\ntap "
            "ButtonBallRight\n"
            "tap ButtonBallRight\ntap ButtonBallRight\ntap ButtonBallRight\ntap ButtonBallRight");
        ASSERT_EQ(ninth.Pref("gwk_currentBall"), 9);
        EXPECT_EQ(ninth.Text("ChooseCostText"), "50000");
    }  // the window is closed on the chooser
    Player next(options);
    Screen menu = next.Now();
    EXPECT_EQ(menu.Pref("gwk_currentBall"), 1);
    EXPECT_EQ(menu.Pref("gwk_ballUnlocked9"), 0);
    EXPECT_EQ(BallsShown(next), std::vector<std::string>{"ball1"});
    next.Play("tap ButtonPlay");
    EXPECT_EQ(BallInPlay(next), "ball1");
    EXPECT_EQ(BallsShown(next), std::vector<std::string>{"ball1"}) << "the ball in the bucket";
}

TEST(BallAtLaunch, TheMenuShowsTheChosenBallFromTheFirstFrame) {
    TempDir data;
    SessionOptions options = PlayerOptions();
    options.dataDir = data.path();
    {
        Player owner(options);
        owner.store().SetInt("gwk_ballUnlocked7", 1);
        owner.store().SetInt("gwk_currentBall", 7);
    }
    Player player(options);
    Screen menu = player.Now();
    EXPECT_TRUE(menu.CanvasOn("Canvas"));
    EXPECT_EQ(menu.camera(), "ChooseCamera");
    EXPECT_EQ(BallsShown(player), std::vector<std::string>{"ball7"});
    EXPECT_EQ(BallInPlay(player), "ball7");
    // Opening the chooser shows the same ball, with its size.
    Screen chooser = player.Play("tap ButtonBall");
    EXPECT_EQ(BallsShown(player), std::vector<std::string>{"ball7"});
    EXPECT_FALSE(chooser.HasButton("ButtonChooseUnlock"));
}

}  // namespace
}  // namespace sessions

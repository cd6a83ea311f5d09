// The main menu is not a still picture: its coin turns and a glow breathes behind the play button,
// and neither gets in the way of a tap.
#include <gtest/gtest.h>

#include <algorithm>

#include "sessions/Player.h"

namespace sessions {
namespace {

TEST(MenuMotion, TheCoinTurnsAndThePlayButtonsGlowPulses) {
    Player player;
    engine::Transform& coin = player.game().scene().Find("CoinsIconMenu")->transform();
    engine::Transform& glow = player.game().scene().Find("PlayPulse")->transform();
    const engine::Quaternion rest = coin.rotation();
    player.Play("wait 0.5");
    EXPECT_GT(engine::Quaternion::Angle(coin.rotation(), rest), 30) << "about the coin's upright axis";
    EXPECT_NEAR(coin.eulerAngles().x, 0, 1e-3f);

    // Past its first growth the glow swings between 0.8 and 1 of its size.
    player.Play("wait 3");
    float smallest = 2, largest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        player.Play("frames 1");
        smallest = std::min(smallest, glow.localScale().x);
        largest = std::max(largest, glow.localScale().x);
    }
    EXPECT_NEAR(smallest, 0.8f, 0.02f);
    EXPECT_NEAR(largest, 1.0f, 0.02f);
    EXPECT_TRUE(player.Play("tap ButtonPlay").CanvasOn("CanvasGameplay")) << "the glow takes no touch";
}

}  // namespace
}  // namespace sessions

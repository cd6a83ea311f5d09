// The aim guide and the impact effects on the shipped scene, as a player's strokes drive them.
#include <gtest/gtest.h>

#include <string>

#include "AimGuide.h"
#include "engine/core/Resources.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "sessions/Player.h"

namespace sessions {
namespace {

// Fetches the live component, not a copy, so a test can take it once and read it again after later
// strokes.
template <class T>
T& Component(Player& player, const std::string& name) {
    engine::GameObject* o = player.game().scene().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->GetComponent<T>();
}

// Counts the guide's children whose renderer is enabled. Each child must carry a MeshRenderer, as
// the count reads it from every one.
int MarksOnTheTrack(Player& player) {
    int shown = 0;
    for (const engine::Transform* mark : player.game().scene().Find("AimGuide")->transform().children())
        shown += mark->gameObject().GetComponent<engine::MeshRenderer>()->enabled() ? 1 : 0;
    return shown;
}

TEST(WorldEffects, TheAimGuideLiesOnTheTrackWhileTheFingerIsDown) {
    Player player;
    player.Play("tap ButtonPlay");
    auto& guide = Component<Graniteworks::AimGuide>(player, "AimGuide");
    EXPECT_FALSE(guide.shown());
    // The finger stays down when this script ends, which lets the next hold add to the pull and
    // leaves the release to the later lift.
    player.Play("hold 0 300");
    EXPECT_TRUE(guide.shown());
    const int weak = MarksOnTheTrack(player);
    EXPECT_GE(weak, 2) << "the track lies under the guide";
    player.Play("hold 0 300");  // a second stroke from where the first stopped
    EXPECT_GT(MarksOnTheTrack(player), weak) << "a stronger pull, a longer guide";
    Screen launched = player.Play("lift\nwait 1");
    EXPECT_FALSE(guide.shown());
    EXPECT_EQ(MarksOnTheTrack(player), 0);
    EXPECT_EQ(launched.camera(), "MainCamera");
}

TEST(WorldEffects, EveryCountedBrickRaisesDustAndChipsOfItsOwnColour) {
    Player player;
    Screen result = player.Play(std::string("tap ButtonPlay\n") + kFullPull);
    ASSERT_TRUE(result.CanvasOn("CanvasSuccess"));
    const int hits = std::stoi(result.Text("TextSliderActual"));
    // With no hits the burst counts below could match at zero, and the colour loop would check
    // nothing.
    ASSERT_GT(hits, 0);
    auto& dust = Component<engine::ParticleSystem>(player, "BrickDust");
    auto& chips = Component<engine::ParticleSystem>(player, "BrickChips");
    EXPECT_EQ(static_cast<int>(dust.bursts().size()), hits);
    EXPECT_EQ(static_cast<int>(chips.bursts().size()), hits);
    // A burst fails the check below only when both its red and its green equal this material's, so
    // a brick that shares just one channel with it still passes.
    const engine::Material* counted = player.game().scene().resources().FindMaterial("GreenMaterial");
    ASSERT_NE(counted, nullptr);
    for (const engine::ParticleBurst& burst : chips.bursts())
        EXPECT_FALSE(burst.tint.r == counted->color.r && burst.tint.g == counted->color.g)
            << "chips show the brick as it stood";
}

}  // namespace
}  // namespace sessions

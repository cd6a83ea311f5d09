// The aim guide and the impact effects on the shipped scene, as a player's strokes drive them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Resources.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "sessions/Player.h"

namespace sessions {
namespace {

// The object must exist and carry a T, as the result is dereferenced. The reference belongs to the
// player's scene and must not outlive it. A gtest ASSERT cannot be used in a function that returns
// a value.
template <class T>
T& Component(Player& player, const std::string& name) {
    engine::GameObject* o = player.game().scene().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->GetComponent<T>();
}

// The marks are children of the guide that are shown or hidden through their renderers, so
// counting the children alone would also count hidden marks. Each child needs a MeshRenderer.
int MarksShown(Player& player) {
    int shown = 0;
    for (const engine::Transform* mark : player.game().scene().Find("AimGuide")->transform().children())
        shown += mark->gameObject().GetComponent<engine::MeshRenderer>()->enabled() ? 1 : 0;
    return shown;
}

TEST(WorldEffects, TheAimGuideAndThePowerBarShowTheShotWhileTheFingerIsDown) {
    Player player;
    Screen aiming = player.Play("tap ButtonPlay\nwait 0.5");
    EXPECT_TRUE(aiming.json()["guide"].is_null()) << "no drag, no guide";
    EXPECT_FALSE(aiming.HasImage("AimPowerBar"));
    // Unlike a drag, a hold leaves the finger down when the script ends, so the guide can be read
    // here and the next script continues the same aim.
    Screen soft = player.Play("hold 0 300");
    ASSERT_TRUE(soft.json()["guide"]["predicted"].is_number()) << soft.json()["guide"];
    EXPECT_GE(MarksShown(player), 3);
    EXPECT_TRUE(soft.HasImage("AimPowerBar"));
    EXPECT_TRUE(soft.HasImage("AimPowerFill"));
    // A second stroke from where the first stopped, and aside: harder, and the ball goes aside.
    Screen strong = player.Play("hold -120 300");
    EXPECT_GT(strong.json()["guide"]["force"].get<double>(), soft.json()["guide"]["force"].get<double>());
    // The landing must move by more than 1: from a soft prediction of 0, a strong one of -0.5
    // would fail and -2 would pass.
    EXPECT_LT(strong.json()["guide"]["predicted"].get<double>(),
              soft.json()["guide"]["predicted"].get<double>() - 1)
        << "a drag to the left sends the ball to the right of the screen, towards -z";
    EXPECT_TRUE(strong.json()["guide"]["tooStrongFrom"].is_number()) << "found while the finger was down";
    // Only the lift launches the ball; the guide, its marks and the power bar must all be gone
    // afterwards.
    Screen launched = player.Play("lift\nwait 1");
    EXPECT_TRUE(launched.json()["guide"].is_null());
    EXPECT_EQ(MarksShown(player), 0);
    EXPECT_FALSE(launched.HasImage("AimPowerBar"));
    EXPECT_NE(launched.camera(), "InitCamera") << "the ball is on its way";
}

TEST(WorldEffects, EveryCountedBrickRaisesDustAndChipsOfItsOwnColour) {
    Player player;
    Screen result = player.Play(std::string("tap ButtonPlay\n") + kWinningPull);
    ASSERT_TRUE(result.CanvasOn("CanvasSuccess"));
    const int hits = std::stoi(result.Text("TextSliderActual"));
    // Without a hit both burst lists could be empty and the colour loop would check nothing.
    ASSERT_GT(hits, 0);
    auto& dust = Component<engine::ParticleSystem>(player, "BrickDust");
    auto& chips = Component<engine::ParticleSystem>(player, "BrickChips");
    // One burst for each counted brick: 12 hits mean 12 bursts of dust and 12 of chips, so a brick
    // that raised two would fail.
    EXPECT_EQ(static_cast<int>(dust.bursts().size()), hits);
    EXPECT_EQ(static_cast<int>(chips.bursts().size()), hits);
    const engine::Material* counted = player.game().scene().resources().FindMaterial("GreenMaterial");
    ASSERT_NE(counted, nullptr);
    // A chip fails only when red and green both equal the counted material's; blue is not
    // compared.
    for (const engine::ParticleBurst& burst : chips.bursts())
        EXPECT_FALSE(burst.tint.r == counted->color.r && burst.tint.g == counted->color.g)
            << "chips show the brick as it stood";
}

}  // namespace
}  // namespace sessions

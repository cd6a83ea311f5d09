#include <gtest/gtest.h>

#include "engine/platform/desktop/ParticleField.h"
#include "engine/world/ParticleSystem.h"

using namespace engine;

TEST(ParticleField, EmitsAtItsRateWhilePlayingAndLetsThemLiveOutTheirTime) {
    ParticleSystem fire;
    fire.rate = 30;
    fire.lifetime = 1;
    fire.additive = true;
    ParticleField field;
    std::vector<EmitterAt> systems{{&fire, {1, 2, 3}}};
    EXPECT_TRUE(field.Update(systems, 0).empty());
    EXPECT_TRUE(field.Update(systems, 0.5f).empty()) << "stopped systems emit nothing";
    fire.Play();
    float t = 0.5f;
    for (int i = 0; i < 30; ++i) field.Update(systems, t += 1 / 60.0f);
    EXPECT_NEAR(static_cast<float>(field.live()), 15, 1);
    const std::vector<Particle>& drawn = field.Update(systems, t);
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(drawn[0].additive);
    EXPECT_LT(Vector3::Distance(drawn[0].position, {1, 2, 3}), 2);

    fire.Stop();
    field.Update(systems, t += 0.5f);
    EXPECT_GT(field.live(), 0u);
    field.Update(systems, t += 0.6f);
    EXPECT_EQ(field.live(), 0u);
}

TEST(ParticleField, StandsStillWhileGameTimeDoesAndDrawsNothingWhenDisabled) {
    ParticleSystem smoke;
    smoke.Play();
    ParticleField field;
    std::vector<EmitterAt> systems{{&smoke, {0, 0, 0}}};
    field.Update(systems, 0);
    field.Update(systems, 0.2f);
    std::size_t live = field.live();
    ASSERT_GT(live, 0u);
    field.Update(systems, 0.2f);  // time scale 0: no frame time
    EXPECT_EQ(field.live(), live);
    smoke.SetEnabled(false);
    EXPECT_TRUE(field.Update(systems, 0.3f).empty());
}

/*
 * Drives ParticleField with made-up times and checks which particles come out, where and in what
 * colour. A ParticleSystem holds the settings, the play state and the bursts asked for; Update
 * takes the systems with their places and the current time, and returns the particles to draw,
 * while live() counts those the field holds. Times are absolute, not steps: passing the same value
 * again means that no time has gone by.
 */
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
    // Half a second at 30 a second makes 15 particles, give or take one for the rounding of the
    // summed steps.
    EXPECT_NEAR(static_cast<float>(field.live()), 15, 1);
    const std::vector<Particle>& drawn = field.Update(systems, t);
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(drawn[0].additive);
    EXPECT_LT(Vector3::Distance(drawn[0].position, {1, 2, 3}), 2);

    fire.Stop();
    // Stop() ends the stream but not what is in the air: 0.5 s later some are left, and 1.1 s
    // later even the last-born are past the lifetime of 1.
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

TEST(ParticleField, ABurstComesOutOnceAtItsPointAndTakesItsTint) {
    ParticleSystem chips;
    chips.lifetime = 1;
    chips.color = {1, 1, 1, 1};
    ParticleField field;
    std::vector<EmitterAt> systems{{&chips, {0, 0, 0}}};
    field.Update(systems, 0);
    // The system sits at the origin, so the distance check below shows that a burst starts from
    // its own point.
    chips.Emit({5, 2, 0}, 12, 0, {0.5f, 0.25f, 1, 1});
    const std::vector<Particle>& born = field.Update(systems, 0);
    ASSERT_EQ(born.size(), 12u) << "a burst plays whether or not the stream does";
    for (const Particle& p : born) {
        EXPECT_LT(Vector3::Distance(p.position, {5, 2, 0}), 1) << "out of the burst's point";
        // White times a tint of 0.5 gives red 0.5, then alpha scales it: at alpha 0.8 red must be
        // 0.4.
        EXPECT_FLOAT_EQ(p.color.r, 0.5f * p.color.a) << "tinted, and premultiplied by its alpha";
        EXPECT_FLOAT_EQ(p.color.g, 0.25f * p.color.a);
    }
    field.Update(systems, 0.2f);
    EXPECT_EQ(field.live(), 12u) << "each burst comes out once";
    field.Update(systems, 1.1f);
    EXPECT_EQ(field.live(), 0u);
}

TEST(ParticleField, GravityPullsParticlesDown) {
    // Two fields draw the same random numbers, so the particles differ by the gravity alone.
    ParticleSystem floating, falling;
    falling.gravity = 10;
    ParticleField a, b;
    std::vector<EmitterAt> still{{&floating, {0, 0, 0}}}, pulled{{&falling, {0, 0, 0}}};
    floating.Emit({0, 1, 0}, 8, 0);
    falling.Emit({0, 1, 0}, 8, 0);
    a.Update(still, 0);
    b.Update(pulled, 0);
    const std::vector<Particle> up = a.Update(still, 0.4f);
    const std::vector<Particle>& down = b.Update(pulled, 0.4f);
    ASSERT_EQ(up.size(), down.size());
    for (std::size_t i = 0; i < up.size(); ++i) {
        // Free fall at 10 for 0.4 s is 10 * 0.16 / 2 = 0.8, so asking for 0.5 leaves room for how
        // the field steps.
        EXPECT_LT(down[i].position.y, up[i].position.y - 0.5f);
        EXPECT_FLOAT_EQ(down[i].position.x, up[i].position.x);
    }
}

TEST(ParticleField, ABurstBeforeTheFirstPictureComesOutAsFarAsItHasGot) {
    ParticleSystem dust;
    dust.lifetime = 1;
    dust.Emit({0, 0, 0}, 10, 0.0f);  // long gone by the first picture
    dust.Emit({0, 0, 0}, 10, 2.9f);
    ParticleField field;
    std::vector<EmitterAt> systems{{&dust, {0, 0, 0}}};
    // At 3.0 the bursts are 3.0 and 0.1 s old; a lifetime of 1 leaves ten of the twenty.
    field.Update(systems, 3.0f);
    EXPECT_EQ(field.live(), 10u) << "only the burst still within its lifetime";
}

TEST(ParticleField, TheColourTurnsToTheEndColourOverALife) {
    ParticleSystem fire;
    fire.color = {1, 1, 0, 1};
    fire.endColor = {1, 0, 0, 1};
    fire.lifetime = 1;
    fire.Emit({0, 0, 0}, 1, 0);
    ParticleField field;
    std::vector<EmitterAt> systems{{&fire, {0, 0, 0}}};
    // Copied, since the next Update on this field may change the list it returns by reference.
    const Particle young = field.Update(systems, 0).at(0);
    EXPECT_GT(young.color.g, 0.2f);
    const std::vector<Particle>& later = field.Update(systems, 0.55f);
    ASSERT_EQ(later.size(), 1u) << "every burst particle lives at least 0.6 of the lifetime";
    // Dividing by red, which is 1 at both ends, cancels the alpha. After 0.55 of the longest life
    // a straight blend leaves green at 0.45 or less.
    EXPECT_LT(later[0].color.g / later[0].color.r, 0.5f) << "from yellow towards red";
}

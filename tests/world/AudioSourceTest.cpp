/*
 * Checks what an audio source leaves behind when played: an entry with clip and final volume in
 * the scene's audio record, or a log line when it cannot play. The tests read that record and the
 * log instead of listening to any output.
 */
#include <gtest/gtest.h>

#include "engine/core/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/world/AudioSource.h"

using namespace engine;

TEST(AudioSource, PlayRecordsTheClipAtItsVolumeTimesTheMasterVolume) {
    ComponentRegistry registry;
    Scene scene(registry, {}, MakePhysicsWorld);
    GameObject& internal = scene.CreateObject("Internal");
    auto& source = internal.AddComponent<AudioSource>();
    source.clip = "launch";
    source.volume = 0.8f;
    source.Play();
    // The master volume counts at the moment of Play: the first entry keeps 0.8, the second gets
    // 0.8 * 0.5 = 0.4.
    scene.audio().SetMasterVolume(0.5f);
    source.Play();
    scene.audio().SetMasterVolume(0);  // sound switched off: still started, silent
    source.Play();
    const auto& played = scene.audio().played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].clip, "launch");
    EXPECT_FLOAT_EQ(played[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(played[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(played[2].volume, 0);
    // A silent play is no error, so it logs nothing.
    EXPECT_TRUE(scene.log().lines().empty());
}

TEST(AudioSource, DisabledOrClipLessSourcePlaysNothingAndSaysSo) {
    ComponentRegistry registry;
    Scene scene(registry, {}, MakePhysicsWorld);
    auto& silent = scene.CreateObject("Internal").AddComponent<AudioSource>();
    silent.Play();
    auto& off = scene.CreateObject("Brick").AddComponent<AudioSource>();
    off.clip = "hit";
    // The clip is set, so being disabled is the only reason left to refuse.
    off.SetEnabled(false);
    off.Play();
    EXPECT_TRUE(scene.audio().played().empty());
    EXPECT_TRUE(scene.log().Contains("AUDIO: audio source on 'Internal' has no clip"));
    EXPECT_TRUE(scene.log().Contains("AUDIO: audio source on 'Brick' is disabled and cannot play"));
}

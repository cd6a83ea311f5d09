// The two error tiers at the engine's core: a programmer's mistake stops a debug or sanitizer build
// at once; the records a long session keeps in memory (log lines, sounds played) stay bounded.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/DebugLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/MakePhysicsWorld.h"

using namespace engine;

TEST(ErrorTiers, AParentingCycleIsAProgrammersMistake) {
    ComponentRegistry registry;
    Scene scene(registry, {}, MakePhysicsWorld);
    Transform& parent = scene.CreateObject("parent").transform();
    Transform& child = scene.CreateObject("child").transform();
    child.SetParent(&parent, false);
    if (WB_ASSERTS_ON) {
        EXPECT_DEATH(parent.SetParent(&child, false),
                     "assertion failed: a transform cannot become its own ancestor");
    } else {
        parent.SetParent(&child, false);  // a release build refuses and carries on
        EXPECT_EQ(parent.parent(), nullptr);
    }
}

TEST(ErrorTiers, TheLogAndTheSoundRecordKeepOnlyTheirNewestEntries) {
    DebugLog log;
    AudioMixer audio;
    const std::size_t many = 3 * DebugLog::kKeptLines + 7;
    for (std::size_t i = 0; i < many; ++i) {
        log.Log("line " + std::to_string(i));
        audio.Play("clip " + std::to_string(i), 1);
    }
    EXPECT_GE(log.lines().size(), DebugLog::kKeptLines);
    EXPECT_LE(log.lines().size(), 2 * DebugLog::kKeptLines);
    EXPECT_EQ(log.lines().back().text, "line " + std::to_string(many - 1));
    EXPECT_TRUE(log.Contains("line " + std::to_string(many - DebugLog::kKeptLines)));
    EXPECT_FALSE(log.Contains("line 0"));
    EXPECT_LE(audio.played().size(), 2 * AudioMixer::kKeptSounds);
    EXPECT_EQ(audio.played().back().clip, "clip " + std::to_string(many - 1));
}

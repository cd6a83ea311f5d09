/*
 * Runs start-up against a fixture's store and scene, and checks what it leaves behind: saved keys,
 * tagged ball, sound, sign-in, language and screen size. A StartupFixture built with false holds
 * the start back, so a test can seed the store, the volume or the screen first and then call
 * Begin(). Built with true or with no argument, it has already started when the constructor
 * returns. One test assembles a bare scene by hand instead, to see how start-up copes when the
 * objects it looks for are absent.
 */
#include <gtest/gtest.h>

#include "Dreifuoti.h"
#include "MenuTranslate.h"
#include "ResourceManager.h"
#include "engine/core/Audio.h"
#include "engine/core/SceneRunner.h"
#include "engine/core/Screen.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/StartupFixture.h"

using Graniteworks::ResourceManager;

namespace {
// Every key a first start leaves, with integers as text. The list is compared as an ordered vector
// with what All() returns, so it is kept sorted by bytes, capitals first: gwk_SoundEnabled stands
// before gwk_ballUnlocked1. A new default goes in at its sorted place, not at the end.
std::vector<std::pair<std::string, std::string>> FirstRunKeys() {
    return {
        {"gwk_SoundEnabled", "1"},
        {"gwk_ballUnlocked1", "1"},
        {"gwk_ballUnlocked2", "0"},
        {"gwk_ballUnlocked3", "0"},
        {"gwk_ballUnlocked4", "0"},
        {"gwk_ballUnlocked5", "0"},
        {"gwk_ballUnlocked6", "0"},
        {"gwk_ballUnlocked7", "0"},
        {"gwk_ballUnlocked8", "0"},
        {"gwk_currentBall", "1"},
        {"gwk_currentCoins", "0"},
        {"gwk_currentLvlDaily", "1"},
        {"gwk_currentLvlEndless", "1"},
        {"gwk_currentLvlRandom", "1"},
        {"gwk_currentLvlStg1", "1"},
        {"gwk_currentLvlStg2", "1"},
        {"gwk_currentLvlStg3", "1"},
        {"gwk_currentStage", "1"},
        {"gwk_currentStageEndless", "1"},
        {"gwk_endlessPlayClicks", "0"},
        {"gwk_firstTime", "1"},
        {"gwk_funnel_v1_43", "1"},
        {"gwk_gameType", "1"},
        {"gwk_language", "en"},
        {"gwk_lvlExtraUsed", "1"},
        {"gwk_lvlExtraUsedDate", "20261222"},
        {"gwk_maxLvlStg1", "1"},
        {"gwk_maxLvlStg2", "1"},
        {"gwk_maxLvlStg3", "1"},
        {"gwk_maxStg", "1"},
        {"gwk_playClicked", "1"},
        {"gwk_resetRestartCounter", "1"},
        {"gwk_restartCounter", "0"},
        {"gwk_showFinger", "1"},
        {"gwk_showLevelDialog", "0"},
    };
}
}  // namespace

TEST(StartUp, FreshInstallWritesExactlyTheFirstRunDefaults) {
    StartupFixture f;
    // Compares the whole store, so an unexpected extra key fails here just as a missing one does.
    EXPECT_EQ(f.store.All(), FirstRunKeys());
    EXPECT_EQ(f.Object("OverallScore").GetComponent<engine::Text>()->text, "0");
    EXPECT_EQ(f.Object("SoundButton").GetComponent<engine::Image>()->sprite, &f.soundOnSprite);
    EXPECT_EQ(f.scene->audio().masterVolume(), 1.0f);
    EXPECT_EQ(f.scene->FindWithTag("Player"), &f.Object("ball1"));
    // The scene has a ball9 that SetUpBall(9) can pick, but the unlock keys stop at 8.
    EXPECT_FALSE(f.store.HasKey("gwk_ballUnlocked9"));
    // Activating the games service and signing in are separate steps: a fresh install has no
    // gwk_signedGooglePlay, so the service is activated but nobody is asked to sign in.
    EXPECT_EQ(f.services.games.authenticateCalls, 0);
    EXPECT_TRUE(f.services.games.activated);
}

TEST(StartUp, MissingFirstTimeRewritesDefaultsButKeepsLifetimeKeys) {
    StartupFixture f(false, "German");
    // gwk_firstTime is left out on purpose: without it Begin() treats the start as a first run,
    // although the store is far from empty.
    for (auto [k, v] : {std::pair{"gwk_currentCoins", 500},
                        {"gwk_CoinsAllTime", 7000},
                        {"gwk_rated", 1},
                        {"gwk_signedGooglePlay", 0},
                        {"gwk_maxLvlStg2", 40},
                        {"gwk_currentBall", 4},
                        {"gwk_ballUnlocked4", 1}})
        f.store.SetInt(k, v);
    f.store.SetString("gwk_language", "it");
    f.Begin();
    EXPECT_EQ(f.store.GetInt("gwk_currentCoins"), 0);
    EXPECT_EQ(f.store.GetInt("gwk_maxLvlStg2"), 1);
    EXPECT_EQ(f.store.GetInt("gwk_ballUnlocked4"), 0);
    EXPECT_EQ(f.store.GetInt("gwk_currentBall"), 1);
    // These keys are not among the first-run defaults, so the rewrite passes over them, while the
    // coins above fall from 500 to 0.
    EXPECT_EQ(f.store.GetInt("gwk_CoinsAllTime"), 7000);
    EXPECT_EQ(f.store.GetInt("gwk_rated"), 1);
    // The stored "it" is replaced too: on a first run the system language decides, here German.
    EXPECT_EQ(f.store.GetString("gwk_language"), "de");
}

// A first start that stopped after writing its flag (an earlier version wrote key by key): the
// next start fills in every default the save lacks and keeps what it has.
TEST(StartUp, FirstTimeFlagWithoutItsDefaultsIsFilledIn) {
    // The flag alone, with no defaults behind it, must end in the same store as a real first run;
    // only the language differs, because this system is German.
    StartupFixture bare(false, "German");
    bare.store.SetInt("gwk_firstTime", 1);
    bare.Begin();
    auto expected = FirstRunKeys();
    for (auto& [key, value] : expected)
        if (key == "gwk_language") value = "de";
    EXPECT_EQ(bare.store.All(), expected);
    EXPECT_EQ(bare.scene->FindWithTag("Player"), &bare.Object("ball1"));

    StartupFixture half(false, "German");
    // A half-written save: the keys seeded here must keep their values, and the ones left out,
    // such as gwk_ballUnlocked1 and gwk_maxStg, must receive their defaults.
    for (auto [k, v] : {std::pair{"gwk_firstTime", 1},
                        {"gwk_currentCoins", 990},
                        {"gwk_maxLvlStg1", 2},
                        {"gwk_currentLvlStg1", 2},
                        {"gwk_ballUnlocked3", 1}})
        half.store.SetInt(k, v);
    half.store.SetString("gwk_language", "it");
    half.Begin();
    EXPECT_EQ(half.store.GetInt("gwk_currentCoins"), 990);
    EXPECT_EQ(half.store.GetInt("gwk_maxLvlStg1"), 2);
    EXPECT_EQ(half.store.GetInt("gwk_ballUnlocked3"), 1);
    EXPECT_EQ(half.store.GetInt("gwk_ballUnlocked1"), 1);
    EXPECT_EQ(half.store.GetInt("gwk_maxStg"), 1);
    // The language is already stored, so it is kept even though the system speaks German; compare
    // the bare save above, which gets "de".
    EXPECT_EQ(half.store.GetString("gwk_language"), "it");
}

TEST(StartUp, LanguageIsPickedOnlyOnTheFirstRun) {
    // Languages the game has no code for, Chinese and Unknown here, end as "en".
    const std::pair<const char*, const char*> cases[] = {
        {"Portuguese", "pr"}, {"Chinese", "en"}, {"Japanese", "jp"}, {"Korean", "kr"},
        {"Unknown", "en"},    {"Russian", "ru"}, {"English", "en"},
    };
    for (auto [system, code] : cases) {
        StartupFixture f(true, system);
        EXPECT_EQ(f.store.GetString("gwk_language"), code) << system;
    }
    StartupFixture later(false, "French");
    later.store.SetInt("gwk_firstTime", 1);
    later.store.SetString("gwk_language", "ru");
    later.Begin();
    EXPECT_EQ(later.store.GetString("gwk_language"), "ru");
    // Checks the text on screen as well as the key: the stored language has to reach
    // MenuTranslate, not merely survive in the store.
    EXPECT_EQ(later.scene->FindWithTag("Internal")->GetComponent<MenuTranslate>()->stageText, "СЦЕНА");
}

TEST(StartUp, LaterStartsRepairLevelsAndCounters) {
    struct Case {
        const char* key;
        int stored, expected;
    };
    // Levels are capped at 100 but not raised from below: 250 and 101 become 100, while 0 and -5
    // stay. The restart counter survives at 3 and goes back to 0 at 4. The level dialog flag is
    // cleared on each start.
    const Case cases[] = {
        {"gwk_currentLvlStg2", 250, 100}, {"gwk_maxLvlStg3", 101, 100}, {"gwk_currentLvlStg1", 0, 0},
        {"gwk_maxLvlStg1", -5, -5},       {"gwk_restartCounter", 3, 3}, {"gwk_restartCounter", 4, 0},
        {"gwk_showLevelDialog", 1, 0},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so that a repair made for one key cannot hide what happens
        // to the next.
        StartupFixture f(false);
        f.store.SetInt("gwk_firstTime", 1);
        f.store.SetInt("gwk_resetRestartCounter", 1);
        f.store.SetInt(c.key, c.stored);
        f.Begin();
        EXPECT_EQ(f.store.GetInt(c.key), c.expected) << c.key << "=" << c.stored;
    }
}

TEST(StartUp, SignInResumesOnlyForPlayersWhoSignedInBefore) {
    // The loop value is both the stored flag and the expected number of sign-in calls: 0 gives
    // none, 1 gives one.
    for (int signed_ : {0, 1}) {
        StartupFixture f(false);
        f.store.SetInt("gwk_signedGooglePlay", signed_);
        f.services.games.signInSucceeds = false;
        f.Begin();
        EXPECT_EQ(f.services.games.authenticateCalls, signed_);
        EXPECT_EQ(f.Logged("Login failed"), signed_ == 1);
        // A failed login must not clear the flag, or the next start would no longer try to sign
        // in.
        EXPECT_EQ(f.store.GetInt("gwk_signedGooglePlay"), signed_);
    }
}

TEST(StartUp, SoundStateFollowsTheStoredSwitch) {
    // 0 is off and 1 is on; 2 is neither, and start-up then leaves both the picture and the volume
    // alone.
    for (int sound : {0, 1, 2}) {
        StartupFixture f(false);
        f.store.SetInt("gwk_firstTime", 1);
        f.store.SetInt("gwk_SoundEnabled", sound);
        // Half volume differs from both values start-up sets, 0 and 1, so an untouched volume can
        // be told from one that was written.
        f.scene->audio().SetMasterVolume(0.5f);
        f.Begin();
        const engine::Sprite* shown = f.Object("SoundButton").GetComponent<engine::Image>()->sprite;
        if (sound == 2) {
            EXPECT_EQ(shown, nullptr);
            EXPECT_EQ(f.scene->audio().masterVolume(), 0.5f);
        } else {
            EXPECT_EQ(shown, sound ? &f.soundOnSprite : &f.soundOffSprite);
            EXPECT_EQ(f.scene->audio().masterVolume(), sound ? 1.0f : 0.0f);
        }
    }
}

TEST(StartUp, SetUpBallTagsOneBallAndStopsTheDrift) {
    StartupFixture f;
    auto* rm = f.scene->FindWithTag("Internal")->GetComponent<ResourceManager>();
    // Switches the drift on first; otherwise the loop at the end would pass even if SetUpBall
    // stopped nothing.
    rm->EnableDreifuoti();
    EXPECT_TRUE(f.Object("ball3").GetComponent<Dreifuoti>()->enabled());
    rm->SetUpBall(9);
    // Start-up had already tagged ball1, so a count of one shows that the old tag was taken away
    // when ball9 got its own.
    EXPECT_EQ(f.scene->FindGameObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(f.scene->FindWithTag("Player"), &f.Object("ball9"));
    for (int i = 1; i <= 9; ++i)
        EXPECT_FALSE(f.Object("ball" + std::to_string(i)).GetComponent<Dreifuoti>()->enabled());
}

TEST(StartUp, StoredBallOutsideTheCatalogueFallsBackToTheFirst) {
    // Below the range, above it and negative. Each must log its own number as well as fall back to
    // ball1.
    for (int ball : {0, 42, -3}) {
        StartupFixture f(false);
        f.store.SetInt("gwk_firstTime", 1);
        f.store.SetInt("gwk_currentBall", ball);
        f.Begin();
        EXPECT_EQ(f.scene->FindWithTag("Player"), &f.Object("ball1")) << ball;
        EXPECT_TRUE(f.LoggedErrorContaining("ball " + std::to_string(ball) + " is out of range")) << ball;
    }
}

TEST(StartUp, MissingSceneObjectsAreNamedNotFatal) {
    // Built without the fixture. The scene comes last because locals are destroyed in reverse
    // order, so the store, log and services it was handed outlive it.
    engine::ComponentRegistry registry;
    engine::MemoryStore store;
    engine::DebugLog log;
    engine::HeadlessServices services;
    engine::Scene scene(registry, services.MakePlatform(store, log, nullptr), engine::MakePhysicsWorld);
    // The only object in the scene, so looking up the coin text and the balls finds nothing.
    scene.CreateObject("Internal").AddComponent<ResourceManager>();
    engine::SceneRunner(scene).Begin();
    // The flag is still written, which shows that start-up went on with the store despite the
    // missing objects.
    EXPECT_EQ(store.GetInt("gwk_firstTime"), 1);
    bool namedCoins = false, namedBall = false;
    for (const auto& l : log.lines()) {
        namedCoins |= l.text.find("OverallScore") != std::string::npos;
        namedBall |= l.text.find("ball1") != std::string::npos;
    }
    EXPECT_TRUE(namedCoins);
    EXPECT_TRUE(namedBall);
}

TEST(ResolutionRule, BringsTheTestedSideTo1280OrScalesDown) {
    struct Case {
        int w, h;
        engine::ScreenOrientation o;
        int ew, eh;
    };
    using O = engine::ScreenOrientation;
    // LandscapeLeft tests the width, the other rows the height. A tested side of 1280 or more is
    // brought to 1280 and the other side follows: 2400x1080 gives 1080 * 1280 / 2400 = 576. A
    // shorter one scales both sides by 0.8: 1000x600 becomes 800x480. Fractions are cut off: 2560
    // * 1280 / 1440 is 2275.6 and gives 2275. The rows 800x480 and 1280x720 LandscapeRight come
    // out unchanged.
    const Case cases[] = {
        {2400, 1080, O::LandscapeLeft, 1280, 576},   {1920, 1080, O::LandscapeLeft, 1280, 720},
        {1600, 720, O::LandscapeLeft, 1280, 576},    {1000, 600, O::LandscapeLeft, 800, 480},
        {1279, 720, O::LandscapeLeft, 1023, 576},    {800, 480, O::LandscapeLeft, 800, 480},
        {2560, 1440, O::LandscapeRight, 2275, 1280}, {2400, 1080, O::Portrait, 1920, 864},
        {1280, 720, O::LandscapeRight, 1280, 720},
    };
    for (const Case& c : cases) {
        StartupFixture f(false);
        // The size has to be set before Begin(), since start-up is what applies the rule.
        f.scene->screen().Reset(c.w, c.h, c.o);
        f.Begin();
        EXPECT_EQ(f.scene->screen().width(), c.ew) << c.w << "x" << c.h;
        EXPECT_EQ(f.scene->screen().height(), c.eh) << c.w << "x" << c.h;
    }
}

TEST(LanguageCode, MapsEnglishNamesToTheGamesOwnCodes) {
    EXPECT_EQ(ResourceManager::LanguageCodeFor("Portuguese"), "pr");
    // The match is case-sensitive: a lower-case name is unknown and gets the fallback.
    EXPECT_EQ(ResourceManager::LanguageCodeFor("portuguese"), "en");
}

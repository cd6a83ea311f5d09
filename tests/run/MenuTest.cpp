/*
 * Calls the menu operations on a RunFixture and checks which Button, Image, Text and canvas parts
 * they switch on or off, looked up by object name. Coins, the current ball and the unlock flags
 * come from the key store, and some parts are switched on beforehand so that switching them off
 * can be seen. The last test reaches the operations through the handler registry, by the names
 * that buttons use.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "support/RunFixture.h"

namespace {

using engine::Button;
using engine::Image;
using engine::Text;

const char* const kClaimButtons[] = {"ButtonClaimDefault", "ButtonClaimDouble"};
const char* const kClaimTexts[] = {"TextClaimDefault", "TextClaimDouble", "TextClaimDoubleAd"};
const char* const kClaimImages[] = {"ImageCoinsClaimDefault", "ImageCoinsClaimDouble"};
const char* const kLeaveButtons[] = {"ButtonRestartSuccess", "ButtonMenuSuccess"};

// A button counts as shown when it can be pressed and is drawn. ButtonHidden needs both parts off,
// so it is not the opposite of this: a half-shown button fails both.
bool ButtonShown(RunFixture& f, const std::string& name) {
    return f.On<Button>(name) && f.On<Image>(name);
}
bool ButtonHidden(RunFixture& f, const std::string& name) {
    return !f.On<Button>(name) && !f.On<Image>(name);
}

void ExpectClaimSet(RunFixture& f, bool shown) {
    for (const char* name : kClaimButtons)
        EXPECT_TRUE(shown ? ButtonShown(f, name) : ButtonHidden(f, name)) << name;
    for (const char* name : kClaimTexts) EXPECT_EQ(f.On<Text>(name), shown) << name;
    for (const char* name : kClaimImages) EXPECT_EQ(f.On<Image>(name), shown) << name;
}

TEST(Menu, TheResultScreenOffersTheClaimsInPlaceOfTheWayOut) {
    RunFixture f;
    for (const char* name : kLeaveButtons) {
        f.Get<Button>(name).SetEnabled(true);
        f.Get<Image>(name).SetEnabled(true);
    }
    f.menu->HideSuccessButtons();
    ExpectClaimSet(f, true);
    for (const char* name : kLeaveButtons) EXPECT_TRUE(ButtonHidden(f, name)) << name;

    // Just the Button part comes back on; the Image stays off, so the final check uses On and not
    // ButtonShown.
    for (const char* name : kLeaveButtons) f.Get<Button>(name).SetEnabled(true);
    f.menu->HideClaimButtons();
    ExpectClaimSet(f, false);
    EXPECT_TRUE(f.On<Button>("ButtonRestartSuccess")) << "hiding the claims leaves the way out alone";
}

TEST(Menu, TheSkipOfferTakesCoinsOnlyWhenThereAreMoreThanItCosts) {
    // The coins must exceed the cost of 1000: exactly 1000 leaves the gold button not
    // interactable, while the video button stays usable in all four cases.
    const std::pair<int, bool> cases[] = {{1001, true}, {1000, false}, {0, false}, {50000, true}};
    for (auto [coins, payable] : cases) {
        RunFixture f;
        f.store.SetInt("gwk_currentCoins", coins);
        f.menu->ShowSkipLvlDialog();
        EXPECT_TRUE(f.controls->skipLvlDialog);
        for (const char* image : {"SkipLvlDialog", "SkipLvlGoldImage"})
            EXPECT_TRUE(f.On<Image>(image)) << image;
        for (const char* text : {"SkipLvlText", "SkipLvlGoldText", "SkipLvlVideoText"})
            EXPECT_TRUE(f.On<Text>(text)) << text;
        for (const char* button : {"SkipLvlNoButton", "SkipLvlGoldButton", "SkipLvlVideoButton"})
            EXPECT_TRUE(ButtonShown(f, button)) << button;
        EXPECT_EQ(f.Get<Button>("SkipLvlGoldButton").interactable, payable) << coins;
        EXPECT_TRUE(f.Get<Button>("SkipLvlVideoButton").interactable);
    }
}

TEST(Menu, TheChooserShowsTheCurrentBallAloneWithItsPriceWhileLocked) {
    struct Case {
        int ball;
        bool unlocked;
        const char* price;
        bool burning;
    };
    // A null price means the text is not compared, as an unlocked ball shows none. Ball 8 is the
    // one that keeps the fire burning.
    for (Case c :
         {Case{2, false, "2000", false}, Case{1, true, nullptr, false}, Case{8, false, "30000", true},
          Case{9, false, "50000", false}, Case{7, true, nullptr, false}}) {
        RunFixture f;
        f.store.SetInt("gwk_currentBall", c.ball);
        f.store.SetInt("gwk_ballUnlocked" + std::to_string(c.ball), c.unlocked ? 1 : 0);
        // Started by hand, so a ball without fire has to stop it.
        f.Get<engine::ParticleSystem>("FireParticle").Play();
        f.run->SetUpOnStart();  // the chosen ball rides in the bucket
        f.menu->CheckBallsLocked();
        for (int n = 1; n <= 9; ++n) {
            engine::GameObject& ball = f.Object("ball" + std::to_string(n));
            EXPECT_EQ(ball.GetComponent<engine::MeshRenderer>()->enabled(), n == c.ball)
                << c.ball << " " << n;
            // SetUpOnStart put the chosen ball into the bucket, so CheckBallsLocked has to take it
            // out again.
            EXPECT_EQ(ball.transform().parent(), nullptr);
        }
        EXPECT_EQ(f.On<Text>("ChooseCostText"), !c.unlocked) << c.ball;
        EXPECT_EQ(f.On<Image>("ChooseCostImage"), !c.unlocked);
        EXPECT_EQ(ButtonShown(f, "ButtonChooseUnlock"), !c.unlocked);
        if (c.price) {
            EXPECT_EQ(f.Get<Text>("ChooseCostText").text, c.price);
        }
        EXPECT_EQ(f.Get<engine::ParticleSystem>("FireParticle").isPlaying(), c.burning) << c.ball;
        // The array counts from 0: ball 2 takes sizeSteps[2], the third step.
        EXPECT_EQ(f.Get<Image>("SizePropertyImage").sprite, &f.sizeSteps[c.ball])
            << "size step of ball n is n + 1";
    }
}

TEST(Menu, TheMenuCanvasIsDrawnAndTouchedOrNeither) {
    RunFixture f;
    // Off first, then on, so the second pass has to undo the first.
    for (bool shown : {false, true}) {
        f.menu->SetMenuCanvasShown(shown);
        EXPECT_EQ(f.On<engine::Canvas>("Canvas"), shown);
        EXPECT_EQ(f.On<engine::CanvasScaler>("Canvas"), shown);
        EXPECT_EQ(f.On<engine::GraphicRaycaster>("Canvas"), shown);
    }
}

TEST(Menu, BallPricesComeFromTheTable) {
    RunFixture f;
    const std::pair<int, int> cases[] = {{1, 1000}, {2, 2000}, {5, 10000}, {9, 50000}};
    for (auto [ball, price] : cases) EXPECT_EQ(f.menu->GetBallCost(ball), price) << ball;
    // Looking up a listed ball must not log an error.
    EXPECT_EQ(f.ErrorCount(), 0);
}

TEST(Menu, TheOperationsAreCallableByNameFromButtons) {
    RunFixture f;
    engine::GameObject& internal = f.Object("Internal");
    for (const char* handler : {"Menu.HideSuccessButtons", "Menu.HideClaimButtons", "Menu.ShowSkipLvlDialog",
                                "Menu.CheckBallsLocked"})
        EXPECT_TRUE(f.registry.Invoke(handler, internal)) << handler;
    // Shows that a handler really ran and was not just found: Menu.ShowSkipLvlDialog sets this
    // flag.
    EXPECT_TRUE(f.controls->skipLvlDialog);
}

}  // namespace

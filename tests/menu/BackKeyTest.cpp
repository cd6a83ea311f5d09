/*
 * Runs a table of menu situations through two presses of the back key and checks after each press
 * which dialogs are still open. A case is three callbacks over one fixture: the first brings the
 * menu into a state, the other two inspect it after the first and the second press. Most checks
 * look at a dialog's flag and its image as a pair, since the key handling goes by the flags while
 * the player sees the images. Stored values are checked as well where closing a dialog also
 * records something.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/MenuFixture.h"

// The back key reaches the menu's handlers by their names, as the buttons do; each case opens
// dialogs the way the player does and checks what one press, and then a second, leaves open.
TEST(BackKey, ClosesTheDialogThatTheFlagsCallFor) {
    using Graniteworks::Controls;
    // The callbacks keep nothing of their own; whatever passes from one step to the next lives in
    // the fixture they are handed. The text names the case in failure messages.
    struct Case {
        const char* what;
        std::function<void(MenuFixture&)> open;
        std::function<void(MenuFixture&)> afterOne;
        std::function<void(MenuFixture&)> afterTwo;
    };
    const Case cases[] = {
        {"main menu", [](MenuFixture&) {},
         [](MenuFixture& f) {
             EXPECT_TRUE(f.controls->exitDialogActive);
             EXPECT_TRUE(f.Shown<engine::Image>("ExitDialog"));
         },
         [](MenuFixture& f) {
             EXPECT_FALSE(f.controls->exitDialogActive);
             EXPECT_FALSE(f.Shown<engine::Image>("ExitDialog"));
             // The stored 1 is a side effect of the closing press, not of opening the question.
             EXPECT_EQ(f.store.GetInt("gwk_rated"), 1) << "closing the main menu's dialogs declines to rate";
         }},
        {"language over settings",
         [](MenuFixture& f) {
             f.menu->OnMoreClick();
             EXPECT_TRUE(f.Click("LanguageButton"));
         },
         [](MenuFixture& f) {
             EXPECT_FALSE(f.controls->languageDialogActive);
             EXPECT_FALSE(f.Shown<engine::Image>("LanguageDialog"));
             EXPECT_TRUE(f.controls->settingsDialogActive);
             EXPECT_TRUE(f.Shown<engine::Image>("MoreDialog"));
             // Still 0, because the first press closes just the language dialog. The value turns
             // to 1 with the second press, which closes the settings; a handler that closed both
             // at once would fail here.
             EXPECT_EQ(f.store.GetInt("gwk_rated"), 0);
         },
         [](MenuFixture& f) {
             EXPECT_FALSE(f.controls->settingsDialogActive);
             EXPECT_FALSE(f.Shown<engine::Image>("MoreDialog"));
             EXPECT_EQ(f.store.GetInt("gwk_rated"), 1);
         }},
        {"rate dialog", [](MenuFixture& f) { f.menu->ShowRate(); },
         [](MenuFixture& f) {
             EXPECT_FALSE(f.controls->rateDialogActive);
             EXPECT_FALSE(f.Shown<engine::Image>("RateDialog"));
             // Here the first press already stores the 1, since the rate dialog is the one being
             // closed. The second press then finds nothing open and raises the exit question.
             EXPECT_EQ(f.store.GetInt("gwk_rated"), 1);
         },
         [](MenuFixture& f) { EXPECT_TRUE(f.controls->exitDialogActive); }},
        {"aiming", [](MenuFixture& f) { f.StartAttempt(); },
         [](MenuFixture& f) {
             EXPECT_TRUE(f.controls->pauseDialogActive);
             EXPECT_TRUE(f.Shown<engine::Image>("PauseDialog"));
         },
         [](MenuFixture& f) {
             // The second press resumes the attempt: the pause goes away and isPlaying stays true,
             // so no exit question is due.
             EXPECT_FALSE(f.controls->pauseDialogActive);
             EXPECT_TRUE(f.controls->isPlaying);
         }},
        {"unlock question over the chooser",
         [](MenuFixture& f) {
             // 5000 coins cover ball 2, which costs 2000, so the unlock button leads to the
             // question and not to the notice about missing coins. The right click matters too:
             // the chooser opens on ball 1, which needs no unlocking.
             f.store.SetInt("gwk_currentCoins", 5000);
             f.menu->OnBallClick();
             f.menu->OnBallRightClick();
             EXPECT_TRUE(f.Click("ButtonChooseUnlock"));
             EXPECT_TRUE(f.controls->ballUnlockDialogActive);
         },
         [](MenuFixture& f) {
             EXPECT_FALSE(f.controls->ballUnlockDialogActive);
             EXPECT_FALSE(f.Shown<engine::Image>("UnlockBallDialog"));
             EXPECT_TRUE(f.controls->ballDialogActive);
         },
         [](MenuFixture& f) {
             // Ball 2 is still locked: leaving is refused with the locked-ball notice.
             EXPECT_TRUE(f.controls->ballDialogActive);
             EXPECT_TRUE(f.controls->ballLockedActive);
             EXPECT_TRUE(f.Shown<engine::Image>("LockedBallDialog"));
         }},
        {"not enough coins over the chooser",
         [](MenuFixture& f) {
             // The same path as in the case before, but with no coins put in the store, so the
             // same button raises the notice instead.
             f.menu->OnBallClick();
             f.menu->OnBallRightClick();
             EXPECT_TRUE(f.Click("ButtonChooseUnlock"));
             EXPECT_TRUE(f.controls->notEnoughtGoldActive);
         },
         [](MenuFixture& f) {
             EXPECT_FALSE(f.controls->notEnoughtGoldActive);
             EXPECT_FALSE(f.Shown<engine::Image>("NotEnoughtBallDialog"));
             EXPECT_TRUE(f.controls->ballDialogActive);
         },
         [](MenuFixture& f) { EXPECT_TRUE(f.controls->ballLockedActive); }},
        {"chooser on an unlocked ball", [](MenuFixture& f) { f.menu->OnBallClick(); },
         [](MenuFixture& f) {
             // Ball 1 is unlocked, so one press leaves the chooser and brings the menu canvas
             // back. Compare the two cases above, where the locked ball 2 holds the player in the
             // chooser.
             EXPECT_FALSE(f.controls->ballDialogActive);
             EXPECT_TRUE(f.MenuCanvasOn());
         },
         [](MenuFixture& f) { EXPECT_TRUE(f.controls->exitDialogActive); }},
        // The wheel and the skip offer do not keep the exit question away; once it is open, the
        // chain closes the wheel before the question, and the question before the skip offer.
        {"prize wheel", [](MenuFixture& f) { f.menu->ShowWheelDialog(); },
         [](MenuFixture& f) {
             EXPECT_TRUE(f.controls->exitDialogActive);
             EXPECT_TRUE(f.controls->prizeDialogActive);
         },
         [](MenuFixture& f) {
             EXPECT_FALSE(f.controls->prizeDialogActive);
             EXPECT_FALSE(f.Shown<engine::Image>("WheelImage"));
             EXPECT_TRUE(f.controls->exitDialogActive);
         }},
        {"skip offer on the result screen",
         [](MenuFixture& f) {
             // A count other than 0 is stored first so that the later checks can tell whether a
             // press has reset it.
             f.store.SetInt("gwk_restartCounter", 3);
             f.menu->ShowSkipLvlDialog();
         },
         [](MenuFixture& f) {
             EXPECT_TRUE(f.controls->exitDialogActive);
             EXPECT_TRUE(f.controls->skipLvlDialog);
         },
         [](MenuFixture& f) {
             EXPECT_FALSE(f.controls->exitDialogActive);
             EXPECT_TRUE(f.controls->skipLvlDialog);
             // The count survives because the second press answered the exit question and left the
             // offer alone. Closing the offer itself sets it to 0, as the next case shows.
             EXPECT_EQ(f.store.GetInt("gwk_restartCounter"), 3);
         }},
        {"skip offer while aiming",
         [](MenuFixture& f) {
             f.StartAttempt();
             f.store.SetInt("gwk_restartCounter", 3);
             f.menu->ShowSkipLvlDialog();
         },
         [](MenuFixture& f) {
             // During an attempt the offer is closed by the first press, unlike on the result
             // screen, where the exit question comes up over it. The pause dialog has to wait for
             // the second press.
             EXPECT_FALSE(f.controls->skipLvlDialog);
             EXPECT_FALSE(f.Shown<engine::Image>("SkipLvlDialog"));
             EXPECT_EQ(f.store.GetInt("gwk_restartCounter"), 0);
         },
         [](MenuFixture& f) { EXPECT_TRUE(f.controls->pauseDialogActive); }},
        {"service notice, level map and sign-in together",
         [](MenuFixture& f) {
             f.menu->OnAdWatchClick();
             f.menu->ShowLevels();
             f.menu->ShowDialogLogin();
             f.menu->ShowNoInternet();
         },
         [](MenuFixture& f) {
             // One press has to clear all four flags, so the handling of these dialogs may not
             // stop at the first one it finds open. Pointers to members let one loop read the
             // different flags from the same controls object.
             for (bool Controls::*flag :
                  {&Controls::serviceNotAvailableDialogActive, &Controls::levelsDialogActive,
                   &Controls::loginDialogActive, &Controls::noInternetDialogActive})
                 EXPECT_FALSE(f.controls->*flag);
             for (const char* panel : {"AdWarningDialog", "LevelsDialog", "LoginDialog", "NoInternetDialog"})
                 EXPECT_FALSE(f.Shown<engine::Image>(panel)) << panel;
         },
         [](MenuFixture& f) { EXPECT_TRUE(f.controls->exitDialogActive); }},
    };
    for (const Case& c : cases) {
        // The callbacks share their assertion code and helper names, so the trace is what ties a
        // failure to its case.
        SCOPED_TRACE(c.what);
        // A new fixture for each case keeps stored values, such as the coins or the rated mark,
        // from leaking into the next one.
        MenuFixture f;
        c.open(f);
        f.Back();
        c.afterOne(f);
        f.Back();
        c.afterTwo(f);
        // Checked last, so that it covers the opening steps and both presses.
        EXPECT_EQ(f.ErrorCount(), 0);
    }
}

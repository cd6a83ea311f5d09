// Every dialog of the menus opened and closed as a player does it: by its own buttons and by the
// back key, following the back key's rules for whatever is open.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Audio.h"
#include "sessions/Player.h"

namespace sessions {
namespace {

using std::string;

// One row drives one pass of the first test: open is played, panel is looked for, close is played,
// and the panel must be gone. The step strings hold one command per line, so a new dialog needs a
// row and no code.
struct DialogCase {
    const char* name;
    const char* open;     // the steps that open it
    const char* panel;    // its panel, shown while it is open
    const char* close;    // the steps of its own buttons that close it
    // Must not be null, since the test reads its first character to tell a name from "".
    const char* stillOn;  // a panel that must still be shown afterwards, or ""
};

// The steps start from the main menu of a new player, so a deeper dialog spells out its whole
// path. The language row opens the settings first, which is why it alone names a panel that
// remains.
const DialogCase kDialogs[] = {
    {"settings", "tap ButtonMore", "MoreDialog", "tap BackMoreButton", ""},
    {"language", "tap ButtonMore\ntap LanguageButton", "LanguageDialog", "tap BackLanguageDialogButton",
     "MoreDialog"},
    {"rate", "tap ButtonRate", "RateDialog", "tap RateNoButton", ""},
    {"sign-in", "tap ButtonLeaderboard", "LoginDialog", "tap LoginNoButton", ""},
    {"service notice", "tap ButtonNoAds", "AdWarningDialog", "tap BackAdWarningButton", ""},
    {"wheel question", "tap ButtonWheel", "WatchAdDialog", "tap WatchAdNoButton", ""},
    {"level map", "tap MapButton", "LevelsDialog", "tap BackLevelsButton", ""},
    {"quit question", "back", "ExitDialog", "tap ExitNoButton", ""},
    {"pause", "tap ButtonPlay\ntap ButtonPause", "PauseDialog", "tap PauseNoButton", ""},
    {"unlock question", "tap ButtonBall\ntap ButtonBallRight\ntap ButtonChooseUnlock", "UnlockBallDialog",
     "tap NoUnlockBallButton", ""},
    {"locked ball", "tap ButtonBall\ntap ButtonBallRight\ntap ButtonBallBack", "LockedBallDialog",
     "tap NoLockedBallButton", ""},
};

// A new Player for each row keeps a dialog or a saved setting of one row from reaching the next.
TEST(Dialogs, EachDialogCoversWhatLiesUnderItAndClosesByItsButton) {
    for (const DialogCase& d : kDialogs) {
        Player player;
        // Set before the first step, because the unlock row needs a player who can pay. The walk
        // over the chooser further down takes the same steps without these coins and looks for
        // NotEnoughtBallDialog instead.
        player.store().SetInt("gwk_currentCoins", 5000);
        Screen open = player.Play(d.open);
        // An assertion, not an expectation: without the panel the checks below would say nothing
        // about the dialog. It ends the test, so the rows after a failing one are not run.
        ASSERT_TRUE(open.HasImage(d.panel)) << d.name;
        // The panel takes every touch: the screen underneath cannot be pressed.
        for (const char* under : {"ButtonPlay", "ButtonPause", "ButtonBallLeft"}) {
            // An empty answer means the button can be pressed, and it fails both searches. Two
            // reasons pass because a button may lie under the panel or belong to a screen that is
            // not shown; "is not interactable" would not pass.
            string why = player.WhyNotTappable(under);
            EXPECT_TRUE(why.find("is covered by") != string::npos || why.find("hidden") != string::npos)
                << d.name << ": " << under << " " << why;
        }
        Screen closed = player.Play(d.close);
        EXPECT_FALSE(closed.HasImage(d.panel)) << d.name;
        // Looks at the first character only: "" starts with the terminating zero and skips the
        // check, "MoreDialog" starts with M and runs it.
        if (*d.stillOn) {
            EXPECT_TRUE(closed.HasImage(d.stillOn)) << d.name;
        }
    }
}

TEST(Dialogs, TheBackKeyClosesWhatItsRulesSay) {
    struct Case {
        const char* name;
        const char* open;
        const char* closedPanel;  // gone after one press of back
        const char* stillOn;      // still shown after it, or ""
        // Tells two paths of the back key apart. The level map row expects 1 although it never
        // opens the rate dialog, while the language, chooser and pause rows expect 0.
        int rated;                // gwk_rated after the press
    };
    // The wheel question has no row here: one press of back leaves it open, so it could not meet
    // closedPanel. It has a test of its own below.
    const Case cases[] = {
        // The main menu's dialogs all close at once, which also answers the rate dialog.
        {"settings", "tap ButtonMore", "MoreDialog", "", 1},
        {"rate", "tap ButtonRate", "RateDialog", "", 1},
        {"sign-in", "tap ButtonLeaderboard", "LoginDialog", "", 1},
        {"service notice", "tap ButtonNoAds", "AdWarningDialog", "", 1},
        {"level map", "tap MapButton", "LevelsDialog", "", 1},
        {"quit question", "back", "ExitDialog", "", 1},
        // The language dialog closes alone, over the settings.
        {"language", "tap ButtonMore\ntap LanguageButton", "LanguageDialog", "MoreDialog", 0},
        // A question over the chooser closes; the chooser stays.
        {"unlock question", "tap ButtonBall\ntap ButtonBallRight\ntap ButtonChooseUnlock", "UnlockBallDialog",
         "", 0},
        {"locked ball", "tap ButtonBall\ntap ButtonBallRight\ntap ButtonBallBack", "LockedBallDialog", "", 0},
        {"pause", "tap ButtonPlay\ntap ButtonPause", "PauseDialog", "", 0},
    };
    for (const Case& c : cases) {
        Player player;
        player.store().SetInt("gwk_currentCoins", 5000);
        // Confirms that the panel was up before the press; otherwise its absence afterwards would
        // prove nothing.
        ASSERT_TRUE(player.Play(c.open).HasImage(c.closedPanel)) << c.name;
        Screen after = player.Play("back");
        EXPECT_FALSE(after.HasImage(c.closedPanel)) << c.name;
        if (*c.stillOn) {
            EXPECT_TRUE(after.HasImage(c.stillOn)) << c.name;
        }
        EXPECT_EQ(after.Pref("gwk_rated"), c.rated) << c.name;
    }
}

// One player throughout, so what a press of back does depends on where the press before it left
// the chooser.
TEST(Dialogs, TheBackKeyWalksBackFromAQuestionOverTheChooserToTheMenu) {
    // No coins are set here, unlike in the tables' tests, hence the different panel checked after
    // the first press.
    Player player;
    player.Play("tap ButtonBall\ntap ButtonBallRight\ntap ButtonChooseUnlock");
    Screen chooser = player.Play("back");
    EXPECT_FALSE(chooser.HasImage("NotEnoughtBallDialog"));
    // The two canvases together show that the press stopped at the chooser and did not fall
    // through to the main menu.
    EXPECT_TRUE(chooser.CanvasOn("CanvasChoose"));
    EXPECT_FALSE(chooser.CanvasOn("Canvas"));
    // On a locked ball the chooser will not let go.
    EXPECT_TRUE(player.Play("back").HasImage("LockedBallDialog"));
    // The order matters: the first back closes the locked ball's notice, which would cover the
    // arrow, the arrow returns to ball 1, and only then does back leave the chooser.
    Screen menu = player.Play("back\ntap ButtonBallLeft\nback");
    EXPECT_TRUE(menu.CanvasOn("Canvas"));
    EXPECT_EQ(menu.Pref("gwk_currentBall"), 1);
}

// Leaves the pause in three ways with the same player: by back, by the no button and by the yes
// button. The first two must return to an aim that can be paused again.
TEST(Dialogs, TheBackKeyPausesAndResumesTheAimAndResumingLaunchesNothing) {
    Player player;
    Screen paused = player.Play("tap ButtonPlay\nback");
    EXPECT_TRUE(paused.HasImage("PauseDialog"));
    EXPECT_TRUE(paused.Interactable("PauseNoButton"));
    // The two seconds give a stray launch time to show itself: a ball in flight would have moved
    // the view from InitCamera to MainCamera.
    Screen resumed = player.Play("back\nwait 2");
    EXPECT_FALSE(resumed.HasImage("PauseDialog"));
    EXPECT_EQ(resumed.camera(), "InitCamera") << "still aiming";

    Screen byButton = player.Play("tap ButtonPause\ntap PauseNoButton\nwait 2");
    EXPECT_FALSE(byButton.HasImage("PauseDialog"));
    EXPECT_EQ(byButton.camera(), "InitCamera") << "the tap on resume pulled nothing";

    // Yes gives the attempt up, so the camera expected below is the menu's and no longer the
    // aiming one.
    Screen menu = player.Play("tap ButtonPause\ntap PauseYesButton\nwait 2");
    EXPECT_TRUE(menu.CanvasOn("Canvas"));
    EXPECT_FALSE(menu.HasImage("PauseDialog"));
    EXPECT_EQ(menu.camera(), "ChooseCamera");
    // Aiming is over: the back key now asks to quit, and yes quits.
    EXPECT_TRUE(player.Play("back").HasImage("ExitDialog"));
    player.Play("tap ExitYesButton");
    // The request is only a flag on the application, so the test can still read it after the tap.
    EXPECT_TRUE(player.game().scene().application().quitRequested());
}

// Both panels are up after the first press, and the second press takes away the quit question
// alone. The dialogs in the table above close on their first press instead.
TEST(Dialogs, TheWheelQuestionKeepsNoFlagSoTheBackKeyAsksToQuitOverIt) {
    Player player;
    Screen over = player.Play("tap ButtonWheel\nback");
    EXPECT_TRUE(over.HasImage("ExitDialog"));
    EXPECT_TRUE(over.HasImage("WatchAdDialog"));
    Screen after = player.Play("back");
    EXPECT_FALSE(after.HasImage("ExitDialog"));
    EXPECT_TRUE(after.HasImage("WatchAdDialog"));
}

TEST(Dialogs, TheSettingsSwitchTheSoundAndTheLanguage) {
    Player player;
    Screen settings = player.Play("tap ButtonMore");
    EXPECT_EQ(settings.Text("MoreGameTitle"), "Wall Breaker v 1.0.0");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. What follows the @ is left open.
    EXPECT_EQ(settings.Text("TextResolution").rfind("1280 x 720 @ ", 0), 0u)
        << settings.Text("TextResolution");
    for (const char* button : {"FbButton", "TwitterButton", "SoundButton", "LanguageButton", "PrivacyButton"})
        EXPECT_TRUE(settings.Interactable(button)) << button;

    // The saved setting and the volume are checked after both taps, so neither can change without
    // the other.
    EXPECT_EQ(player.Play("tap SoundButton").Pref("gwk_SoundEnabled"), 0);
    EXPECT_EQ(player.game().scene().audio().masterVolume(), 0);
    EXPECT_EQ(player.Play("tap SoundButton").Pref("gwk_SoundEnabled"), 1);
    EXPECT_EQ(player.game().scene().audio().masterVolume(), 1);

    player.Play("tap FbButton\ntap TwitterButton");
    // The links service lists what was opened, one entry for each of the two taps.
    EXPECT_EQ(player.game().services().links.opened.size(), 2u);

    Screen languages = player.Play("tap LanguageButton");
    EXPECT_EQ(languages.Text("TextLanguageDe"), "Deutsch");
    EXPECT_EQ(languages.Text("TextLanguageJp"), "日本語");
    // Choosing a language closes its dialog without the back button and uncovers the settings, so
    // the next step can press their button.
    Screen german = player.Play("tap ButtonLanguageDe");
    EXPECT_EQ(german.PrefText("gwk_language"), "de");
    EXPECT_FALSE(german.HasImage("LanguageDialog"));
    EXPECT_TRUE(german.HasImage("MoreDialog"));
    Screen menu = player.Play("tap BackMoreButton");
    EXPECT_EQ(menu.Text("TextTypeRandom"), "ENDLOS");
    EXPECT_EQ(menu.Text("TextTypeEndless"), "ZUFÄLLIG");
    // The quit question is opened only after the switch, so this covers a dialog that was not on
    // screen when the language changed.
    EXPECT_EQ(player.Play("back").Text("ExitText"), "Spiel beenden?");
}

TEST(Dialogs, TheLeaderboardAsksToSignInFirstAndOpensOnceSignedIn) {
    Player player;
    // An arbitrary total, found again below as the score sent when the board opens.
    player.store().SetInt("gwk_CoinsAllTime", 4321);
    Screen login = player.Play("tap ButtonLeaderboard");
    EXPECT_TRUE(login.HasImage("LoginDialog"));
    EXPECT_EQ(login.Text("LoginText"), "Please login in order to see leaderboard.");
    EXPECT_TRUE(player.game().services().games.scores.empty());

    // Signing in leaves the dialog; the next press of the leaderboard button shows the board.
    EXPECT_TRUE(player.Play("tap LoginYesButton").HasImage("LoginDialog"));
    // The no button merely closes the dialog here; the sign-in made before it stands.
    Screen board = player.Play("tap LoginNoButton\ntap ButtonLeaderboard");
    EXPECT_FALSE(board.HasImage("LoginDialog"));
    ASSERT_EQ(player.game().services().games.leaderboardsShown.size(), 1u);
    // Must stop the test when the list is empty, since the next line reads its first entry.
    ASSERT_EQ(player.game().services().games.scores.size(), 1u);
    EXPECT_EQ(player.game().services().games.scores[0].second, 4321);
    EXPECT_EQ(board.Pref("gwk_signedGooglePlay"), 1);

    // A second player whose sign-in fails takes the same path and meets the dialog again instead
    // of the board.
    SessionOptions refused = PlayerOptions();
    refused.signin = "fail";
    Player signedOut(refused);
    Screen again =
        signedOut.Play("tap ButtonLeaderboard\ntap LoginYesButton\ntap LoginNoButton\ntap ButtonLeaderboard");
    EXPECT_TRUE(again.HasImage("LoginDialog"));
    EXPECT_TRUE(signedOut.game().services().games.leaderboardsShown.empty());
}

TEST(Dialogs, BothAnswersOfTheRateDialogStopTheQuestionAndYesOpensTheStore) {
    Player player;
    Screen rate = player.Play("tap ButtonRate");
    EXPECT_TRUE(rate.HasImage("RateImage"));
    EXPECT_EQ(rate.Text("RateText"),
              "We hope you are enjoying our game. Will you please take a moment to rate it?");
    Screen answered = player.Play("tap RateYesButton");
    EXPECT_FALSE(answered.HasImage("RateDialog"));
    EXPECT_EQ(answered.Pref("gwk_rated"), 1);
    const auto& opened = player.game().services().links.opened;
    // Guards the index below, and shows that one yes opens one link.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("market://details?id=", 0), 0u) << opened[0];
}

}  // namespace
}  // namespace sessions

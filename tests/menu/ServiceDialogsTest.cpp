/*
 * Drives the menu's settings, language, rating, sign-in, notice, privacy and link handlers through
 * MenuFixture. The checks compare the dialog flags in controls, the components that are switched
 * on, and what reached the store and the fake services. Flags and visibility are checked apart,
 * because a dialog can be visible without having a flag. Click() presses a button by its object's
 * name, while a direct call to a handler needs no visible button. State carries over within a
 * test, so the order of the presses matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "MenuLinks.h"
#include "MenuTranslate.h"
#include "engine/core/Audio.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/MenuFixture.h"

namespace {

// Used for the open and the closed settings alike, so a control added here is checked in both
// states.
const char* kSettingsButtons[] = {"BackMoreButton", "FbButton",       "TwitterButton",
                                  "SoundButton",    "LanguageButton", "PrivacyButton"};

// A folder for one test's links.json. Tests declare it before the fixture, so it is deleted only
// after the fixture is gone.
class ConfigFolder {
public:
    std::filesystem::path dir =
        std::filesystem::path(testing::TempDir()) /
        ("menu-links-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    ConfigFolder() { std::filesystem::create_directories(dir); }
    ~ConfigFolder() { std::filesystem::remove_all(dir); }
    void Write(const std::string& text) const { std::ofstream(dir / "links.json") << text; }
};

}  // namespace

TEST(ServiceDialogs, SettingsShowTheTitleTheScreenAndEveryControl) {
    MenuFixture f;
    // Set before the dialog opens, because the text is compared after opening: 1024, 576 and 75
    // become "1024 x 576 @ 75Hz".
    f.scene->screen().Reset(1024, 576, engine::ScreenOrientation::LandscapeLeft, 75);
    f.menu->OnMoreClick();
    EXPECT_TRUE(f.controls->settingsDialogActive);
    EXPECT_TRUE(f.Shown<engine::Image>("MoreDialog"));
    for (const char* button : kSettingsButtons) {
        EXPECT_TRUE(f.Shown<engine::Button>(button)) << button;
        EXPECT_TRUE(f.Shown<engine::Image>(button)) << button;
    }
    for (const char* text : {"MoreGameTitle", "TextResolution", "PrivacyText"})
        EXPECT_TRUE(f.Shown<engine::Text>(text));
    EXPECT_EQ(f.TextOf("MoreGameTitle"), "Wall Breaker v 1.0.0");
    EXPECT_EQ(f.TextOf("TextResolution"), "1024 x 576 @ 75Hz");
    EXPECT_TRUE(f.Click("BackMoreButton"));
    EXPECT_FALSE(f.controls->settingsDialogActive);
    EXPECT_FALSE(f.Shown<engine::Image>("MoreDialog"));
    // Closing has to switch off the buttons one by one as well, since each has its own enabled
    // state apart from the dialog image.
    for (const char* button : kSettingsButtons) EXPECT_FALSE(f.Shown<engine::Button>(button)) << button;
    EXPECT_FALSE(f.Shown<engine::Text>("PrivacyText"));
}

TEST(ServiceDialogs, SoundButtonTogglesAndAnOddStoredValueLeavesItAlone) {
    MenuFixture f;
    f.menu->OnMoreClick();
    // One press changes three things together: the stored value, the master volume and the
    // button's picture. The first press goes to 0, the second back to 1.
    EXPECT_TRUE(f.Click("SoundButton"));
    EXPECT_EQ(f.store.GetInt("gwk_SoundEnabled"), 0);
    EXPECT_EQ(f.scene->audio().masterVolume(), 0);
    // Compares addresses, so it must be the fixture's own picture and not an equal one.
    EXPECT_EQ(f.Get<engine::Image>("SoundButton").sprite, &f.soundOff);
    EXPECT_TRUE(f.Click("SoundButton"));
    EXPECT_EQ(f.store.GetInt("gwk_SoundEnabled"), 1);
    EXPECT_EQ(f.scene->audio().masterVolume(), 1);
    EXPECT_EQ(f.Get<engine::Image>("SoundButton").sprite, &f.soundOn);
    // 5 is neither on nor off. The press still reaches the button, so Click() is true, but the
    // value and the volume stay as they were.
    f.store.SetInt("gwk_SoundEnabled", 5);
    EXPECT_TRUE(f.Click("SoundButton"));
    EXPECT_EQ(f.store.GetInt("gwk_SoundEnabled"), 5);
    EXPECT_EQ(f.scene->audio().masterVolume(), 1);
}

TEST(ServiceDialogs, EachLanguageButtonStoresItsCodeAndReturnsToTheSettings) {
    // The stored codes are the menu's own, such as kr and jp where ISO 639 has ko and ja. Saved
    // settings hold these exact strings, so changing one would change what is read back from them.
    const std::pair<const char*, const char*> cases[] = {
        {"ButtonLanguageRu", "ru"}, {"ButtonLanguageEs", "es"}, {"ButtonLanguagePr", "pr"},
        {"ButtonLanguageDe", "de"}, {"ButtonLanguageFr", "fr"}, {"ButtonLanguageIt", "it"},
        {"ButtonLanguageKr", "kr"}, {"ButtonLanguageJp", "jp"}, {"ButtonLanguageEn", "en"},
    };
    MenuFixture f;
    f.menu->OnMoreClick();
    // Each round ends with the language dialog closed and the settings open, which is the state
    // the next round starts from.
    for (auto [button, code] : cases) {
        EXPECT_TRUE(f.Click("LanguageButton"));
        EXPECT_TRUE(f.controls->languageDialogActive);
        EXPECT_TRUE(f.Shown<engine::Image>("LanguageDialog"));
        EXPECT_TRUE(f.Shown<engine::Text>("TextLanguageKr"));
        EXPECT_TRUE(f.Click(button)) << button;
        EXPECT_EQ(f.store.GetString("gwk_language"), code);
        EXPECT_FALSE(f.controls->languageDialogActive);
        EXPECT_FALSE(f.Shown<engine::Image>("LanguageDialog"));
        EXPECT_FALSE(f.Shown<engine::Button>("BackLanguageDialogButton"));
        EXPECT_TRUE(f.controls->settingsDialogActive);
        EXPECT_TRUE(f.Shown<engine::Image>("MoreDialog"));
    }
    // The loop ended on English, so this choice of German shows that the visible texts change
    // along with the stored code.
    f.menu->OnClickLanguage();
    EXPECT_TRUE(f.Click("ButtonLanguageDe"));
    EXPECT_EQ(f.TextOf("ExitText"), f.Object("Internal").GetComponent<MenuTranslate>()->texts_DE.exitText);
}

TEST(ServiceDialogs, BothRateAnswersStopTheReviewsAndOnlyYesOpensTheStore) {
    // A new fixture for each answer, since the first one leaves gwk_rated at 1 in its store.
    for (bool yes : {false, true}) {
        MenuFixture f;
        f.menu->ShowRate();
        EXPECT_TRUE(f.controls->rateDialogActive);
        for (const char* image : {"RateDialog", "RateImage", "RateYesButton", "RateNoButton"})
            EXPECT_TRUE(f.Shown<engine::Image>(image)) << image;
        EXPECT_TRUE(f.Click(yes ? "RateYesButton" : "RateNoButton"));
        EXPECT_EQ(f.store.GetInt("gwk_rated"), 1);
        EXPECT_FALSE(f.controls->rateDialogActive);
        EXPECT_FALSE(f.Shown<engine::Image>("RateDialog"));
        EXPECT_FALSE(f.Shown<engine::Text>("RateText"));
        // Stays empty for "no", so the comparison also proves that this answer opened no link.
        std::vector<std::string> opened;
        if (yes) opened.push_back("market://details?id=com.graniteworks.wallbreaker");
        EXPECT_EQ(f.services.links.opened, opened);
    }
}

TEST(ServiceDialogs, LeaderboardNeedsASignedInPlayer) {
    MenuFixture f;
    // The all-time total that is to arrive as the score once the player is signed in.
    f.store.SetInt("gwk_CoinsAllTime", 7300);
    f.menu->OnLeaderboardClick();
    EXPECT_TRUE(f.controls->loginDialogActive);
    EXPECT_TRUE(f.Shown<engine::Image>("LoginDialog"));
    EXPECT_EQ(f.TextOf("LoginText"), "Please login in order to see leaderboard.");
    // Without a sign-in the press opens the login dialog instead: no score is sent and no
    // leaderboard shown.
    EXPECT_TRUE(f.services.games.scores.empty());
    EXPECT_TRUE(f.services.games.leaderboardsShown.empty());
    // Asks for "not 1" rather than 0, so the check holds whatever else an unsigned player's entry
    // reads as.
    EXPECT_NE(f.store.GetInt("gwk_signedGooglePlay"), 1);

    // A failed and a successful sign-in both leave the dialog open, so the same button can be
    // pressed again and the player closes it with "no".
    f.services.games.signInSucceeds = false;
    EXPECT_TRUE(f.Click("LoginYesButton"));
    EXPECT_TRUE(f.log.Contains("Login failed"));
    EXPECT_TRUE(f.controls->loginDialogActive) << "signing in leaves the dialog as it is";
    f.services.games.signInSucceeds = true;
    EXPECT_TRUE(f.Click("LoginYesButton"));
    EXPECT_TRUE(f.controls->loginDialogActive);
    EXPECT_TRUE(f.services.games.leaderboardsShown.empty()) << "only a later press shows the leaderboard";
    EXPECT_TRUE(f.Click("LoginNoButton"));
    EXPECT_FALSE(f.controls->loginDialogActive);
    EXPECT_FALSE(f.Shown<engine::Image>("LoginDialog"));

    // The same press as at the start, now signed in: it sends 7300 under the id "coins", shows
    // that leaderboard once and opens no dialog.
    f.menu->OnLeaderboardClick();
    using Score = std::pair<std::string, std::int64_t>;
    EXPECT_EQ(f.services.games.scores, std::vector<Score>{Score("coins", 7300)});
    EXPECT_EQ(f.services.games.leaderboardsShown, std::vector<std::string>{"coins"});
    EXPECT_EQ(f.store.GetInt("gwk_signedGooglePlay"), 1);
    EXPECT_FALSE(f.controls->loginDialogActive);
}

TEST(ServiceDialogs, NoInternetAndConsentErrorNotices) {
    MenuFixture f;
    f.menu->ShowNoInternet();
    EXPECT_TRUE(f.controls->noInternetDialogActive);
    EXPECT_TRUE(f.Shown<engine::Text>("TextNoInternet"));
    EXPECT_TRUE(f.Click("BackNoInternetButton"));
    EXPECT_FALSE(f.controls->noInternetDialogActive);
    EXPECT_FALSE(f.Shown<engine::Image>("NoInternetDialog"));

    f.menu->ShowConsentError();
    for (const char* image : {"DialogConsentError", "ButtonCancelConsentError"})
        EXPECT_TRUE(f.Shown<engine::Image>(image)) << image;
    EXPECT_TRUE(f.Shown<engine::Text>("TextConsentError"));
    // Back() has no effect on this notice, so its own button is the way to close it.
    f.Back();
    EXPECT_TRUE(f.Shown<engine::Image>("DialogConsentError")) << "no flag: the back key leaves it";
    EXPECT_TRUE(f.Click("ButtonCancelConsentError"));
    EXPECT_FALSE(f.Shown<engine::Image>("DialogConsentError"));
    EXPECT_FALSE(f.Shown<engine::Text>("TextConsentError"));
}

TEST(ServiceDialogs, PrivacyShowsTheConsentFormWhereRequiredAndOnlyLogsAFailure) {
    MenuFixture f;
    f.menu->OnMoreClick();
    EXPECT_TRUE(f.Click("PrivacyButton"));
    EXPECT_EQ(f.services.consent.formsShown, 1);
    // The second press still makes a request, giving 2, but the form count stays at 1 because the
    // answer is already known.
    EXPECT_TRUE(f.Click("PrivacyButton"));
    EXPECT_EQ(f.services.consent.requests, 2);
    EXPECT_EQ(f.services.consent.formsShown, 1) << "answered once, not asked again";
    // A reset forgets the answer, so the next press shows the form a second time.
    f.menu->OnClickTestResetConsent();
    EXPECT_EQ(f.services.consent.resets, 1);
    EXPECT_TRUE(f.Click("PrivacyButton"));
    EXPECT_EQ(f.services.consent.formsShown, 2);
    EXPECT_EQ(f.ErrorCount(), 0);

    // Set only after ErrorCount() was checked, as this press logs an error. The player sees no
    // notice, and the settings stay open.
    f.services.consent.failWith = "form unavailable";
    EXPECT_TRUE(f.Click("PrivacyButton"));
    EXPECT_TRUE(f.LoggedErrorContaining("form unavailable"));
    EXPECT_TRUE(f.controls->settingsDialogActive);
    EXPECT_FALSE(f.Shown<engine::Image>("DialogConsentError"));
}

TEST(ServiceDialogs, LinksComeFromTheConfigurationFile) {
    ConfigFolder config;
    config.Write(R"({"fbLink": "https://example.org/fb", "twitterLink": "https://example.org/tw",
                    "gPlusLink": "https://example.org/video", "marketURL": "market://details?id=org.example"})");
    MenuFixture f(true, config.dir.string());
    // Set on the menu to show that it loses: the link from the file is the one opened.
    f.menu->fbLink = "https://scene.example/fb";
    f.menu->OnMoreClick();
    EXPECT_TRUE(f.Click("FbButton"));
    EXPECT_TRUE(f.Click("TwitterButton"));
    f.menu->OnGooglePlusClick();
    // The rating answer takes its store address from marketURL in the same file.
    f.menu->OnRateYesClick();
    EXPECT_EQ(f.services.links.opened,
              (std::vector<std::string>{"https://example.org/fb", "https://example.org/tw",
                                        "https://example.org/video", "market://details?id=org.example"}));
}

TEST(ServiceDialogs, WithoutAConfigurationTheMenusOwnLinksAreOpened) {
    ConfigFolder config;
    // Only one link is configured, so each link falls back on its own: Twitter comes from the
    // file, gPlusLink from the menu's field, and fbLink, set in neither, equals the MenuLinks
    // default.
    config.Write(R"({"twitterLink": "https://example.org/tw"})");
    MenuFixture f(true, config.dir.string());
    f.menu->gPlusLink = "https://scene.example/video";
    f.menu->OnFbClick();
    f.menu->OnTwitterClick();
    f.menu->OnGooglePlusClick();
    EXPECT_EQ(f.services.links.opened, (std::vector<std::string>{MenuLinks{}.fbLink, "https://example.org/tw",
                                                                 "https://scene.example/video"}));
    // Replaced while the fixture is running. The error that names links.json can only come from
    // this text, so the file is read again on a press, and a broken one still leaves a link to
    // open.
    config.Write("{ not json");
    f.menu->OnFbClick();
    EXPECT_EQ(f.services.links.opened.back(), MenuLinks{}.fbLink);
    EXPECT_TRUE(f.LoggedErrorContaining("links.json"));
}

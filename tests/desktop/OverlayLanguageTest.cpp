// The desktop's own service screens speak the game's language: the game hands them their words
// from its catalogue, at start and whenever the player picks another language.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/GameSession.h"
#include "app/SessionScript.h"
#include "engine/platform/desktop/ConsentOverlay.h"
#include "engine/platform/desktop/DesktopServices.h"
#include "engine/platform/desktop/LocalGameServices.h"
#include "engine/platform/desktop/LocalReviewService.h"
#include "engine/platform/desktop/LocalRewardedVideoService.h"
#include "engine/platform/desktop/OverlayStack.h"
#include "support/InMemoryOptions.h"

namespace {

// A whole game without a window, wired to the desktop services. The frame hook keeps a pointer to
// this object, so it must stay where it was built and not be copied or moved.
struct DesktopGame {
    // Declared before the session, whose constructor takes services.platform(). Members are
    // destroyed in reverse order, so the session goes first.
    engine::DesktopServices services{{}};
    GameSession session;
    explicit DesktopGame(const std::string& language)
        : session(InMemoryOptions(language), false, services.platform()) {
        // The log belongs to the session, so it can be handed over only here, once the session is
        // built.
        services.UseLog(session.log());
        session.SetBeforeFrame([this](float seconds) { services.Tick(seconds); });
        session.Begin();
    }
    // Runs the script's steps, one a line. What the script prints is dropped, so the tests judge
    // by the overlays alone.
    void Play(const std::string& script) {
        std::istringstream steps(script);
        std::ostringstream out;
        RunSessionScript(session, steps, out);
    }
};

// What a 667x375 phone makes of an overlay's layout (the 1280x720 reference at 375/720): no button
// under a finger's 44 points, no type under 12, nothing off the screen.
std::string TooSmallOnAPhone(const engine::Overlay& overlay) {
    const float cssPerReference = 375.0f / 720;
    std::string faults;
    for (const engine::OverlayItem& item : overlay.Layout()) {
        const engine::Rect r = item.rect;
        const std::string what = "'" + item.text + "'";
        if (item.kind == engine::OverlayItem::Kind::Button &&
            std::min(r.width, r.height) * cssPerReference < 44)
            faults +=
                what + " is a button of " + std::to_string(r.width) + " x " + std::to_string(r.height) + "; ";
        const bool worded =
            item.kind == engine::OverlayItem::Kind::Label || item.kind == engine::OverlayItem::Kind::Button;
        if (worded && !item.text.empty() && item.fontSize * cssPerReference < 12)
            faults += what + " is type of " + std::to_string(item.fontSize) + "; ";
        if (r.x < 0 || r.y < 0 || r.x + r.width > 1280 || r.y + r.height > 720)
            faults += what + " is off the screen; ";
    }
    return faults;
}

// Searches item by item for a byte substring: the text may be part of a longer line, but is not
// found when split over two items.
bool Says(const engine::Overlay& overlay, const std::string& text) {
    for (const engine::OverlayItem& item : overlay.Layout())
        if (item.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(OverlayLanguage, TheServiceScreensShowTheGamesLanguage) {
    struct Case {
        const char* language;
        const char* close;    // the leaderboard's button
        const char* video;    // the rewarded video's line under the title
        const char* notNow;   // the review prompt's
        const char* decline;  // the consent form's
    };
    // Each language gets a fresh game, so the video left open at the end of one round is not on
    // the next one's stack.
    for (const Case& c :
         {Case{"English", "Close", "Knock down every wall!", "Not now", "No, see ads that are less relevant"},
          Case{"Russian", "Закрыть", "Разбей все стены!", "Не сейчас",
               "Нет, смотрите менее соответствующую рекламу"},
          Case{"Japanese", "閉じる", "すべての壁を壊そう！", "あとで",
               "いいえ、関連性の低い広告をご覧ください"}}) {
        DesktopGame game(c.language);
        // Signed in, the leaderboard button opens the leaderboard.
        game.Play(
            "tap ButtonLeaderboard\ntap LoginYesButton\nframes 2\ntap LoginNoButton\ntap ButtonLeaderboard");
        engine::Overlay* top = game.services.overlays().top();
        // Compares addresses, to prove the leaderboard itself is on top. ASSERT leaves the test on
        // a mismatch, before a null top could be dereferenced below.
        ASSERT_EQ(top, &game.services.games().overlay()) << c.language;
        EXPECT_TRUE(Says(*top, c.close)) << c.language;
        // Closed before the next taps, so that the video is on top when it is checked.
        game.services.games().overlay().OnButton(engine::LeaderboardOverlay::kClose);

        game.Play("tap ButtonWheel\ntap WatchAdYesButton\nframes 2");
        ASSERT_EQ(game.services.overlays().top(), &game.services.ads().overlay()) << c.language;
        EXPECT_TRUE(Says(game.services.ads().overlay(), c.video)) << c.language;

        EXPECT_TRUE(Says(game.services.review().overlay(), c.notNow)) << c.language;
        EXPECT_TRUE(Says(game.services.consent(), c.decline)) << c.language;
    }
}

TEST(OverlayLanguage, PickingAnotherLanguageRewritesThem) {
    DesktopGame game("English");
    // The English word has to be there first, or its absence at the end would prove nothing.
    EXPECT_TRUE(Says(game.services.review().overlay(), "Submit"));
    game.Play("tap ButtonMore\ntap LanguageButton\ntap ButtonLanguageKr");
    EXPECT_TRUE(Says(game.services.review().overlay(), "보내기"));
    EXPECT_FALSE(Says(game.services.review().overlay(), "Submit"));
}

TEST(OverlayLanguage, EveryServiceScreenFitsAFingerOnAPhone) {
    for (const char* language : {"English", "Russian"}) {
        DesktopGame game(language);
        game.Play(
            "tap ButtonLeaderboard\ntap LoginYesButton\nframes 2\ntap LoginNoButton\ntap ButtonLeaderboard");
        ASSERT_EQ(game.services.overlays().top(), &game.services.games().overlay()) << language;
        EXPECT_EQ(TooSmallOnAPhone(game.services.games().overlay()), "") << language;
        game.services.games().overlay().OnButton(engine::LeaderboardOverlay::kClose);
        game.Play("tap ButtonWheel\ntap WatchAdYesButton\nframes 2");
        ASSERT_EQ(game.services.overlays().top(), &game.services.ads().overlay()) << language;
        EXPECT_EQ(TooSmallOnAPhone(game.services.ads().overlay()), "") << language;
        EXPECT_EQ(TooSmallOnAPhone(game.services.review().overlay()), "") << language;
        EXPECT_EQ(TooSmallOnAPhone(game.services.consent()), "") << language;
    }
}

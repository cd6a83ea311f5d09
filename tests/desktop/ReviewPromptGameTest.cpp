// The game asks for a review every fifth play; the desktop's review service, as a store's would,
// shows its prompt only out of play and only once a version.
#include <gtest/gtest.h>

#include <sstream>

#include "app/GameSession.h"
#include "app/SessionScript.h"
#include "engine/platform/desktop/DesktopServices.h"
#include "engine/platform/desktop/LocalReviewService.h"
#include "engine/storage/KeyValueStore.h"
#include "support/InMemoryOptions.h"

namespace {

struct DesktopGame {
    engine::DesktopServices services{{}};
    GameSession session;
    DesktopGame() : session(InMemoryOptions(), false, services.platform()) {
        services.UseLog(session.log());
        session.SetBeforeFrame([this](float seconds) { services.Tick(seconds); });
        session.Begin();
    }
    void Play(const std::string& script) {
        std::istringstream steps(script);
        std::ostringstream out;
        RunSessionScript(session, steps, out);
    }
    bool PromptUp() { return services.review().overlay().open(); }
};

// A run of level 1 to its result screen, the fifth play when it starts.
constexpr const char* kFifthRun = "tap ButtonPlay\ndrag 0 270\nwait 10\ntap ButtonClaimDefault\n";

TEST(ReviewPrompt, NeverOverTheNextAttemptAndOnceAVersionOnTheMenu) {
    DesktopGame game;
    game.session.store().SetInt("gwk_playClicked", 4);
    game.Play(std::string(kFifthRun) + "tap ButtonNextLvlSuccess\nwait 2");
    EXPECT_FALSE(game.PromptUp()) << "the next level is being aimed";

    // Level 2, missed: its result screen asks again on the way to the menu.
    game.session.store().SetInt("gwk_playClicked", 10);
    game.Play("drag 200 300\nwait 10\ntap ButtonClaimDefault\ntap ButtonMenuSuccess\nwait 2");
    EXPECT_TRUE(game.PromptUp()) << "back on the menu";
    game.services.review().overlay().OnBack();

    game.session.store().SetInt("gwk_playClicked", 14);
    game.Play(std::string(kFifthRun) + "tap ButtonMenuSuccess\nwait 2");
    EXPECT_FALSE(game.PromptUp()) << "this version has asked already";
}

}  // namespace

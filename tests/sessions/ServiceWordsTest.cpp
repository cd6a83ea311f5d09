// The words the game shows on the platform's behalf follow the game's language: the service
// notice's button, and what it hands the platform for its own screens.
#include <gtest/gtest.h>

#include "sessions/Player.h"

namespace sessions {
namespace {

// Each row starts a new game in its language and checks two places: the notice's button on the
// scene, and the close word in the service texts, which the scene itself does not show.
TEST(ServiceWords, TheServiceNoticeAndThePlatformsScreensSpeakEachLanguage) {
    struct Case {
        const char* language;
        const char* ok;
        const char* close;
    };
    for (const Case& c : {Case{"English", "OK", "Close"}, Case{"Russian", "Понятно", "Закрыть"},
                          Case{"Spanish", "Entendido", "Cerrar"}, Case{"Portuguese", "Entendi", "Fechar"},
                          Case{"German", "Verstanden", "Schließen"}, Case{"French", "Compris", "Fermer"},
                          Case{"Italian", "Capito", "Chiudi"}, Case{"Japanese", "了解", "閉じる"},
                          Case{"Korean", "확인", "닫기"}}) {
        Player player(PlayerOptions(c.language));
        Screen notice = player.Play("tap ButtonNoAds");
        // Stops at the first language whose notice does not open, since the text checks would then
        // only report empty strings.
        ASSERT_TRUE(notice.HasImage("AdWarningDialog")) << c.language;
        EXPECT_EQ(notice.Text("BackAdWarningText"), c.ok) << c.language;
        EXPECT_EQ(player.game().services().texts.close, c.close) << c.language;
    }
}

TEST(ServiceWords, ANewLanguageRewritesThemAtOnce) {
    Player player;
    // The language is changed in a running game, without a restart. The dialog is closed through
    // BackMoreButton before ButtonNoAds is tapped, since a covered button cannot be reached.
    Screen picked = player.Play(
        "tap ButtonMore\ntap LanguageButton\ntap ButtonLanguageDe\ntap BackMoreButton\ntap ButtonNoAds");
    EXPECT_EQ(picked.Text("BackAdWarningText"), "Verstanden");
    const engine::ServiceTexts& words = player.game().services().texts;
    // Checks the whole sentence with 3 filled in, so both the German wording and the place of the
    // number must be right.
    EXPECT_EQ(engine::WithNumber(words.videoCountdown, 3), "Belohnung in 3 s");
    EXPECT_EQ(words.privacyNo, "Nein, sehen Sie weniger relevante Werbung")
        << "the consent dialog's own answer";
}

}  // namespace
}  // namespace sessions

/*
 * Builds a scene with only what is needed to test the program's start: the "Internal" object with
 * its managers, a score text, a sound button and nine balls. There is no track, wall, camera or
 * canvas. With begin false a test can change the store or scene first and call Begin itself.
 */
#include "support/StartupFixture.h"

#include "AppReview.h"
#include "Dreifuoti.h"
#include "Leaderboard.h"
#include "MenuTranslate.h"
#include "ResourceManager.h"
#include "engine/core/Application.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

StartupFixture::StartupFixture(bool begin, const std::string& systemLanguage) {
    scene = std::make_unique<engine::Scene>(registry, services.MakePlatform(store, log, nullptr),
                                            engine::MakePhysicsWorld);
    // Set before Begin, so the components already find this language when they start.
    scene->application().systemLanguage = systemLanguage;
    // Pins the day so that results do not depend on when the tests run.
    scene->clock().SetFixedDate(engine::Date{2026, 12, 23});
    engine::GameObject& internal = scene->CreateObject("Internal");
    internal.SetTag("Internal");
    auto& rm = internal.AddComponent<Graniteworks::ResourceManager>();
    rm.soundOn = &soundOnSprite;
    rm.soundOff = &soundOffSprite;
    internal.AddComponent<MenuTranslate>();
    internal.AddComponent<Leaderboard>().leaderboardId = "coins";
    internal.AddComponent<AppReview>();
    scene->CreateObject("OverallScore").AddComponent<engine::Text>();
    scene->CreateObject("SoundButton").AddComponent<engine::Image>();
    for (int i = 1; i <= 9; ++i) scene->CreateObject("ball" + std::to_string(i)).AddComponent<Dreifuoti>();
    if (begin) Begin();
}

// Ignores lines below error level, so a warning with the same text does not count.
bool StartupFixture::LoggedErrorContaining(const std::string& part) const {
    for (const auto& l : log.lines())
        if (l.level == engine::LogLevel::Error && l.text.find(part) != std::string::npos) return true;
    return false;
}

/*
 * Brings the saved progress into a usable state at start-up and then sets up what depends on it:
 * the ball in play, the coin total, the sound and the sign-in. Awake scales the resolution down;
 * Start works in a fixed order inside one store transaction, first capping levels and filling
 * gaps, then writing or repairing the first-run defaults, and reading the values back after that.
 * Balls are scene objects named ball1 upwards, and the Player tag marks the one in play.
 */
#include "ResourceManager.h"

#include "Dreifuoti.h"
#include "Leaderboard.h"
#include "MenuTranslate.h"
#include "engine/core/Application.h"
#include "engine/core/Audio.h"
#include "engine/core/Lookup.h"
#include "engine/core/Screen.h"
#include "engine/services/HttpClient.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreTransaction.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Graniteworks {

namespace {
const char* kWho = "ResourceManager";
// A stable public page served over plain HTTP.
const char* kProbePage = "http://example.com/";
constexpr long kProbeConnectMs = 5000;
constexpr long kProbeTotalMs = 10000;
constexpr long kCheckTimeoutMs = 5000;

// The order is the one the saved-progress schema fixes, repeats included.
const std::pair<const char*, int> kFirstRunDefaults[] = {
    {"gwk_firstTime", 1},      {"gwk_currentStage", 1},    {"gwk_currentLvlStg1", 1},
    {"gwk_maxLvlStg1", 1},     {"gwk_currentLvlStg2", 1},  {"gwk_maxLvlStg2", 1},
    {"gwk_currentLvlStg3", 1}, {"gwk_maxLvlStg3", 1},      {"gwk_currentBall", 1},
    {"gwk_ballUnlocked1", 1},  {"gwk_currentCoins", 0},    {"gwk_maxStg", 1},
    {"gwk_SoundEnabled", 1},   {"gwk_showLevelDialog", 0}, {"gwk_ballUnlocked1", 1},
    {"gwk_ballUnlocked2", 0},  {"gwk_ballUnlocked3", 0},   {"gwk_ballUnlocked4", 0},
    {"gwk_ballUnlocked5", 0},  {"gwk_ballUnlocked6", 0},   {"gwk_ballUnlocked7", 0},
    {"gwk_ballUnlocked8", 0},  {"gwk_currentBall", 1},     {"gwk_playClicked", 1},
    {"gwk_lvlExtraUsed", 1},   {"gwk_funnel_v1_43", 1},
};
}  // namespace

void ResourceManager::Awake() {
    FixResolution();
}

void ResourceManager::FixResolution() {
    engine::Screen& screen = scene().screen();
    int w = screen.width(), h = screen.height();
    int t = screen.orientation() == engine::ScreenOrientation::LandscapeLeft ? w : h;
    if (t >= 1280) {
        float f = static_cast<float>(t) / 1280.0f;
        screen.SetResolution(static_cast<int>(static_cast<float>(w) / f),
                             static_cast<int>(static_cast<float>(h) / f), true);
    } else if (t > 800) {
        screen.SetResolution(static_cast<int>(static_cast<float>(w) * 0.8f),
                             static_cast<int>(static_cast<float>(h) * 0.8f), true);
    }
}

void ResourceManager::Start() {
    engine::KeyValueStore& store = scene().store();
    // A start killed half way must leave no save that later starts take for a finished one.
    engine::StoreTransaction start(store);
    RepairLevels();
    WriteMissingKeys();
    // A stored 1 means the defaults were written before, since the flag is itself the first of
    // them. Any other value rewrites all of them, progress included; with 1 in place just the gaps
    // are filled.
    if (store.GetInt("gwk_firstTime") != 1)
        WriteFirstRunDefaults();
    else
        RepairFirstRunDefaults();
    // Reads the ball keys, so it has to follow the defaults.
    SetUpBall(OwnedBallToPlay());
    if (auto* text = engine::RequireNamed<engine::Text>(scene(), "OverallScore", "Text", kWho))
        text->text = std::to_string(store.GetInt("gwk_currentCoins"));
    int sound = store.GetInt("gwk_SoundEnabled");
    if (sound == 1) ActivateSoundOnSprite();
    if (sound == 0) ActivateSoundOffSprite();
    if (store.GetInt("gwk_signedGooglePlay") == 1)
        if (auto* lb = engine::RequireWithTag<Leaderboard>(scene(), "Internal", "Leaderboard", kWho))
            lb->LogIn();
    store.SetInt("gwk_showLevelDialog", 0);
    // The skip offer needs a counter of exactly 3, so one that has gone past it starts over; 3
    // itself is kept.
    if (store.GetInt("gwk_restartCounter") >= 4) store.SetInt("gwk_restartCounter", 0);
}

// Caps but does not raise: a stored 150 becomes 100, while 0 stays.
void ResourceManager::RepairLevels() {
    engine::KeyValueStore& store = scene().store();
    for (const char* key : {"gwk_currentLvlStg1", "gwk_maxLvlStg1", "gwk_currentLvlStg2", "gwk_maxLvlStg2",
                            "gwk_currentLvlStg3", "gwk_maxLvlStg3"})
        if (store.GetInt(key) > maxLvlCount) store.SetInt(key, maxLvlCount);
}

void ResourceManager::WriteMissingKeys() {
    engine::KeyValueStore& store = scene().store();
    if (!store.HasKey("gwk_gameType")) {
        // Yesterday and not today, so a new save does not carry today's date as that of a used
        // daily wall.
        store.SetInt("gwk_lvlExtraUsedDate", scene().clock().Today().AddDays(-1).Number());
        store.SetInt("gwk_gameType", 1);
    }
    const std::pair<const char*, int> ifMissing[] = {
        {"gwk_currentLvlRandom", 1},    {"gwk_currentLvlEndless", 1}, {"gwk_currentLvlDaily", 1},
        {"gwk_currentStageEndless", 1}, {"gwk_endlessPlayClicks", 0}, {"gwk_showFinger", 1},
    };
    for (const auto& [key, value] : ifMissing)
        if (!store.HasKey(key)) store.SetInt(key, value);
    // The key is a marker: its absence resets the restart counter once, and later starts leave the
    // counter alone.
    if (!store.HasKey("gwk_resetRestartCounter")) {
        store.SetInt("gwk_resetRestartCounter", 1);
        store.SetInt("gwk_restartCounter", 0);
    }
}

void ResourceManager::WriteFirstRunDefaults() {
    engine::KeyValueStore& store = scene().store();
    for (const auto& [key, value] : kFirstRunDefaults) store.SetInt(key, value);
    PickLanguage();
}

// A save whose first start was written key by key (by an earlier version, or a browser tab that
// died half way) carries the flag without all it stands for: every default it lacks is filled in.
void ResourceManager::RepairFirstRunDefaults() {
    engine::KeyValueStore& store = scene().store();
    for (const auto& [key, value] : kFirstRunDefaults)
        if (!store.HasKey(key)) store.SetInt(key, value);
    if (!store.HasKey("gwk_language")) PickLanguage();
}

void ResourceManager::PickLanguage() {
    if (auto* texts = engine::RequireWithTag<MenuTranslate>(scene(), "Internal", "MenuTranslate", kWho))
        texts->SetLanguage(LanguageCodeFor(scene().application().systemLanguage));
}

int ResourceManager::OwnedBallToPlay() {
    engine::KeyValueStore& store = scene().store();
    int ball = store.GetInt("gwk_currentBall");
    // Browsing the chooser stores the ball shown, bought or not; a game closed on a locked ball
    // comes back with the first ball, which is always the player's.
    bool inCatalogue = ball >= 1 && ball <= maxBallsCount;
    // A number outside the catalogue is returned unchanged, because SetUpBall logs it and falls
    // back to ball 1; a locked ball is corrected in the store as well.
    if (inCatalogue && ball != 1 && store.GetInt("gwk_ballUnlocked" + std::to_string(ball)) != 1) {
        store.SetInt("gwk_currentBall", 1);
        return 1;
    }
    return ball;
}

// Names must match exactly; anything else gives en. Three codes are the game's own: pr, jp and kr,
// where ISO 639-1 has pt, ja and ko.
std::string ResourceManager::LanguageCodeFor(const std::string& systemLanguage) {
    static const std::pair<const char*, const char*> kCodes[] = {
        {"Russian", "ru"}, {"Spanish", "es"}, {"Portuguese", "pr"}, {"German", "de"},
        {"French", "fr"},  {"Italian", "it"}, {"Japanese", "jp"},   {"Korean", "kr"},
    };
    for (const auto& [name, code] : kCodes)
        if (systemLanguage == name) return code;
    return "en";
}

void ResourceManager::SetUpBall(int ballNo) {
    DisableDreifuoti();
    if (ballNo < 1 || ballNo > maxBallsCount) {
        // A stored ball outside the catalogue would leave no ball in play; the first one stands in.
        scene().log().LogError("ResourceManager: ball " + std::to_string(ballNo) + " is out of range 1.." +
                               std::to_string(maxBallsCount) + "; using ball 1");
        ballNo = 1;
    }
    // The tags are cleared before one is set, so at most one of these balls carries Player. The
    // other order would wipe the tag just set.
    for (int i = 1; i <= maxBallsCount; ++i)
        if (auto* ball = engine::RequireObject(scene(), "ball" + std::to_string(i), kWho))
            ball->SetTag("Untagged");
    if (auto* ball = scene().Find("ball" + std::to_string(ballNo))) ball->SetTag("Player");
}

void ResourceManager::SetDreifuoti(bool on) {
    for (int i = 1; i <= maxBallsCount; ++i)
        if (auto* ball = scene().Find("ball" + std::to_string(i)))
            if (auto* drift = ball->GetComponent<Dreifuoti>()) drift->SetEnabled(on);
}

void ResourceManager::ActivateSoundOnSprite() {
    SetSound(true);
}
void ResourceManager::ActivateSoundOffSprite() {
    SetSound(false);
}

// Changes the picture and the volume but does not store gwk_SoundEnabled. Without the button the
// volume still switches.
void ResourceManager::SetSound(bool on) {
    if (auto* image = engine::RequireNamed<engine::Image>(scene(), "SoundButton", "Image", kWho))
        image->sprite = on ? soundOn : soundOff;
    scene().audio().SetMasterVolume(on ? 1.0f : 0.0f);
}

// Redirects count as a connection, since any status from 200 to 399 is accepted.
bool ResourceManager::HasConnection(engine::HttpClient& http) {
    engine::HttpProbeResult r = http.Get(kProbePage, kProbeConnectMs, kProbeTotalMs);
    return r.reached && r.status >= 200 && r.status < 400;
}

// Stricter than HasConnection: a status of 204 or 301 counts as failure.
bool ResourceManager::CheckConnection(engine::HttpClient& http, const std::string& url) {
    engine::HttpProbeResult r = http.Get(url, kCheckTimeoutMs, kCheckTimeoutMs);
    return r.reached && r.status == 200;
}

}  // namespace Graniteworks

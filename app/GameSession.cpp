/*
 * Keeps one game session together: how its log, store, services and scene are built, loaded,
 * stepped and built again. Construction settles the options and then calls Open, which makes the
 * parts in the order they need each other. Load fills the scene from the asset files the first
 * time and from the kept recording after that, and Begin and RunFrames play it. Reset drops those
 * parts and goes through Open once more, while the options, registry, given services, HTTP client,
 * frame hook and recording stay.
 */
#include "app/GameSession.h"

#include <cstdlib>
#include <filesystem>

#include "app/GameRegistry.h"
#include "app/GameSceneCheck.h"
#include "app/ProgramFiles.h"
#include "app/SystemLanguage.h"
#include "engine/core/Application.h"
#include "engine/core/Assert.h"
#include "engine/core/SceneRunner.h"
#include "engine/core/Screen.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/platform/net/CurlHttpClient.h"
#include "engine/scene/SceneRecording.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteStore.h"

namespace {
const char* kStoreFile = "progress.db";
const char* kLogFile = "wallbreaker.log";

std::shared_ptr<const engine::ComponentRegistry> MakeRegistry() {
    auto registry = std::make_shared<engine::ComponentRegistry>();
    RegisterAllKinds(*registry);
    return registry;
}
}  // namespace

std::string GameSession::DefaultDataDir() {
    // The same folder the desktop library reports as the per-user data folder on Linux; a
    // relative XDG_DATA_HOME is to be ignored, as the XDG rules say.
    std::string base;
    // With HOME=/home/u and XDG_DATA_HOME unset, empty or relative, the result is
    // /home/u/.local/share/Graniteworks/WallBreaker. With neither variable usable it is relative
    // to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.local/share";
    else
        base = ".";
    return base + "/Graniteworks/WallBreaker";
}

std::unique_ptr<engine::KeyValueStore> GameSession::OpenStore(const std::string& dataDir,
                                                              engine::DebugLog& log) {
    if (dataDir == ":memory:") return std::make_unique<engine::MemoryStore>();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // A folder that cannot be made is logged, not thrown, and the open below is still tried.
    if (ec) log.LogError("Store: cannot create data folder " + dataDir + ": " + ec.message());
    return engine::SqliteStore::Open(dataDir + "/" + kStoreFile, log);
}

void GameSession::OpenLogFile(const std::string& dataDir, engine::DebugLog& log) {
    if (dataDir == ":memory:") return;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    log.OpenFile(dataDir + "/" + kLogFile, LaunchLine());
}

std::string GameSession::NameAndVersion() {
    return std::string("Wall Breaker ") + WB_VERSION;
}

std::string GameSession::LaunchLine() {
    // The first ten characters of the time text serve as the date, so that text has to begin with
    // a date of this length.
    return NameAndVersion() + " started on " +
           engine::LocalTimeText(std::chrono::system_clock::now()).substr(0, 10);
}

GameSession::GameSession(const SessionOptions& options, bool echoLog, const engine::Platform& services)
    : GameSession(options, echoLog, services, MakeRegistry()) {}

GameSession::GameSession(const SessionOptions& options, const GameSession& loaded)
    : GameSession(options, false, {}, loaded.registry_) {
    // Open has already run by now, through the delegated constructor, so the asset folders
    // compared below have their defaults filled in.
    WB_ASSERT(!loaded.recording_.empty(), "a session shares a load only once it has loaded");
    WB_ASSERT(options_.assetsDir == loaded.options_.assetsDir, "a shared load is of the same assets");
    recording_ = loaded.recording_;
}

GameSession::GameSession(const SessionOptions& options, bool echoLog, const engine::Platform& services,
                         std::shared_ptr<const engine::ComponentRegistry> registry)
    : options_(options), echoLog_(echoLog), givenServices_(services), registry_(std::move(registry)) {
    if (options_.assetsDir.empty()) options_.assetsDir = DefaultAssetsDir();
    if (options_.dataDir.empty()) options_.dataDir = DefaultDataDir();
    // Written as a negation so that NaN falls back to 60 along with zero and negative rates;
    // frameSeconds divides by this value.
    if (!(options_.fps > 0)) options_.fps = 60;
    http_ = std::make_unique<engine::CurlHttpClient>();
    Open();
}

GameSession::~GameSession() = default;

void GameSession::Open() {
    log_.SetEcho(echoLog_);
    OpenLogFile(options_.dataDir, log_);
    store_ = OpenStore(options_.dataDir, log_);
    services_.games.signInSucceeds = options_.signin != "fail";
    services_.ads.mode = engine::FakeRewardedVideoService::ParseMode(options_.ads);

    engine::Platform platform = services_.MakePlatform(*store_, log_, http_.get());
    const engine::Platform& given = givenServices_;
    // Applied on every Open, so the caller's services are still in place after a Reset.
    if (given.games) platform.games = given.games;
    if (given.review) platform.review = given.review;
    if (given.analytics) platform.analytics = given.analytics;
    if (given.links) platform.links = given.links;
    if (given.ads) platform.ads = given.ads;
    if (given.consent) platform.consent = given.consent;
    if (given.serviceTexts) platform.serviceTexts = given.serviceTexts;
    if (given.activity) platform.activity = given.activity;
    scene_ = std::make_unique<engine::Scene>(*registry_, platform, engine::MakePhysicsWorld);
    engine::Scene& s = *scene_;
    // Seeding here restarts the random numbers from the same seed after each Reset, so a repeated
    // attempt can repeat its result.
    s.random().Seed(options_.seed);
    s.clock().SetFixedDate(options_.date);
    s.screen().Reset(options_.width, options_.height, engine::ScreenOrientation::LandscapeLeft);
    s.application().systemLanguage =
        options_.language.empty() ? SystemLanguageFromLocale() : options_.language;
    s.application().assetsDir = options_.assetsDir;
    s.application().version = WB_VERSION;
}

void GameSession::Reset() {
    // The scene first: its components may still reach the store, the log and the services.
    scene_.reset();
    // Closed before Open runs: assigning the new store there would open it while the old one was
    // still open on the same file.
    store_.reset();
    log_ = engine::DebugLog();
    // The log, services and input are assigned in place, so references to them stay valid; those
    // got from scene() and store() before the Reset do not.
    services_ = engine::HeadlessServices();
    input_ = engine::ScriptedInput();
    loaded_ = false;
    Open();
}

void GameSession::CloseStore() {
    store_.reset();
}

void GameSession::Load() {
    if (loaded_) return;
    if (recording_.empty()) {
        // Read into a local first: if the load or the check throws, recording_ stays empty and
        // loaded_ stays false.
        engine::SceneRecording read = engine::SceneRecording::Load(*scene_, options_.assetsDir);
        CheckGameScene(*scene_, options_.assetsDir + "/scene.json");
        recording_ = std::move(read);
    } else {
        // No check is needed here, since a recording is kept only after its scene has passed
        // CheckGameScene.
        recording_.Replay(*scene_);
    }
    loaded_ = true;
}

void GameSession::Begin() {
    Load();
    engine::SceneRunner(*scene_).Begin();
}

void GameSession::RunFrames(int frames, engine::FrameTimes* times) {
    // The quit request is looked at between frames, so the frame that asks to quit is finished,
    // and none runs if it was already asked.
    for (int i = 0; i < frames && !scene_->application().quitRequested(); ++i) {
        services_.ads.Tick();
        if (beforeFrame_) beforeFrame_(frameSeconds());
        // Input goes in before the frame so that this same frame sees it. Each frame lasts
        // frameSeconds whatever the real time: 120 frames at 60 fps are two seconds of play.
        input_.ApplyNextFrame(scene_->input());
        engine::SceneRunner(*scene_, times).Frame(frameSeconds());
    }
}

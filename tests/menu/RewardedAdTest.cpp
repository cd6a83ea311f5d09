/*
 * Checks how a rewarded video is loaded, shown, paid out and replaced, on two set-ups. Tests on
 * MenuFixture run the whole menu and compare coins, level and dialogs after the video ends. Tests
 * on VideoScene hold just the ad component, and its scripted service keeps each load callback
 * until the test answers it. Both set-ups start the first load when the scene begins, so whatever
 * shapes that load must be in place before then. The debug log is the shared witness for the order
 * of events.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GPGSIds.h"
#include "Leaderboard.h"
#include "RewardedAdController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneRunner.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/services/RewardedVideo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/MenuFixture.h"

namespace {

using Mode = engine::FakeRewardedVideoService::Mode;

// Keeps the order of logging, so back() is the newest text of that level. The result is empty when
// nothing matched, and front() or back() must not be called on it then.
std::vector<std::string> Lines(const engine::DebugLog& log, engine::LogLevel level) {
    std::vector<std::string> out;
    for (const auto& l : log.lines())
        if (l.level == level) out.push_back(l.text);
    return out;
}

// Matches a subsequence: other lines may lie between the wanted ones, but each log line can
// satisfy just one of them. With the log A, X, B, wanted {A, B} moves next from 0 to 2 and passes,
// while {B, A} stops at 1 and fails. An empty list passes.
bool LoggedInOrder(const engine::DebugLog& log, const std::vector<std::string>& wanted) {
    std::size_t next = 0;
    for (const auto& l : log.lines())
        if (next < wanted.size() && l.text == wanted[next]) ++next;
    return next == wanted.size();
}

// Compares whole lines, not parts of them; each comparison adds 0 or 1.
std::size_t CountOf(const engine::DebugLog& log, const std::string& text) {
    std::size_t n = 0;
    for (const auto& l : log.lines()) n += l.text == text;
    return n;
}

// A video service whose loads wait until the test answers them, and whose video's events the
// test fires itself.
class ScriptedVideo : public engine::RewardedVideo {
public:
    bool canShow = true;
    std::string info = "scripted video";
    // Empty until Show() has run; calling it earlier would throw std::bad_function_call.
    std::function<void(const engine::VideoReward&)> reward;
    bool CanShow() const override { return canShow; }
    // Fires nothing by itself. The callback is kept so that the test decides when, or whether, the
    // reward comes; a second Show() replaces it.
    void Show(std::function<void(const engine::VideoReward&)> onReward) override {
        reward = std::move(onReward);
    }
    std::string ResponseInfo() const override { return info; }
};

class ScriptedVideoService : public engine::RewardedVideoService {
public:
    // Unanswered loads, oldest first.
    std::vector<LoadDone> pending;
    int released = 0;
    void Load(const std::string&, LoadDone done) override { pending.push_back(std::move(done)); }
    void Release(const std::shared_ptr<engine::RewardedVideo>&) override { ++released; }
};

// Only the video component, on the scripted service.
struct VideoScene {
    // The platform is given the addresses of log and service, so they stand before scene: members
    // are destroyed in reverse order, and the scene goes while they still exist.
    engine::ComponentRegistry registry;
    engine::DebugLog log;
    ScriptedVideoService service;
    std::unique_ptr<engine::Scene> scene;
    RewardedAdController* ads = nullptr;

    VideoScene() {
        engine::Platform platform;
        platform.log = &log;
        platform.ads = &service;
        scene = std::make_unique<engine::Scene>(registry, platform, engine::MakePhysicsWorld);
        engine::GameObject& o = scene->CreateObject("Ads");
        o.SetTag("ads");
        ads = &o.AddComponent<RewardedAdController>();
        // Beginning the scene makes the component ask for its first video, so one load is already
        // pending when the constructor returns.
        engine::SceneRunner(*scene).Begin();
    }
    // The test keeps a share of the video, so it can change it and fire its events after the
    // controller has received it.
    std::shared_ptr<ScriptedVideo> AnswerWithVideo() {
        auto video = std::make_shared<ScriptedVideo>();
        Answer(video, std::nullopt);
        return video;
    }
    // Needs a pending load, as front() on an empty vector is undefined. The callback is moved out
    // and erased before it runs, because it could start another load and grow the same vector
    // under a reference to its element.
    void Answer(std::shared_ptr<engine::RewardedVideo> video, std::optional<std::string> error) {
        auto done = std::move(service.pending.front());
        service.pending.erase(service.pending.begin());
        done(std::move(video), std::move(error));
    }
};

class TempAssets {
public:
    // The test's name is part of the path, so two tests of this suite don't share a folder.
    std::filesystem::path dir =
        std::filesystem::path(testing::TempDir()) /
        ("menu-ads-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    TempAssets() { std::filesystem::create_directories(dir); }
    ~TempAssets() { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is complete before the
    // next reader opens the file. Earlier content is overwritten.
    void Write(const std::string& file, const std::string& text) const { std::ofstream(dir / file) << text; }
};

}  // namespace

TEST(RewardedAd, LoadsAtStartForTheConfiguredAdUnitBesideTheGameServicesIds) {
    TempAssets assets;
    assets.Write("services.json",
                 R"({"gameServices": {"leaderboard_coins": "lb-7"}, "ads": {"adUnitId": "unit-7"}})");
    // The file has to exist by now: with true the fixture begins the scene itself, and the ad unit
    // is read for that first load.
    MenuFixture f(true, assets.dir.string());
    EXPECT_EQ(f.services.ads.adUnitsRequested, std::vector<std::string>{"unit-7"});
    EXPECT_EQ(f.Object("Internal").GetComponent<Leaderboard>()->ids().leaderboard_coins, "lb-7");
    EXPECT_TRUE(LoggedInOrder(
        f.log, {"Loading rewarded ad.", "Rewarded ad loaded with response : headless test video"}));
    EXPECT_TRUE(f.ads->holdsVideo());
    EXPECT_EQ(f.ErrorCount(), 0);
}

TEST(RewardedAd, AdUnitFallsBackToTheBuiltInOneAndABrokenFileIsNamed) {
    TempAssets assets;
    engine::DebugLog log;
    const std::string path = (assets.dir / "services.json").string();
    // Nothing has been written yet, so this is the case of a missing file. Like the file without
    // an "ads" part below, it gives the default and logs nothing.
    EXPECT_EQ(RewardedAdController::LoadAdUnitId(path, log), RewardedAdController::kDefaultAdUnitId);
    assets.Write("services.json", R"({"gameServices": {}})");
    EXPECT_EQ(RewardedAdController::LoadAdUnitId(path, log), RewardedAdController::kDefaultAdUnitId);
    EXPECT_TRUE(log.lines().empty());
    // A number where text belongs, then JSON that breaks off. Both still give the default, but
    // with an error that names the path.
    for (const char* broken : {R"({"ads": {"adUnitId": 5}})", R"({"ads": )"}) {
        assets.Write("services.json", broken);
        EXPECT_EQ(RewardedAdController::LoadAdUnitId(path, log), RewardedAdController::kDefaultAdUnitId)
            << broken;
        ASSERT_FALSE(Lines(log, engine::LogLevel::Error).empty());
        EXPECT_NE(Lines(log, engine::LogLevel::Error).back().find(path), std::string::npos);
    }
}

TEST(RewardedAd, ShippedServicesFileServesBothReaders) {
    engine::DebugLog log;
    const std::string path = WB_ASSETS_DIR "/services.json";
    EXPECT_FALSE(RewardedAdController::LoadAdUnitId(path, log).empty());
    // The shipped file must carry the same leaderboard id as a default GPGSIds, and neither reader
    // may log about the other's part.
    EXPECT_EQ(GPGSIds::Load(path, log).leaderboard_coins, GPGSIds{}.leaderboard_coins);
    EXPECT_TRUE(log.lines().empty());
}

TEST(RewardedAd, NoVideoYetOrAFailedLoadGrantsNothingAndIsNotRetried) {
    for (Mode mode : {Mode::None, Mode::Fail}) {
        MenuFixture f(false);
        // Set between construction and Begin(), since the only load of this test happens at the
        // start.
        f.services.ads.mode = mode;
        f.Begin();
        f.StartAttempt();
        f.FinishRun(120, 7);
        // Three presses give three messages but loadsRequested stays at 1: pressing doesn't start
        // another load.
        for (int i = 0; i < 3; ++i) f.menu->OnClickClaimDouble();
        f.FinishVideo();
        EXPECT_EQ(CountOf(f.log, "Rewarded ad is not ready yet."), 3u);
        EXPECT_EQ(f.run->coinsLast, 120);
        EXPECT_TRUE(f.Shown<engine::Button>("ButtonClaimDouble"));
        EXPECT_EQ(f.services.ads.loadsRequested, 1);
        if (mode == Mode::Fail) {
            EXPECT_EQ(Lines(f.log, engine::LogLevel::Error).front(),
                      "Rewarded ad failed to load an ad with error : No fill.");
        }
    }
}

TEST(RewardedAd, EachRewardTypeCarriesOutItsRowThenTheVideoIsReplaced) {
    struct Case {
        int type;
        int coinsLast, level;
        bool wheel;
    };
    // Type 1 opens the wheel, type 2 stores the 120 coins and moves from level 4 to 5, and type 3
    // raises the run to 840, which is 120 times the 7 passed to FinishRun. Types 0, 4 and -1 have
    // no row: they change nothing, yet their video is replaced too.
    for (Case c : {Case{1, 120, 4, true}, Case{2, 0, 5, false}, Case{3, 840, 4, false},
                   Case{0, 120, 4, false}, Case{4, 120, 4, false}, Case{-1, 120, 4, false}}) {
        SCOPED_TRACE(c.type);
        MenuFixture f;
        f.SetStandardLevel(1, 4);
        f.store.SetInt("gwk_maxLvlStg1", 9);
        f.StartAttempt();
        f.FinishRun(120, 7);
        // Opens the dialog first, so that the checks below can tell that only the wheel closes it.
        f.menu->OnWatchAdClick();
        f.ads->ShowAd(c.type);
        EXPECT_TRUE(f.log.Contains("Showing rewarded ad."));
        f.FinishVideo();
        EXPECT_EQ(f.run->coinsLast, c.coinsLast);
        EXPECT_EQ(f.store.GetInt("gwk_currentLvlStg1"), c.level);
        EXPECT_EQ(f.controls->prizeDialogActive, c.wheel);
        EXPECT_EQ(f.Shown<engine::Image>("WheelImage"), c.wheel);
        EXPECT_EQ(f.Shown<engine::Image>("WatchAdDialog"), !c.wheel);
        EXPECT_EQ(f.Shown<engine::Button>("ButtonRestartSuccess"), c.type == 3);
        EXPECT_EQ(f.Coins(), c.type == 2 ? 120 : 0) << "a skip stores the run; the others store nothing";
        EXPECT_TRUE(LoggedInOrder(
            f.log, {"Rewarded ad granted a reward: 1 coins", "Rewarded ad full screen content closed.",
                    "Destroying rewarded ad.", "Loading rewarded ad.",
                    "Rewarded ad loaded with response : headless test video"}));
        // One load at the start and one after closing; the used video is released once.
        EXPECT_EQ(f.services.ads.loadsRequested, 2);
        EXPECT_EQ(f.services.ads.released, 1);
        EXPECT_TRUE(f.ads->holdsVideo());
    }
}

TEST(RewardedAd, VideoClosedEarlyGrantsNothingAndLoadsTheNext) {
    MenuFixture f(false);
    f.services.ads.earnReward = false;
    f.Begin();
    f.menu->OnWatchAdClick();
    f.menu->OnClickPrize();
    f.FinishVideo();
    EXPECT_FALSE(f.controls->prizeDialogActive);
    EXPECT_TRUE(f.Shown<engine::Image>("WatchAdDialog"));
    // Closing is enough to fetch the next video, whether or not a reward was earned.
    EXPECT_EQ(CountOf(f.log, "Loading rewarded ad."), 2u);
    for (const auto& line : f.log.lines()) EXPECT_EQ(line.text.find("granted"), std::string::npos);
}

TEST(RewardedAd, LoadAnswersAndVideoEventsAreLoggedWithTheirTexts) {
    VideoScene v;
    // An answer with neither video nor error is logged as an error and leaves the controller
    // without a video. No new load follows, so the test calls LoadAd() itself.
    v.Answer(nullptr, std::nullopt);
    EXPECT_EQ(Lines(v.log, engine::LogLevel::Error).back(),
              "Unexpected error: Rewarded load event fired with null ad and null error.");
    EXPECT_FALSE(v.ads->holdsVideo());

    v.ads->LoadAd();
    auto video = std::make_shared<ScriptedVideo>();
    video->info = "";
    v.Answer(video, std::nullopt);
    EXPECT_EQ(v.log.lines().back().text, "Rewarded ad loaded with response : ");
    video->info = "served by unit test";
    v.ads->LogResponseInfo();
    EXPECT_EQ(v.log.lines().back().text, "served by unit test");
    // The controller has attached its handlers to the video by now, and the test calls them in
    // place of a real service.
    video->onPaid(42, "EUR");
    EXPECT_EQ(v.log.lines().back().text, "Rewarded ad paid 42 EUR.");
    video->onImpression();
    EXPECT_EQ(v.log.lines().back().text, "Rewarded ad recorded an impression.");
    video->onClicked();
    EXPECT_EQ(v.log.lines().back().text, "Rewarded ad was clicked.");
    video->onOpened();
    EXPECT_EQ(v.log.lines().back().text, "Rewarded ad full screen content opened.");
    // Type 9 has no row, so the reward is only logged. Its amount keeps the fraction, 2.5, where
    // the menu tests print a plain 1.
    v.ads->ShowAd(9);
    video->reward(engine::VideoReward{2.5, "gems"});
    EXPECT_EQ(v.log.lines().back().text, "Rewarded ad granted a reward: 2.5 gems");
    video->onOpenFailed("display gone");
    EXPECT_EQ(v.log.lines().back().level, engine::LogLevel::Error);
    EXPECT_EQ(v.log.lines().back().text,
              "Rewarded ad failed to open full screen content with error : display gone");
    EXPECT_TRUE(v.service.pending.empty()) << "a failed opening is not reloaded";

    // A refusal by CanShow() ends in the same message as having no video.
    video->canShow = false;
    v.ads->ShowAd(1);
    EXPECT_EQ(v.log.lines().back().text, "Rewarded ad is not ready yet.");
}

TEST(RewardedAd, AnswersAfterTheSceneIsGoneFindNothingToCall) {
    auto video = std::make_shared<ScriptedVideo>();
    engine::RewardedVideoService::LoadDone lateLoad;
    {
        VideoScene v;
        v.Answer(video, std::nullopt);
        v.ads->ShowAd(3);
        v.ads->LoadAd();
        // Taken out before the block ends, because the pending list is destroyed with the scene's
        // service.
        lateLoad = std::move(v.service.pending.front());
    }
    // The component is gone, but the test still holds the video and the load callback. Each call
    // must return without touching the old controller; reaching the end without a crash is the
    // result.
    lateLoad(std::make_shared<ScriptedVideo>(), std::nullopt);
    video->reward(engine::VideoReward{});
    video->onClosed();
    SUCCEED();
}

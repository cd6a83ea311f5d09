/*
 * Builds the desktop's local services over one database and hands them to the game as a Platform
 * of plain pointers, which hold only as long as this object. The services start out on a log of
 * their own, since they exist before the scene's log is given; UseLog then moves them over. After
 * that, Tick drives them once per game frame, and the overlay stack they share is what the window
 * draws.
 */
#include "engine/platform/desktop/DesktopServices.h"

#include <cstdlib>
#include <filesystem>

#include "engine/platform/desktop/ConsentOverlay.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/platform/desktop/JsonLinesAnalytics.h"
#include "engine/platform/desktop/LocalGameServices.h"
#include "engine/platform/desktop/LocalLinkOpener.h"
#include "engine/platform/desktop/LocalReviewService.h"
#include "engine/platform/desktop/LocalRewardedVideoService.h"
#include "engine/platform/desktop/LocalServicesDatabase.h"
#include "engine/platform/desktop/OverlayStack.h"
#include "engine/services/PlayerActivity.h"

namespace engine {

namespace {

const char* kFullscreenRecord = "window.fullscreen";

std::string InFolder(const std::string& dataDir, const std::string& file) {
    // The name \":memory:\" passes through whole, since joining a file name to it would turn it
    // into an ordinary path.
    return dataDir == ":memory:" ? dataDir : dataDir + "/" + file;
}

std::string AccountName() {
    const char* user = std::getenv("USER");
    // USER may be unset or empty; both give \"Player\".
    return user && *user ? user : "Player";
}

}  // namespace

struct DesktopServices::Parts {
    Parts(const DesktopServicesOptions& o, DebugLog& log)
        : db(InFolder(o.dataDir, "services.db"), log),
          games(db, log, o.signInSucceeds, o.playerName.empty() ? AccountName() : o.playerName),
          ads(ParseVideoFill(o.ads)),
          review(log, db, activity, WB_VERSION),
          consent(db),
          analytics(InFolder(o.dataDir, "analytics.jsonl"), log),
          links(log) {
        // Drawing order: the video covers everything, the consent form the screens under it.
        overlays.Add(games.overlay());
        overlays.Add(review.overlay());
        overlays.Add(consent);
        overlays.Add(ads.overlay());
        overlays.UseTexts(texts);
    }

    // Members are built in this order and destroyed in reverse, so the database is there before
    // the services that take it and outlives them, as activity does for review.
    ServiceTexts texts;       // written by the game in its language
    PlayerActivity activity;  // written by the game every frame
    LocalServicesDatabase db;
    LocalGameServices games;
    LocalRewardedVideoService ads;
    LocalReviewService review;
    ConsentOverlay consent;
    JsonLinesAnalytics analytics;
    LocalLinkOpener links;
    OverlayStack overlays;
};

DesktopServices::DesktopServices(const DesktopServicesOptions& options) {
    startupLog_.SetEcho(true);
    if (options.dataDir != ":memory:") {
        std::error_code ec;
        std::filesystem::create_directories(options.dataDir, ec);
        // A folder that already exists is no error. After a real failure the services are still
        // made.
        if (ec)
            startupLog_.LogError("SERVICES: cannot create the data folder " + options.dataDir + ": " +
                                 ec.message());
    }
    parts_ = std::make_unique<Parts>(options, startupLog_);
}

DesktopServices::~DesktopServices() = default;

Platform DesktopServices::platform() {
    Platform p;
    p.games = &parts_->games;
    p.review = &parts_->review;
    p.analytics = &parts_->analytics;
    p.links = &parts_->links;
    p.ads = &parts_->ads;
    p.consent = &parts_->consent;
    p.serviceTexts = &parts_->texts;
    p.activity = &parts_->activity;
    return p;
}

void DesktopServices::UseLog(DebugLog& log) {
    log.Absorb(startupLog_);
    // The old lines have been handed over, so a later UseLog starts from an empty log; the echo
    // has to be switched on again for the new one.
    startupLog_ = DebugLog();
    startupLog_.SetEcho(true);
    parts_->db.SetLog(log);
    parts_->games.SetLog(log);
    parts_->review.SetLog(log);
    parts_->analytics.SetLog(log);
    parts_->links.SetLog(log);
}

// The desktop loop calls this before each game frame and not while the window is away, so the
// services stand still with the game. The time passed is the frame's set length, not a measured
// one.
void DesktopServices::Tick(float realSeconds) {
    parts_->games.Tick();
    parts_->ads.Tick();
    parts_->review.Tick();
    parts_->overlays.Tick(realSeconds);
}

OverlayStack& DesktopServices::overlays() {
    return parts_->overlays;
}
ConsentOverlay& DesktopServices::consent() {
    return parts_->consent;
}
LocalGameServices& DesktopServices::games() {
    return parts_->games;
}
LocalRewardedVideoService& DesktopServices::ads() {
    return parts_->ads;
}
LocalReviewService& DesktopServices::review() {
    return parts_->review;
}
bool DesktopServices::fullscreenLeft() const {
    // Only a stored \"1\" counts, so without a record the answer is false.
    return parts_->db.Record(kFullscreenRecord) == "1";
}

void DesktopServices::RememberFullscreen(DesktopWindow& window) {
    LocalServicesDatabase& db = parts_->db;
    // The callback holds a reference to the database, so the window must not report a change once
    // these services are gone.
    window.OnFullscreenChanged([&db](bool on) { db.SetRecord(kFullscreenRecord, on ? "1" : "0"); });
}

}  // namespace engine

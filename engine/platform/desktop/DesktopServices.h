#pragma once
// The platform services of the desktop program, done locally: rewarded videos as a countdown
// overlay, game services with a local leaderboard and achievements, the review prompt, the
// consent form, analytics as JSON lines and links through the desktop's opener. Their records
// live in the data folder beside the saved progress (services.db, analytics.jsonl).
//   engine::DesktopServices services({dataDir, "ok", true});
//   GameSession session(options, true, services.platform());  // fills the service slots
//   services.UseLog(session.log());
// Each frame: Tick(realSeconds) delivers answers and runs the overlays; the window draws the
// overlays over the game and gives them the input first.
#include <memory>
#include <string>

#include "engine/core/DebugLog.h"
#include "engine/core/Platform.h"

namespace engine {

class OverlayStack;
class ConsentOverlay;
class LocalGameServices;
class LocalRewardedVideoService;
class LocalReviewService;
class DesktopWindow;

struct DesktopServicesOptions {
    std::string dataDir = ":memory:";  // ":memory:" keeps nothing
    std::string ads = "ok";            // rewarded videos: ok | fail | none
    bool signInSucceeds = true;        // --signin ok | fail
    std::string playerName;            // empty: the account's user name
};

class DesktopServices {
public:
    explicit DesktopServices(const DesktopServicesOptions& options);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // The service slots (games, review, analytics, links, ads, consent); the store, the log and the HTTP
    // client stay empty for the session to fill.
    Platform platform();
    // Sends the services' log lines to the game's log (until then they go to stderr); the lines
    // logged before go over once, whether this is called once or again.
    void UseLog(DebugLog& log);
    // One frame: answers that are due, then the overlays' clocks.
    void Tick(float realSeconds);

    OverlayStack& overlays();
    ConsentOverlay& consent();
    LocalGameServices& games();
    LocalRewardedVideoService& ads();
    LocalReviewService& review();
    // Whether the player left the window in full screen the last time it was open; and keeping
    // every switch of `window` for the next time.
    bool fullscreenLeft() const;
    void RememberFullscreen(DesktopWindow& window);

private:
    struct Parts;
    DebugLog startupLog_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine

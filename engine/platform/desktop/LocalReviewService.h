#pragma once
// The in-app review service of the desktop and the page. It answers as a store does: the prompt
// shows at most once a version of the game, never within 30 days of the last one (both kept in
// the services' records), and never while an attempt is being aimed or in flight; every other
// request is refused on the next frame. Launching a granted flow shows the review overlay and
// completes when the prompt closes; a launch while the prompt is already up completes at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/desktop/PendingCalls.h"
#include "engine/platform/desktop/ReviewOverlay.h"
#include "engine/services/ReviewService.h"

namespace engine {

class DebugLog;
class LocalServicesDatabase;
struct PlayerActivity;

class LocalReviewService : public ReviewService {
public:
    static constexpr std::int64_t kQuietSeconds = 30 * 24 * 3600;

    // `now` gives the wall-clock time in seconds since 1970.
    LocalReviewService(DebugLog& log, LocalServicesDatabase& records, const PlayerActivity& activity,
                       std::string version, std::function<std::int64_t()> now = {});
    std::shared_ptr<ReviewClient> CreateClient() override;

    void Tick() { pending_.RunDue(); }
    ReviewOverlay& overlay() { return overlay_; }
    void SetLog(DebugLog& log) { log_ = &log; }

private:
    class Client;
    // Whether a store would show the prompt now.
    bool MayShow() const;
    DebugLog* log_;
    LocalServicesDatabase& records_;
    const PlayerActivity& activity_;
    std::string version_;
    std::function<std::int64_t()> now_;
    PendingCalls pending_;
    ReviewOverlay overlay_;
};

}  // namespace engine

#pragma once
// The local game-services screen: the leaderboard's best scores with the player's own row
// marked, the player's rank, and how many achievements they have reached.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/desktop/LocalServicesDatabase.h"
#include "engine/platform/desktop/Overlay.h"

namespace engine {

class LeaderboardOverlay : public Overlay {
public:
    enum Action { kClose = 1 };

    explicit LeaderboardOverlay(const LocalServicesDatabase& db) : db_(db) {}
    // Opens the screen on the board as it stands now.
    void Show(const std::string& board, const std::string& player);
    void Close() { open_ = false; }

    bool open() const override { return open_; }
    std::vector<OverlayItem> Layout() const override;
    void OnButton(int action) override;
    void OnBack() override { Close(); }

private:
    const LocalServicesDatabase& db_;
    bool open_ = false;
    std::string player_;
    std::vector<ScoreRow> top_;
    std::optional<ScoreRow> own_;
    int achievementsReached_ = 0;
};

}  // namespace engine

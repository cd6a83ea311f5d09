/*
 * Shows the leaderboard from a snapshot. Show runs the queries and keeps copies of the results,
 * and Layout builds its items from those copies alone, so a score stored while the screen is open
 * appears only after the next Show.
 */
#include "engine/platform/desktop/LeaderboardOverlay.h"

#include "engine/platform/desktop/OverlayLook.h"

namespace engine {

namespace {
// Eight rows fill the space: they start at y 524 and step down by 48, so the eighth sits at 188,
// just above the achievements line, whose top is 150 + 36 = 186. A ninth, at 140, would run into
// it.
constexpr int kRowsShown = 8;
}

void LeaderboardOverlay::Show(const std::string& board, const std::string& player) {
    player_ = player;
    top_ = db_.TopScores(board, kRowsShown);
    // Asked for separately, since the player may rank below the rows shown.
    own_ = db_.PlayerScore(board, player);
    achievementsReached_ = 0;
    for (const AchievementRow& a : db_.Achievements())
        if (!a.reachedAt.empty()) ++achievementsReached_;
    open_ = true;
}

std::vector<OverlayItem> LeaderboardOverlay::Layout() const {
    using namespace overlay_look;
    std::vector<OverlayItem> items{Shade(0.65f), Card({290, 24, 700, 672})};
    const ServiceTexts& words = texts();
    items.push_back(
        Label({290, 620, 700, 60}, "\xef\x82\x91  " + words.leaderboardTitle, 40, kInk, true));  // trophy
    items.push_back(Label({290, 580, 700, 36},
                          own_ ? WithNumber(words.leaderboardRank, own_->rank) : words.leaderboardNoScore, 26,
                          kMutedInk));
    float y = 524;
    for (const ScoreRow& row : top_) {
        bool mine = row.player == player_;
        // Pushed before the row's labels so that it lies under them.
        if (mine) items.push_back(Card({330, y - 4, 620, 44}, kHighlight));
        items.push_back(LeftLabel({350, y, 80, 36}, "#" + std::to_string(row.rank), 26, kMutedInk, true));
        items.push_back(LeftLabel({440, y, 320, 36}, row.player, 26, kInk, mine));
        items.push_back(LeftLabel({760, y, 170, 36}, std::to_string(row.score), 26, kInk, true));
        y -= 48;
    }
    if (top_.empty()) items.push_back(Label({290, 360, 700, 40}, words.leaderboardEmpty, 26, kMutedInk));
    items.push_back(Label({290, 150, 700, 36},
                          WithNumber(words.leaderboardAchievements, achievementsReached_), 26, kMutedInk));
    items.push_back(Button({520, 52, 240, kSmallestTarget}, words.close, kClose));
    return items;
}

void LeaderboardOverlay::OnButton(int action) {
    if (action == kClose) Close();
}

}  // namespace engine

#pragma once
// The words the platform's own screens show on the game's behalf (a rewarded video, the
// leaderboard, the review prompt, the consent form), in the game's language. The game writes them
// whenever its language changes; the platform reads them when it draws. "{}" stands for the
// number a screen fills in. The defaults are the English ones, for a game that writes none.
#include <string>

namespace engine {

struct ServiceTexts {
    std::string videoTagline = "Knock down every wall!";
    std::string videoCountdown = "Reward in {} s";
    std::string videoEarned = "Reward earned!";
    std::string leaderboardTitle = "Leaderboard";
    std::string leaderboardRank = "Your rank: #{}";
    std::string leaderboardNoScore = "No score yet: play a level!";
    std::string leaderboardEmpty = "The board is empty.";
    std::string leaderboardAchievements = "Achievements reached: {}";
    std::string close = "Close";
    std::string reviewQuestion = "Enjoying Wall Breaker?";
    std::string reviewHint = "Tap a star to rate it.";
    std::string reviewLater = "Not now";
    std::string reviewSubmit = "Submit";
    std::string privacyTitle = "Your privacy";
    std::string privacyQuestion =
        "We care about your privacy and data security. We keep this game free by showing ads. Can we "
        "continue to use your data to tailor ads for you?";
    std::string privacyDetails =
        "You can change your choice anytime for this game in app settings. Our partners will collect data "
        "and use unique identifier on your device to show you ads.";
    std::string privacyYes = "Yes, continue to see relevant ads";
    std::string privacyNo = "No, see ads that are less relevant";
};

// `text` with its "{}" replaced by the number; a text without one is returned as it is.
inline std::string WithNumber(std::string text, long long number) {
    if (std::size_t at = text.find("{}"); at != std::string::npos)
        text.replace(at, 2, std::to_string(number));
    return text;
}

}  // namespace engine

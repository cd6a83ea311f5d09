#pragma once
// What the game tells the platform about the player's moment, so that the platform's own
// screens that may come unasked (the review prompt) never cover an attempt being aimed or in
// flight. The game writes it every frame; the platform only reads it.

namespace engine {

struct PlayerActivity {
    bool attemptUnderway = false;
};

}  // namespace engine

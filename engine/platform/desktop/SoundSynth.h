#pragma once
// The game's sounds, made when the program starts by a small synthesiser instead of shipped as
// files: mono samples from -1 to 1 at the given rate, by clip name. The names are the ones the
// scene's audio sources use:
//   catapultLaunch  the catapult's swing and the ball's whoosh
//   bricksHit       bricks knocked out of place
//   brickClack      one brick knocking on another, or the ball on a brick
//   result          the result screen's fanfare
//   buttonClick     a button
#include <map>
#include <string>
#include <vector>

namespace engine {

using SoundClips = std::map<std::string, std::vector<float>>;

SoundClips SynthesizeGameSounds(int sampleRate);

}  // namespace engine

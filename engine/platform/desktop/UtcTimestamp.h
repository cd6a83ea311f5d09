#pragma once
// The wall-clock time as "YYYY-MM-DDTHH:MM:SSZ", for what the local services record (an
// achievement's moment, an analytics event). The game's own dates come from the scene's clock.
#include <string>

namespace engine {

std::string UtcTimestamp();

}  // namespace engine

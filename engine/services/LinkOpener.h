#pragma once
// Opens a web or store address outside the game.
#include <string>

namespace engine {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Returns false when the address was refused or could not be handed on.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace engine

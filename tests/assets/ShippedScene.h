#pragma once
// The shipped scene, loaded from the assets folder with every component kind the program knows,
// and small questions about its objects.
#include <string>
#include <vector>

#include "app/GameSession.h"

namespace assets_test {

// A session on the shipped assets that keeps nothing on disk; the scene is loaded, not begun.
class ShippedScene {
public:
    ShippedScene();

    engine::Scene& scene() { return session_.scene(); }
    GameSession& session() { return session_; }

    // Whether the object holds a component of the registered kind.
    bool Has(const engine::GameObject& o, const std::string& kind) const;
    // The walls of play, the standard ones first: "lvl1".."lvl100", "extralvl1".."extralvl5".
    static std::vector<std::string> WallNames();
    // Whether the object lies under a canvas, where positions are reference pixels.
    static bool IsUi(const engine::GameObject& o);

private:
    GameSession session_;
    const engine::ComponentRegistry* registry_;
};

}  // namespace assets_test

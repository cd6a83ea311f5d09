/*
 * Loads the scene with its data kept in memory and prints a line for each expected wall, with its
 * brick count or the word missing. Scene data that fails to load ends the command with 2.
 */
#include <iostream>

#include "app/Commands.h"
#include "app/GameSession.h"
#include "app/OneShotEnd.h"
#include "app/WallBricks.h"
#include "engine/core/DebugLog.h"
#include "engine/scene/SceneLoader.h"

int RunWalls(const SessionOptions& options) {
    SessionOptions quiet = options;
    quiet.dataDir = ":memory:";
    GameSession session(quiet, false);
    try {
        session.Load();
    } catch (const engine::SceneLoadError& e) {
        std::cerr << engine::OneLine(e.what()) << '\n';
        return 2;
    }
    auto print = [&](const std::string& name) {
        const engine::GameObject* wall = session.scene().Find(name);
        if (!wall) {
            std::cout << name << " missing\n";
            return false;
        }
        std::cout << name << ' ' << CountBricks(*wall) << '\n';
        return true;
    };
    bool all = true;
    // The &= still calls print after a missing wall, where a short-circuiting && would cut the
    // list short.
    for (int n = 1; n <= 100; ++n) all &= print("lvl" + std::to_string(n));
    for (int n = 1; n <= 5; ++n) all &= print("extralvl" + std::to_string(n));
    return EndOneShot(session, all ? 0 : 1);
}

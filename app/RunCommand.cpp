#include <iostream>

#include "app/Attempt.h"
#include "app/Commands.h"
#include "app/GameSession.h"
#include "app/OneShotEnd.h"
#include "engine/scene/SceneLoader.h"

int RunAttempt(const SessionOptions& options, const AttemptSpec& plan) {
    SessionOptions o = options;
    // A single attempt is a tool run: it touches a player's progress only when asked to.
    if (o.dataDir.empty()) o.dataDir = ":memory:";
    GameSession session(o, false);
    try {
        session.Begin();
    } catch (const engine::SceneLoadError& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
    AttemptResult r = PlayAttempt(session, plan);
    std::cout << r.ToJson() << '\n';
    if (!r.error.empty()) std::cerr << "run: " << r.error << '\n';
    return EndOneShot(session, r.error.empty() ? 0 : 2);
}

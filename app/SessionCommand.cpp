/*
 * Plays a script on a new game session, opening the script first so that a bad path returns 2
 * before any session is built.
 */
#include <fstream>
#include <iostream>

#include "app/Commands.h"
#include "app/GameSession.h"
#include "app/OneShotEnd.h"
#include "app/SessionScript.h"
#include "engine/core/DebugLog.h"
#include "engine/scene/SceneLoader.h"

int RunSession(const SessionOptions& options, const std::string& scriptPath) {
    std::ifstream script;
    if (std::string why = OpenScript(scriptPath, script); !why.empty()) {
        std::cerr << engine::OneLine("session: " + why) << '\n';
        return 2;
    }
    GameSession session(options, false);
    try {
        session.Begin();
    } catch (const engine::SceneLoadError& e) {
        std::cerr << engine::OneLine(e.what()) << '\n';
        return 2;
    }
    int code = 0;
    try {
        // With keepGoing, refused steps go to stderr and leave the code at 0; a step after the
        // game has quit still throws. Even then control reaches EndOneShot, with code 2.
        RunSessionScript(session, script, std::cout, options.keepGoing ? &std::cerr : nullptr);
    } catch (const SessionStepError& e) {
        std::cerr << e.what() << '\n';
        code = 2;
    }
    // What a long random run wants to count.
    if (options.keepGoing)
        std::cerr << "session: " << session.scene().time().frameCount() << " frames played\n";
    return EndOneShot(session, code);
}

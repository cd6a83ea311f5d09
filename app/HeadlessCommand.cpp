/*
 * Plays the game for a set number of frames with its log echoed, and returns 2 if the scene data
 * cannot be loaded.
 */
#include <iostream>

#include "app/Commands.h"
#include "app/GameSession.h"
#include "app/OneShotEnd.h"
#include "engine/core/DebugLog.h"
#include "engine/scene/SceneLoader.h"

int RunHeadless(const SessionOptions& options, int frames) {
    GameSession session(options, true);
    try {
        session.Begin();
    } catch (const engine::SceneLoadError& e) {
        std::cerr << engine::OneLine(e.what()) << '\n';
        return 2;
    }
    session.RunFrames(frames);
    return EndOneShot(session, 0);
}

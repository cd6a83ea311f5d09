#include "app/SessionScript.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/DragStart.h"
#include "app/GameSession.h"
#include "app/ScreenReport.h"
#include "app/TapTarget.h"

namespace {
constexpr int kDefaultDragFrames = 30;

void RunUntilInputIdle(GameSession& session) {
    while (!session.input().idle()) session.RunFrames(1);
}

std::string Rest(std::istringstream& words) {
    std::string rest;
    std::getline(words >> std::ws, rest);
    return rest;
}
}  // namespace

void RunSessionScript(GameSession& session, std::istream& script, std::ostream& out) {
    std::string line;
    int lineNo = 0;
    while (std::getline(script, line)) {
        ++lineNo;
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb[0] == '#') continue;
        auto fail = [&](const std::string& why) {
            throw SessionStepError("session: line " + std::to_string(lineNo) + ": " + line + ": " + why);
        };
        if (verb == "tap") {
            std::string name = Rest(words);
            if (name.empty()) fail("expected an object name");
            TapTarget target = FindTapPoint(session.scene(), name);
            if (!target.point) fail(name + " " + target.whyNot);
            session.input().Tap(*target.point);
            RunUntilInputIdle(session);
        } else if (verb == "drag" || verb == "hold") {
            float dx = 0, dy = 0;
            int frames = kDefaultDragFrames;
            if (!(words >> dx >> dy)) fail("expected DX DY [FRAMES]");
            if (!(words >> frames)) frames = kDefaultDragFrames;
            if (frames < 1) fail("FRAMES must be at least 1");
            std::optional<engine::Vector2> from = DragStart(session.scene(), dx, dy);
            if (!from) fail("no start point keeps the stroke on the screen and off the reserved rectangle");
            session.input().Press(*from);
            session.input().Move(dx, dy, frames);
            // A held stroke keeps the finger down until `lift`.
            if (verb == "drag") session.input().Lift();
            RunUntilInputIdle(session);
        } else if (verb == "lift") {
            session.input().Lift();
            RunUntilInputIdle(session);
        } else if (verb == "back") {
            session.input().BackKey();
            RunUntilInputIdle(session);
        } else if (verb == "wait") {
            float seconds = 0;
            if (!(words >> seconds) || seconds < 0) fail("expected a number of seconds");
            session.RunFrames(static_cast<int>(std::lround(seconds * session.options().fps)));
        } else if (verb == "frames") {
            int n = 0;
            if (!(words >> n) || n < 0) fail("expected a number of frames");
            session.RunFrames(n);
        } else if (verb == "show") {
            out << ScreenReport(session.scene()) << '\n';
        } else {
            fail("unknown step '" + verb + "'");
        }
    }
}

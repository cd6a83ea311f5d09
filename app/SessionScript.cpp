#include "app/SessionScript.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/DragStart.h"
#include "app/GameSession.h"
#include "app/NumberRanges.h"
#include "app/ScreenReport.h"
#include "app/TapTarget.h"
#include "engine/core/Application.h"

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

// The next word as a number from min to max; nothing when there is none, it is not a number or
// it is out of range (NaN included).
template <class T>
std::optional<T> NumberWithin(std::istringstream& words, double min, double max) {
    std::string word;
    if (!(words >> word)) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    if (!(value >= min && value <= max)) return std::nullopt;
    return value;
}

// Carries out one step; throws SessionStepError through `fail` when it cannot.
template <class Fail>
void RunStep(GameSession& session, const std::string& verb, std::istringstream& words, std::ostream& out,
             const Fail& fail) {
    using namespace ranges;
    if (verb == "tap") {
        std::string name = Rest(words);
        if (name.empty()) fail("expected an object name");
        TapTarget target = FindTapPoint(session.scene(), name);
        if (!target.point) fail(name + " " + target.whyNot);
        session.input().Tap(*target.point);
        RunUntilInputIdle(session);
    } else if (verb == "drag" || verb == "hold") {
        const std::string pixels = "DX and DY take " + RangeText(-kMaxDragPixels, kMaxDragPixels);
        std::optional<float> dx = NumberWithin<float>(words, -kMaxDragPixels, kMaxDragPixels);
        std::optional<float> dy =
            dx ? NumberWithin<float>(words, -kMaxDragPixels, kMaxDragPixels) : std::nullopt;
        if (!dx || !dy) fail("expected DX DY [FRAMES]; " + pixels);
        int frames = kDefaultDragFrames;
        if (!(words >> std::ws).eof()) {
            std::optional<int> given = NumberWithin<int>(words, 1, kMaxDragFrames);
            if (!given) fail("FRAMES takes " + RangeText(1, kMaxDragFrames));
            frames = *given;
        }
        std::optional<engine::Vector2> from = DragStart(session.scene(), *dx, *dy);
        if (!from) fail("no start point keeps the stroke on the screen and off the reserved rectangle");
        session.input().Press(*from);
        session.input().Move(*dx, *dy, frames);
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
        std::optional<double> seconds = NumberWithin<double>(words, 0, kMaxWaitSeconds);
        if (!seconds) fail("SECONDS takes " + RangeText(0, kMaxWaitSeconds));
        session.RunFrames(static_cast<int>(std::lround(*seconds * session.options().fps)));
    } else if (verb == "frames") {
        std::optional<int> n = NumberWithin<int>(words, 0, kMaxFrames);
        if (!n) fail("N takes " + RangeText(0, kMaxFrames));
        session.RunFrames(*n);
    } else if (verb == "show") {
        // Flushed, so that a program driving the game through a pipe can read it and answer.
        out << ScreenReport(session.scene()) << std::endl;
    } else {
        fail("unknown step '" + verb + "'");
    }
}
}  // namespace

void RunSessionScript(GameSession& session, std::istream& script, std::ostream& out, std::ostream* refused) {
    std::string line;
    int lineNo = 0;
    while (std::getline(script, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();  // written on Windows
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb[0] == '#') continue;
        auto fail = [&](const std::string& why) {
            throw SessionStepError("session: line " + std::to_string(lineNo) + ": " + line + ": " + why);
        };
        // No frame runs after the quit, so no input would ever be taken; what the screen last showed
        // can still be read.
        if (session.scene().application().quitRequested() && verb != "show")
            fail("the game has quit; the script ends here");
        try {
            RunStep(session, verb, words, out, fail);
        } catch (const SessionStepError& e) {
            if (!refused) throw;
            *refused << e.what() << std::endl;
        }
    }
}

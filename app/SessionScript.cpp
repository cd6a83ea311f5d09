#include "app/SessionScript.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/DragStart.h"
#include "app/GameSession.h"
#include "app/NumberRanges.h"
#include "app/ScreenReport.h"
#include "app/TapTarget.h"
#include "engine/core/Application.h"
#include "engine/core/DebugLog.h"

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
    return DecimalWithin<T>(word, min, max);
}

enum class LineRead { Line, End, TooLong, ScriptTooLong };

// The next line without its end, read a byte at a time so that no line and no script grows
// past its limit, whatever the file (a device that never ends included) holds.
LineRead ReadLine(std::istream& script, std::string& line, std::size_t& scriptBytes) {
    using namespace ranges;
    line.clear();
    std::streambuf* in = script.rdbuf();
    for (;;) {
        const int c = in->sbumpc();
        if (c == std::char_traits<char>::eof()) return line.empty() ? LineRead::End : LineRead::Line;
        if (++scriptBytes > kMaxScriptBytes) return LineRead::ScriptTooLong;
        if (c == '\n') return LineRead::Line;
        if (line.size() == kMaxScriptLineBytes) return LineRead::TooLong;
        line += static_cast<char>(c);
    }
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
        const std::string report = ScreenReport(session.scene());
        if (report.size() > kMaxReportBytes)
            fail("the screen report has " + std::to_string(report.size()) + " bytes, more than the " +
                 std::to_string(kMaxReportBytes) + " a show prints");
        // Flushed, so that a program driving the game through a pipe can read it and answer.
        out << report << std::endl;
    } else {
        fail("unknown step '" + verb + "'");
    }
}
}  // namespace

std::string OpenScript(const std::string& path, std::ifstream& script) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec) return "cannot read the script " + path + ": " + ec.message();
    if (std::filesystem::is_directory(status)) return path + " is a folder, not a script";
    // A pipe is how a program drives the game step by step.
    if (!std::filesystem::is_regular_file(status) && !std::filesystem::is_fifo(status))
        return path + " is a device, not a script";
    script.open(path, std::ios::binary);
    return script ? "" : "cannot read the script " + path;
}

void RunSessionScript(GameSession& session, std::istream& script, std::ostream& out, std::ostream* refused) {
    using namespace ranges;
    std::string line;
    int lineNo = 0;
    std::size_t scriptBytes = 0;
    for (;;) {
        const LineRead read = ReadLine(script, line, scriptBytes);
        if (read == LineRead::End) break;
        ++lineNo;
        const std::string where = "session: line " + std::to_string(lineNo) + ": ";
        if (read == LineRead::TooLong)
            throw SessionStepError(where + "longer than " + std::to_string(kMaxScriptLineBytes) + " bytes");
        if (read == LineRead::ScriptTooLong)
            throw SessionStepError(where + "the script is longer than " + std::to_string(kMaxScriptBytes) +
                                   " bytes");
        // Editors on Windows begin a file with a byte-order mark and end its lines in CRLF.
        if (lineNo == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb[0] == '#') continue;
        auto fail = [&](const std::string& why) {
            throw SessionStepError(engine::OneLine(where + line + ": " + why));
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

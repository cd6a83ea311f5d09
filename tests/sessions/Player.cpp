/*
 * Drives a headless game with script text and reads the screen back as JSON. Player::Play runs the
 * steps on the one game the Player holds, so progress carries over from call to call, and wraps
 * the last printed line in a Screen. That Screen is a snapshot which later steps do not change,
 * while WhyNotTappable asks the live scene.
 */
#include "sessions/Player.h"

#include <algorithm>
#include <sstream>

#include "app/SessionScript.h"
#include "app/TapTarget.h"
#include "support/InMemoryOptions.h"

namespace sessions {

std::string Screen::camera() const {
    return report_["camera"].is_string() ? report_["camera"].get<std::string>() : "";
}

bool Screen::CanvasOn(const std::string& canvas) const {
    const auto& shown = report_["canvases"];
    return std::find(shown.begin(), shown.end(), canvas) != shown.end();
}

std::string Screen::Text(const std::string& name) const {
    return HasText(name) ? report_["texts"][name].get<std::string>() : "";
}

bool Screen::Interactable(const std::string& name) const {
    return HasButton(name) && report_["buttons"][name].get<bool>();
}

bool Screen::HasImage(const std::string& name) const {
    const auto& shown = report_["images"];
    return std::find(shown.begin(), shown.end(), name) != shown.end();
}

int Screen::Pref(const std::string& key) const {
    const auto& prefs = report_["prefs"];
    // The report is const here, so operator[] must not be given a missing key: contains has to be
    // asked first.
    return prefs.contains(key) && prefs[key].is_number_integer() ? prefs[key].get<int>() : 0;
}

std::string Screen::PrefText(const std::string& key) const {
    const auto& prefs = report_["prefs"];
    return prefs.contains(key) && prefs[key].is_string() ? prefs[key].get<std::string>() : "";
}

SessionOptions PlayerOptions(const std::string& language) {
    SessionOptions options = InMemoryOptions(language);
    options.seed = 7;
    options.date = engine::Date{2026, 12, 23};
    return options;
}

Player::Player(const SessionOptions& options) : game_(options, false) {
    game_.Begin();
}

Screen Player::Play(const std::string& script) {
    // The leading newline keeps `show` on its own line when the script does not end with one; an
    // empty script plays `show` alone.
    std::istringstream steps(script + "\nshow\n");
    std::ostringstream out;
    RunSessionScript(game_, steps, out);
    std::string text = out.str();
    // The last line printed is the closing `show`.
    std::size_t end = text.find_last_not_of('\n');
    std::size_t start = text.rfind('\n', end);
    // When only one line was printed, rfind finds no earlier newline and the parse starts at 0.
    return Screen(nlohmann::json::parse(text.substr(start == std::string::npos ? 0 : start + 1)));
}

std::string Player::WhyNotTappable(const std::string& name) {
    return FindTapPoint(game_.scene(), name).whyNot;
}

}  // namespace sessions

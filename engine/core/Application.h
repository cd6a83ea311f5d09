#pragma once
// The running application: what the system reports about itself, whether the player is looking
// at it, and the way out. Handlers added here must live as long as the scene (components do).
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Application {
public:
    std::string systemLanguage = "English";  // the system language by its English name
    std::string productName = "Wall Breaker";
    std::string version = "1.0.0";
    std::string assetsDir;  // where the scene and the configuration files are read from

    // Asks the game to quit, by itself or by the platform (the window's close button). The first
    // request runs the quit handlers, the game's last chance to store what the player would lose.
    void Quit() {
        if (quitRequested_) return;
        quitRequested_ = true;
        for (const auto& handler : quitHandlers_) handler();
    }
    bool quitRequested() const { return quitRequested_; }
    void OnQuit(std::function<void()> handler) { quitHandlers_.push_back(std::move(handler)); }

    // The platform reports the window losing or regaining the focus (on a phone, the game going to
    // the background and back); the focus handlers hear each change at once.
    void SetFocused(bool focused) {
        if (focused == focused_) return;
        focused_ = focused;
        for (const auto& handler : focusHandlers_) handler(focused);
    }
    bool focused() const { return focused_; }
    void OnFocusChanged(std::function<void(bool focused)> handler) {
        focusHandlers_.push_back(std::move(handler));
    }

private:
    bool quitRequested_ = false;
    bool focused_ = true;
    std::vector<std::function<void()>> quitHandlers_;
    std::vector<std::function<void(bool)>> focusHandlers_;
};

}  // namespace engine

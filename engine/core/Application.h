#pragma once
// The running application: what the system reports about itself and the way out.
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
    // Adds a handler for the quit request; it must live as long as the scene (components do).
    void OnQuit(std::function<void()> handler) { quitHandlers_.push_back(std::move(handler)); }

private:
    bool quitRequested_ = false;
    std::vector<std::function<void()>> quitHandlers_;
};

}  // namespace engine

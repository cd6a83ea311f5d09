#pragma once
// The running application: what the system reports about itself and the way out.
#include <string>

namespace engine {

class Application {
public:
    std::string systemLanguage = "English";  // the system language by its English name
    std::string productName = "Wall Breaker";
    std::string version = "1.0.0";
    std::string assetsDir;  // where the scene and the configuration files are read from

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    bool quitRequested_ = false;
};

}  // namespace engine

#pragma once
// The start-up component of the game scene: fixes the screen resolution when created, repairs and
// fills the saved progress when it starts, and holds the game's fixed counts and a few shared
// services (sound switch, the ball in play, the balls' drift).
#include <string>

#include "engine/core/Component.h"

namespace engine {
class HttpClient;
struct Sprite;
}  // namespace engine

namespace Graniteworks {

class ResourceManager : public engine::Component {
public:
    const int maxLvlCount = 100;
    const int maxLvlCountExtra = 5;
    const int maxStgCount = 3;
    const int maxBallsCount = 9;
    const engine::Sprite* soundOn = nullptr;   // scene-set
    const engine::Sprite* soundOff = nullptr;  // scene-set

    void Awake() override;
    void Start() override;

    void SetUpBall(int ballNo);
    void ActivateSoundOnSprite();
    void ActivateSoundOffSprite();
    void EnableDreifuoti() { SetDreifuoti(true); }
    void DisableDreifuoti() { SetDreifuoti(false); }

    int GetLvlCount() const { return maxLvlCount; }
    int GetLvlCountExtra() const { return maxLvlCountExtra; }
    int GetStgCount() const { return maxStgCount; }
    int GetBallCount() const { return maxBallsCount; }

    // Connectivity probes; they block the caller for at most their time-outs.
    static bool HasConnection(engine::HttpClient& http);
    static bool CheckConnection(engine::HttpClient& http, const std::string& url);

    // The language code the game uses for a system language given by its English name.
    static std::string LanguageCodeFor(const std::string& systemLanguage);

private:
    void FixResolution();
    void RepairLevels();
    void WriteMissingKeys();
    void WriteFirstRunDefaults();
    void RepairFirstRunDefaults();
    void PickLanguage();
    // The stored ball when the player owns it; the first ball otherwise, stored as the choice.
    int OwnedBallToPlay();
    void SetDreifuoti(bool on);
    void SetSound(bool on);
};

}  // namespace Graniteworks

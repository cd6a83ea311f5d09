#pragma once
// The run manager, on the object tagged "Internal": one attempt at a level, from the ball resting
// in the catapult bucket to leaving the result screen. Set-up, the cameras and the ball catalogue
// are in PlayerManager.cpp, the launch and the flight in PlayerManagerFlight.cpp, the result
// screen and the progression in PlayerManagerResults.cpp.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class AnalyticsReporter;
class Button;
class Camera;
class Canvas;
class GameObject;
class Image;
class ParticleSystem;
class Rigidbody;
class Slider;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

namespace Graniteworks {

class BrickManager;
class ResourceManager;

class PlayerManager : public engine::Component {
public:
    // Game balance, fixed when the component is made.
    const float initCameraDelay = 0.6f;
    const float successDialogDelay = 2.0f;
    const engine::Vector3 mainCameraOffset{-7, 4.5f, -4};
    const float shakeAmount = 0.001f;
    const float ballDropedTime = 10.0f;
    bool accelerationIsActive = true;
    const int skipCost = 1000;
    const engine::Vector3 choosePos{40, 3, 25};
    const engine::Vector3 chooseRotation{-90, -140, 0};
    const engine::Color greenColor{0.34901962f, 1, 0.5019608f, 1};
    const engine::Color redColor{1, 0.3882353f, 0.3882353f, 1};
    const std::array<int, 9> ballSizes = {2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::array<int, 100> maxHitPossible = {
        9,  16, 11, 25, 9,  14, 19, 9,  11, 15, 33, 12, 38, 20, 20, 2,  20, 15, 42, 20,  //
        45, 24, 48, 15, 8,  8,  7,  9,  24, 24, 28, 6,  13, 18, 32, 18, 30, 9,  46, 13,  //
        25, 27, 24, 9,  10, 24, 30, 11, 15, 8,  42, 16, 29, 18, 71, 18, 14, 7,  8,  14,  //
        15, 40, 11, 28, 7,  5,  8,  21, 18, 4,  7,  15, 9,  15, 8,  13, 5,  28, 7,  48,  //
        4,  11, 7,  7,  19, 24, 1,  8,  16, 9,  15, 23, 8,  6,  4,  17, 32, 42, 32, 22,
    };
    const std::array<int, 100> targetHit = {
        9,  15, 10, 24, 8,  13, 18, 8,  10, 14, 32, 11, 37, 19, 19, 2,  17, 14, 41, 19,  //
        40, 23, 43, 14, 7,  7,  6,  8,  18, 23, 27, 5,  12, 17, 29, 17, 29, 8,  43, 12,  //
        24, 26, 19, 8,  9,  23, 28, 10, 14, 7,  41, 15, 28, 16, 70, 18, 14, 7,  8,  14,  //
        15, 40, 11, 28, 7,  5,  8,  21, 18, 4,  7,  15, 9,  15, 8,  13, 5,  25, 7,  48,  //
        4,  11, 7,  7,  19, 24, 1,  8,  16, 9,  15, 23, 8,  6,  4,  16, 32, 42, 28, 22,
    };
    // A daily challenge is won only with every possible hit.
    const std::array<int, 5> maxHitPossibleExtra = {25, 47, 24, 33, 18};
    const std::array<int, 5> targetHitExtra = {25, 47, 24, 33, 18};
    // Euler angles of the resting ball per stage (an orientation, not a position).
    const std::array<engine::Vector3, 3> dropPosStage = {
        engine::Vector3{-40, 35, 0}, engine::Vector3{-84.1f, 53.2f, 0}, engine::Vector3{-145, 85.2f, 0}};
    const std::array<engine::Vector3, 3> initCameraRotationStage = {
        engine::Vector3{18.7f, 90, 0}, engine::Vector3{18.7f, 90, 0}, engine::Vector3{18.7f, 90, 0}};

    // Scene-set.
    engine::Camera* mainCamera = nullptr;
    engine::Camera* initCamera = nullptr;
    engine::Camera* finishCamera = nullptr;  // optional
    engine::Camera* chooseCamera = nullptr;
    engine::Canvas* sucessCanvas = nullptr;
    engine::Canvas* failCanvas = nullptr;
    engine::Canvas* gameplayCanvas = nullptr;
    const engine::Sprite* property1 = nullptr;
    const engine::Sprite* property2 = nullptr;
    const engine::Sprite* property3 = nullptr;
    const engine::Sprite* property4 = nullptr;
    const engine::Sprite* property5 = nullptr;
    const engine::Sprite* property6 = nullptr;
    const engine::Sprite* property7 = nullptr;
    const engine::Sprite* property8 = nullptr;
    const engine::Sprite* property9 = nullptr;
    const engine::Sprite* property10 = nullptr;
    engine::Image* sizePropertyImage = nullptr;
    const engine::Sprite* revwardedVideoSprite = nullptr;
    const engine::Sprite* disabledVideoSprite = nullptr;

    // Looked up when the component starts.
    engine::Transform* ballPos = nullptr;
    BrickManager* brickManager = nullptr;
    engine::Image* imageButtonNextLvlSuccess = nullptr;
    engine::Button* buttonNextLvlSuccess = nullptr;
    engine::GameObject* internalScript = nullptr;
    engine::GameObject* finCamObject = nullptr;
    engine::ParticleSystem* bloodParticleSys = nullptr;
    engine::Transform* bloodPart = nullptr;
    engine::Quaternion finisCamRotInit;
    engine::GameObject* player = nullptr;
    engine::Rigidbody* playerRigidBody = nullptr;
    engine::Text* coinsTextLastActual = nullptr;
    engine::Image* imageCoinsActual = nullptr;
    engine::Text* nextLvlTextLastActual = nullptr;
    engine::Slider* sliderActual = nullptr;
    engine::Slider* sliderTarget = nullptr;
    engine::Image* fillSliderActualImage = nullptr;
    engine::Text* textSliderTarget = nullptr;

    // The attempt in flight.
    int currentStg = 0;
    int currentLvl = 0;
    bool ballDroped = false;
    float ballDropedInitTime = 0;
    float initCameraTimeInit = 0;
    bool mainCameraActive = false;
    bool finishCameraActive = false;  // also tells the bricks that hits count now
    float dispSpeed = 0;
    float dispSpeedLast = 0;
    engine::Vector3 lastPosition;
    int maxSpeed = 0;
    bool maxSpeedReached = false;
    engine::Vector3 relativeDistance;
    float successDialogInitTime = 0;
    bool successDialogShowed = false;
    engine::Vector3 velocity;
    // Paused time is not flight: the time-out waits while the pause dialog is open.
    bool paused = false;
    float pausedAt = 0;

    // The result screen and the progression it brings.
    bool coinsTextAnimationEnded = false;
    bool coinsImageAnimationEnded = false;
    bool nextLvlTextAnimationEnded = false;
    bool nextLvlImageAnimationEnded = false;
    int coinsTextAnimationActual = 0;
    int coinsImageAnimationActual = 0;
    int hitTextAnimationActual = 0;
    int hitImageAnimationActual = 0;
    int hitLast = 0;
    int coinsLast = 0;
    int coinsMaxLast = 0;
    int hitTargetLast = 0;
    int hitMaxLast = 0;
    int currentStgLast = 0;
    int currentLvlLast = 0;
    int currentStgUnlocked = 0;
    int currentLvlUnlocked = 0;
    bool unlockChecked = false;
    bool skipShowed = false;
    bool showNextLvl = false;
    int daugiklis = 0;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    // Set-up, cameras and the ball catalogue.
    // Every road into a new attempt passes here: the ball frozen in the bucket of the current
    // stage's catapult, the aiming camera on, the time scale at 1, every result counter at 0.
    void SetUpOnStart();
    void ActivateInitCamera();
    void ActivateChooseCamera();
    void OnChooseBall();
    void HideBalls();
    void UpdateBallData();
    // Shows the size step of ball `ballNo`; a step outside 1 to 10 leaves the image as it is.
    void SetBallProperties(int ballNo);

    // Launch and flight.
    // Launches the ball with an impulse (forceX, 0, forceZ), once per attempt.
    void DropBall(float forceX, float forceZ);
    void ActivateMainCamera();
    // Starts the finish: camera orbit, half speed, brick counting. Does nothing a second time.
    void ActivateFinishCamera();
    void EnableSlowMotion();
    void DisableSlowMotion();
    bool CheckBallBoundaries() const;
    void OnFail();
    // Holds the ball still, keeping its velocity; Resume gives a launched ball its freedom and
    // velocity back, while a ball still in the bucket stays frozen there.
    void Pause();
    void Resume();
    // The game stands still while its window is away; an attempt being aimed or in flight is
    // paused with its dialog first, so that the player comes back to it.
    void PauseWhenAway();

    // Results and progression.
    void OnSuccess();
    void SetStats();
    void CheckStatus();
    void UnlockNewLvl();
    // Adds the run's coins to the purse, keeps the bests, does the daily bookkeeping and now and
    // then asks for a review. Called whenever an attempt is left.
    void SaveStats();
    void SaveUnlockedLvl();
    // A result screen still shown when the game quits pays as leaving it by the menu button does:
    // its coins, bests and reached level are stored.
    void KeepResultOnQuit();
    void AnimateOverall();
    void ShowNextLvl();
    void DoubleGold();
    void SetLoadedImage();
    void SetUnLoadedImage();
    int GetSkipCost() const { return skipCost; }

private:
    const ResourceManager* Counts() const;
    int GameType() const;
    // Enables `on` (when the scene set it) and disables the other three cameras.
    void EnableOnlyCamera(engine::Camera* on, const char* field);
    void ShowCanvas(engine::Canvas* canvas, const char* field, bool shown);
    void SetNextLevelButtonShown(bool shown);
    void PlayRunSound();
    // The analytics reporter of the platform; nothing (and an error line) when it has none.
    engine::AnalyticsReporter* Analytics() const;
    // Slides in the banner of `banner`, when it has one.
    void StartBanner(engine::GameObject* banner);
    void AnnounceEndlessStage(const char* suffix);
    void PlaceCatapultAndCameras();
    void ResetResultScreen();
    void FollowBall();
    void AdvanceResultCounters();
    void WriteClaimTexts();
    void ReportAchievements(int highestStageBefore);
    void KeepDailyBookkeeping();
};

}  // namespace Graniteworks

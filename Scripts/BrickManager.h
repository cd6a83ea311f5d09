#pragma once
// The level manager, on the object tagged "Internal". Its mode side picks the game type, the
// current stage and level of each mode and what one moved brick pays; its wall side parks every
// wall, brings the current one to the playing spot, freezes and unfreezes its bricks and counts
// the bricks a run moves. The game type and the levels live in the store and are read afresh by
// every operation.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
struct Material;
struct Sprite;
}  // namespace engine

namespace Graniteworks {

class ResourceManager;

// The game types stored under gwk_gameType.
namespace GameTypes {
inline constexpr int kStandard = 1;
inline constexpr int kRandom = 2;
inline constexpr int kEndless = 3;
inline constexpr int kDaily = 4;
}  // namespace GameTypes

class BrickManager : public engine::Component {
public:
    int bricksMoved = 0;
    int score = 0;
    engine::Vector3 stg1{40, 0.6f, 0};
    const engine::Material* brickTouchedMat = nullptr;
    // The divisor of the brick reward of level n, at n - 1: moving a whole wall pays about 100 coins.
    const std::array<int, 100> brickReward = {
        9,  16, 11, 25, 9,  14, 19, 9,  11, 15, 33, 12, 38, 20, 20, 2,  20, 15, 42, 20,  //
        45, 24, 48, 15, 8,  8,  7,  9,  24, 24, 28, 6,  13, 18, 32, 18, 30, 9,  46, 13,  //
        25, 27, 20, 9,  10, 24, 30, 11, 15, 8,  42, 16, 29, 18, 71, 18, 14, 7,  8,  14,  //
        15, 40, 11, 28, 7,  5,  8,  21, 18, 4,  7,  15, 9,  15, 8,  13, 5,  28, 7,  48,  //
        4,  11, 7,  7,  19, 24, 1,  8,  16, 9,  15, 23, 8,  6,  4,  17, 32, 42, 32, 22,
    };
    bool soundPlayed = false;
    const engine::Sprite* pirkimas = nullptr;               // scene-set: the selected mode button
    const engine::Sprite* pirkimas_neapibreztas = nullptr;  // scene-set: the other mode buttons
    const std::array<int, 26> easyLevels = Levels(1);
    const std::array<int, 26> mediumLevels = Levels(27);
    const std::array<int, 26> hardLevels = Levels(53);
    engine::AudioSource* brickSound = nullptr;

    void Start() override;

    // Mode side.
    // Stores a type from 1 to 4 and marks its mode button; any type flushes the store and
    // refreshes the daily button.
    void SetGameType(int gameType);
    // The daily button can be pressed once the day of the last daily progress is over.
    void CheckDaily();
    int GetCurrentStage() const;
    // The level of the current game type; 1 for an unknown type.
    int GetCurrentLevel() const;
    // Chooses and stores the next level of the current game type.
    void GenerateLevelNo();
    // Coins per moved brick on level `lvl`; `stage` is ignored.
    int GetReward(int stage, int lvl) const;

    // Wall side.
    // Parks every wall, brings the current one to `stg1` and puts its bricks back at rest,
    // held kinematic; the bricks of the other walls lose their physics.
    void PrepareCurrentLevel();
    void PrepareNewLevel();
    // The current wall's bricks get free physics.
    void UnfreezeLvl();
    // The current wall's bricks stand still as plain colliders.
    void FreezeLvl();
    // Zeroes the run's hits and coins; moves no brick.
    void ResetBricksPos();
    // Called by a brick the first time it counts as moved.
    void NotifyBrick();
    int GetBricksMovedCount() const { return bricksMoved; }
    int GetScore() const { return score; }
    // The name of the wall of the current game type and level.
    std::string CurrentWallName() const;

private:
    static constexpr std::array<int, 26> Levels(int first) {
        std::array<int, 26> levels{};
        for (int i = 0; i < 26; ++i) levels[static_cast<std::size_t>(i)] = first + i;
        return levels;
    }
    const ResourceManager* Counts() const;
    void ParkWalls(const ResourceManager& counts);
};

}  // namespace Graniteworks

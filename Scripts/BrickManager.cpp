/*
 * Keeps the stored game type, the level choice and the physical walls in step. The stored type and
 * level give the name of the current wall, and that name decides which bricks get enabled, reset,
 * freed or frozen. A level change runs from GenerateLevelNo, which writes the store, to
 * PrepareCurrentLevel, which reads it back and rearranges the scene. During a run the bricks
 * report through NotifyBrick, which adds up the hits and the coins.
 */
#include "BrickManager.h"

#include <algorithm>
#include <vector>

#include "Brick.h"
#include "ResourceManager.h"
#include "SafeNumbers.h"
#include "engine/core/Lookup.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world/AudioSource.h"

namespace Graniteworks {

namespace {
const char* kWho = "BrickManager";
using GameTypes::kDaily;
using GameTypes::kEndless;
using GameTypes::kRandom;
using GameTypes::kStandard;
const char* const kModeButtons[] = {"ButtonTypeStandard", "ButtonTypeRandom", "ButtonTypeEndless",
                                    "ButtonTypeDaily"};

// Far down the Z axis, away from the track; daily wall n shares standard wall n's place.
engine::Vector3 ParkingPlace(int n) {
    return {0, 1.05f, 5000.0f * static_cast<float>(n)};
}

// Looks at the direct parent only: a brick nested one object deeper would belong to no wall and be
// treated as parked.
bool InWall(const engine::GameObject& brick, const std::string& wall) {
    const engine::Transform* parent = brick.transform().parent();
    return parent && parent->gameObject().name() == wall;
}
}  // namespace

void BrickManager::Start() {
    brickTouchedMat = scene().resources().FindMaterial("GreenMaterial");
    if (!brickTouchedMat) scene().log().LogError("BrickManager: no material resource GreenMaterial");
    int gameType = scene().store().GetInt("gwk_gameType");
    brickSound = engine::RequireWithTag<engine::AudioSource>(scene(), "CamFinish", "AudioSource", kWho);
    // Comes before the wall is prepared, because the wall's name depends on the stored game type.
    SetGameType(gameType);
    PrepareCurrentLevel();
}

void BrickManager::SetGameType(int gameType) {
    engine::KeyValueStore& store = scene().store();
    // A type outside 1 to 4 leaves the stored type and the buttons as they were; the save and the
    // daily check below still run.
    if (gameType >= kStandard && gameType <= kDaily) {
        store.SetInt("gwk_gameType", gameType);
        if (auto* map = engine::RequireNamed<engine::Button>(scene(), "MapButton", "Button", kWho))
            map->interactable = gameType == kStandard;
        for (int type = kStandard; type <= kDaily; ++type)
            if (auto* image =
                    engine::RequireNamed<engine::Image>(scene(), kModeButtons[type - 1], "Image", kWho))
                image->sprite = type == gameType ? pirkimas : pirkimas_neapibreztas;
    }
    store.Save();
    CheckDaily();
}

void BrickManager::CheckDaily() {
    // Strictly earlier: a stored date equal to today's number keeps the button off until the date
    // moves on.
    if (auto* daily = engine::RequireNamed<engine::Button>(scene(), "ButtonTypeDaily", "Button", kWho))
        daily->interactable =
            scene().store().GetInt("gwk_lvlExtraUsedDate") < scene().clock().Today().Number();
}

int BrickManager::GetCurrentStage() const {
    return scene().store().GetInt("gwk_currentStage");
}

// Standard mode keeps one level per stage, so stage 2 reads gwk_currentLvlStg2; the other modes
// have a single key each.
int BrickManager::GetCurrentLevel() const {
    const engine::KeyValueStore& store = scene().store();
    switch (store.GetInt("gwk_gameType")) {
        case kStandard:
            return store.GetInt("gwk_currentLvlStg" + std::to_string(GetCurrentStage()));
        case kRandom:
            return store.GetInt("gwk_currentLvlRandom");
        case kEndless:
            return store.GetInt("gwk_currentLvlEndless");
        case kDaily:
            return store.GetInt("gwk_currentLvlDaily");
        default:
            return 1;
    }
}

void BrickManager::GenerateLevelNo() {
    const ResourceManager* counts = Counts();
    // Without the counts nothing is stored, so PrepareNewLevel then sets up the same level again.
    if (!counts) return;
    engine::KeyValueStore& store = scene().store();
    engine::Random& random = scene().random();
    int stage = GetCurrentStage();
    switch (store.GetInt("gwk_gameType")) {
        case kStandard: {
            int current = GetCurrentLevel();
            // Wraps around: with 100 levels, 99 leads to 100 and 100 leads back to 1.
            store.SetInt("gwk_currentLvlStg" + std::to_string(stage),
                         current < counts->maxLvlCount ? current + 1 : 1);
            store.SetInt("gwk_currentStage", stage);
            break;
        }
        case kRandom: {
            // Only stage 1's progress widens the draw, a few levels beyond what is unlocked.
            float highest = std::min(static_cast<float>(store.GetInt("gwk_maxLvlStg1")) + 5,
                                     static_cast<float>(counts->maxLvlCount));
            // The cast drops the fraction. With stage 1 progress at 10 and 100 levels, highest is
            // 15, and a draw of 14.7 stores level 14.
            store.SetInt("gwk_currentLvlRandom", static_cast<int>(random.Range(1.0f, highest)));
            break;
        }
        case kEndless: {
            int difficulty = store.GetInt("gwk_currentStageEndless");
            const std::array<int, 26>* table = difficulty == 1   ? &easyLevels
                                               : difficulty == 2 ? &mediumLevels
                                               : difficulty == 3 ? &hardLevels
                                                                 : nullptr;
            // Stays 1 when the stored difficulty is not 1, 2 or 3.
            int level = 1;
            if (table)
                level = (*table)[static_cast<std::size_t>(random.Range(0, static_cast<int>(table->size())))];
            // The index must stay below 26, so this relies on the integer Range leaving out its
            // upper end. Difficulty 2 with index 4 gives level 31.
            store.SetInt("gwk_currentLvlEndless", level);
            break;
        }
        case kDaily: {
            int extra = counts->maxLvlCountExtra;
            int used = store.GetInt("gwk_lvlExtraUsed");
            // A stored number outside the range falls back to wall 1: with 30 daily walls, 12
            // stays 12, while 0 and 31 both become 1.
            int wall = used >= 1 && used <= extra ? used : 1;
            // Once every daily wall has been played, each day brings a random one.
            if (wall == extra) wall = static_cast<int>(random.Range(1.0f, static_cast<float>(extra)));
            store.SetInt("gwk_currentLvlDaily", wall);
            break;
        }
        default:
            break;
    }
}

int BrickManager::GetReward(int /*stage*/, int lvl) const {
    // Integer division: level 1 has divisor 9, so each brick pays 11 coins and nine bricks pay 99.
    return 100 / EntryFor(scene(), brickReward, lvl, kWho, "level", "brickReward");
}

const ResourceManager* BrickManager::Counts() const {
    return engine::RequireWithTag<ResourceManager>(scene(), "Internal", "ResourceManager", kWho);
}

// Must match the scene's object names exactly, as it both finds the wall and picks out its bricks:
// level 7 is "extralvl7" in daily mode and "lvl7" in the others.
std::string BrickManager::CurrentWallName() const {
    const char* prefix = scene().store().GetInt("gwk_gameType") == kDaily ? "extralvl" : "lvl";
    return prefix + std::to_string(GetCurrentLevel());
}

void BrickManager::ParkWalls(const ResourceManager& counts) {
    for (int n = 1; n <= counts.maxLvlCount; ++n)
        if (auto* wall = engine::RequireObject(scene(), "lvl" + std::to_string(n), kWho))
            wall->transform().SetPosition(ParkingPlace(n));
    for (int n = 1; n <= counts.maxLvlCountExtra; ++n)
        if (auto* wall = engine::RequireObject(scene(), "extralvl" + std::to_string(n), kWho))
            wall->transform().SetPosition(ParkingPlace(n));
}

void BrickManager::PrepareCurrentLevel() {
    // Parking comes first and includes the current wall, which the next step brings back; in the
    // other order it would end up parked.
    if (const ResourceManager* counts = Counts()) ParkWalls(*counts);
    const std::string current = CurrentWallName();
    if (auto* wall = engine::RequireObject(scene(), current, kWho)) wall->transform().SetPosition(stg1);
    for (engine::GameObject* object : scene().FindGameObjectsWithTag("Brick")) {
        // Bricks of parked walls keep no body and no active collider, so they cost the world nothing.
        bool inPlay = InWall(*object, current);
        if (!inPlay) object->RemoveComponent<engine::Rigidbody>();
        Brick* brick = engine::RequireComponent<Brick>(scene(), object, "Brick", kWho);
        if (brick) {
            brick->SetEnabled(inPlay);
            brick->touchedMaterial = brickTouchedMat;
        }
        if (engine::Collider* collider = Brick::SwitchedCollider(*object))
            collider->SetEnabled(inPlay);
        else
            engine::ReportMissingComponent(scene(), *object, "collider", kWho);
        // Last, once the wall stands at stg1: the reset writes world poses, so bricks scattered in
        // an earlier run return to their places whatever the wall's moves did to them.
        if (inPlay && brick) brick->ResetBrickPos();
    }
}

void BrickManager::PrepareNewLevel() {
    GenerateLevelNo();
    PrepareCurrentLevel();
}

void BrickManager::UnfreezeLvl() {
    const std::string current = CurrentWallName();
    std::vector<engine::Rigidbody*> freed;
    for (engine::GameObject* object : scene().FindGameObjectsWithTag("Brick")) {
        if (!InWall(*object, current)) continue;
        auto* body = object->GetComponent<engine::Rigidbody>();
        // After FreezeLvl the body is gone and is built anew; one that is still there was held
        // kinematic by the reset. Setting every property below makes both kinds behave alike.
        if (!body) body = &object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(true);
        body->SetKinematic(false);
        body->SetDetectCollisions(true);
        body->SetMass(0.1f);
        body->SetAngularDrag(0.05f);
        freed.push_back(body);
    }
    // The wall stands exactly as it was built until something touches it: left awake, it would
    // settle by solver jitter for two seconds, and a shot would meet it in a state that depends on
    // how long the player took to aim. Only once every brick has its body, since a body built
    // beside a sleeping one wakes it.
    for (engine::Rigidbody* body : freed) body->Sleep();
}

// Poses are left alone, so knocked bricks stay where they are until the next PrepareCurrentLevel.
void BrickManager::FreezeLvl() {
    const std::string current = CurrentWallName();
    for (engine::GameObject* object : scene().FindGameObjectsWithTag("Brick"))
        if (InWall(*object, current)) object->RemoveComponent<engine::Rigidbody>();
}

// Covers the counters only; soundPlayed keeps its value.
void BrickManager::ResetBricksPos() {
    bricksMoved = 0;
    score = 0;
}

void BrickManager::NotifyBrick() {
    // One crash sound for many bricks: the first report plays it and the flag silences those that
    // follow.
    if (!soundPlayed) {
        soundPlayed = true;
        if (brickSound) brickSound->Play();
    }
    // The level is read from the store at each hit, so changing the game type or level during a
    // run changes what later bricks pay. Three bricks on level 1 add 33.
    score += GetReward(GetCurrentStage(), GetCurrentLevel());
    ++bricksMoved;
}

}  // namespace Graniteworks

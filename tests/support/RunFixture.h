#pragma once
// A small scene for one attempt at a level, built in code with every kind the program knows (so
// the real start order holds): "Internal" with the managers, nine balls, the catapult with its
// bucket and stage markers, the four cameras, the five canvases with the widgets of the result
// screen, the claim and skip dialogs and the ball chooser, a ground, the finish zone, and the 105
// walls, of which three hold bricks:
//   lvl1      three bricks in a row across the track, resting at x = 40
//   lvl3      two bricks; the second also has a sphere collider
//   extralvl3 two bricks, one on the other
// It runs on a memory store and the headless fakes.
#include <memory>
#include <string>

#include "BrickManager.h"
#include "Controls.h"
#include "Menu.h"
#include "PlayerManager.h"
#include "ResourceManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRunner.h"
#include "engine/platform/headless/HeadlessServices.h"
#include "engine/platform/headless/ScriptedInput.h"
#include "engine/storage/MemoryStore.h"

struct RunFixture {
    static constexpr float kFrame = 1.0f / 60;
    // Where the finish zone stands across the track, and its size.
    static constexpr engine::Vector3 kFinishZoneAt{30, 2, 0};
    static constexpr engine::Vector3 kFinishZoneSize{2, 4, 16};

    engine::ComponentRegistry registry;
    engine::MemoryStore store;
    engine::DebugLog log;
    engine::HeadlessServices services;
    engine::ScriptedInput input;
    std::unique_ptr<engine::Scene> scene;
    engine::Sprite selectedMode = Named("ModeSelected");
    engine::Sprite otherMode = Named("ModeUnselected");
    engine::Sprite sizeSteps[10];
    engine::Sprite videoReady = Named("VideoReady");
    engine::Sprite videoOff = Named("VideoOff");
    engine::Sprite soundOn = Named("SoundOn");
    engine::Sprite soundOff = Named("SoundOff");

    Graniteworks::BrickManager* bricks = nullptr;
    Graniteworks::PlayerManager* run = nullptr;
    Graniteworks::Controls* controls = nullptr;
    Graniteworks::Menu* menu = nullptr;

    // Builds the scene; `begin` wakes and starts it at once (a test may first change the store
    // or the scene, and call Begin itself).
    explicit RunFixture(bool begin = true);

    void Begin() { engine::SceneRunner(*scene).Begin(); }
    // Frames of `seconds` each, with the scripted input applied before each.
    void Frames(int n, float seconds = kFrame);
    // Frames until the scripted input is used up.
    void PlayInput(float seconds = kFrame);
    // A new attempt at the current level, in the order the menu's play button starts one.
    void StartAttempt();
    // The standard mode at `level` of `stage`.
    void SetStandardLevel(int stage, int level);

    engine::GameObject& Object(const std::string& name) const { return *scene->Find(name); }
    template <class T>
    T& Get(const std::string& name) const {
        return *Object(name).GetComponent<T>();
    }
    // Whether the named object's component of kind T is switched on.
    template <class T>
    bool On(const std::string& name) const {
        return Get<T>(name).enabled();
    }
    engine::GameObject& Ball() const { return *scene->FindWithTag("Player"); }
    bool LoggedErrorContaining(const std::string& part) const;
    int ErrorCount() const;
    int SoundsPlayed(const std::string& clip) const;

    static engine::Sprite Named(const std::string& name) {
        engine::Sprite s;
        s.name = name;
        return s;
    }

private:
    void BuildManagers();
    void BuildTrack();
    void BuildCameras();
    void BuildCanvases();
    void BuildWalls();
};

#pragma once
// The scene: owns the objects and everything a component may reach (time, random numbers, the
// calendar, the log, input, screen, audio, resources, the physics world its builder has it make,
// and the platform services).
// No globals: two scenes can run side by side in one process. Waking, starting and stepping it
// is the runner's business (engine/core/SceneRunner.h), not a component's.
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/CallList.h"
#include "engine/core/Clock.h"
#include "engine/core/DebugLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/KindView.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Simulation.h"
#include "engine/core/Time.h"

namespace engine {

// The services few components use are only named here; a file that reaches one includes its
// header, so changing it rebuilds those files and not everything that knows the scene.
class Application;
class AudioMixer;
class ComponentRegistry;
struct FrameTimes;
class Input;
class PhysicsWorld;
class Resources;
class Routine;
class Screen;

class Scene {
public:
    // `makePhysics` builds the scene's physics world (engine::MakePhysicsWorld for the game's).
    Scene(const ComponentRegistry& registry, Platform platform, SimulationMaker makePhysics);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // Objects. Lookups are O(1) and return nothing when no object matches.
    GameObject& CreateObject(const std::string& name, GameObject* parent = nullptr);
    GameObject* Find(const std::string& name) const;        // the first object created with that name
    GameObject* FindWithTag(const std::string& tag) const;  // the first object created with that tag
    const std::vector<GameObject*>& FindGameObjectsWithTag(const std::string& tag) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Every component of kind T that has not been removed, disabled ones too, in the order of a
    // walk over objects() and their components: so a walk that wants only the cameras visits
    // those and not the thousands of parked bricks. Adding or removing a component changes the
    // list; read it where neither can happen.
    template <class T>
    KindView<T> ComponentsOf() const {
        // Listed by exact kind: a kind derived from T would be missed.
        static_assert(std::is_final_v<T> && std::is_base_of_v<Component, T>);
        return KindView<T>(ComponentsOfKind(typeid(T)));
    }

    // Whether the runner (SceneRunner) has woken and started the scene.
    bool begun() const { return begun_; }

    void StartRoutine(Routine r);
    std::size_t runningRoutines() const;

    Time& time() { return time_; }
    Random& random() { return random_; }
    Clock& clock() { return clock_; }
    DebugLog& log() { return platform_.log ? *platform_.log : ownLog_; }
    Input& input() { return *input_; }
    Screen& screen() { return *screen_; }
    Application& application() { return *application_; }
    AudioMixer& audio() { return *audio_; }
    Resources& resources() { return *resources_; }
    PhysicsWorld& physics() { return *physics_; }
    const ComponentRegistry& registry() const { return registry_; }
    const Platform& platform() const { return platform_; }
    KeyValueStore& store() const { return *platform_.store; }

private:
    // The runner's side (SceneRunner) and the objects' bookkeeping, out of a component's reach.
    friend class SceneRunner;
    friend class GameObject;
    friend class Component;
    void Begin();
    void Frame(float unscaledSeconds, FrameTimes* times);
    void StepPhysics(float seconds, FrameTimes* times);
    void OnComponentAttached(Component& c);
    void OnComponentAdded(Component& c);
    void OnEnabledChanged(Component& c);
    void OnComponentRemoved(Component& c);
    void ListCalls(Component& c);
    void ListKind(Component& c);
    void UnlistKind(Component& c);
    const std::vector<Component*>& ComponentsOfKind(const std::type_info& kind) const;
    void CollectRemoved();
    void OnRenamed(GameObject& o, const std::string& oldName);
    void OnRetagged(GameObject& o, const std::string& oldTag);
    void StartPending();
    static void Unindex(std::unordered_map<std::string, std::vector<GameObject*>>& index,
                        const std::string& key, GameObject& o);

    const ComponentRegistry& registry_;
    Platform platform_;
    Time time_;
    Random random_;
    Clock clock_;
    DebugLog ownLog_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<AudioMixer> audio_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Simulation> simulation_;
    PhysicsWorld* physics_;  // simulation_'s world

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<std::string, std::vector<GameObject*>> byName_;
    std::unordered_map<std::string, std::vector<GameObject*>> byTag_;
    std::vector<Component*> pendingStart_;
    // By the exact kind (its name, so the window's module finds the program's kinds), in the
    // objects' creation order; a component leaves its list the moment it is removed.
    std::unordered_map<std::type_index, std::vector<Component*>> byKind_;
    // What a frame visits: the enabled components of each per-frame call, and the objects that
    // have removed components to free.
    CallList fixedUpdates_{kFixedUpdateCall};
    CallList updates_{kUpdateCall};
    CallList lateUpdates_{kLateUpdateCall};
    bool callListsStale_ = false;  // a listed component was disabled or removed since the last prune
    std::vector<GameObject*> holdingRemoved_;
    std::vector<Routine> routines_;
    float fixedAccumulator_ = 0;
    bool begun_ = false;
    bool ending_ = false;
};

}  // namespace engine

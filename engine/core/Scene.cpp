#include "engine/core/Scene.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/Assert.h"
#include "engine/core/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneRunner.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
// A frame longer than this is cut short, so a stall does not make physics run hundreds of steps.
constexpr float kMaxFrameSeconds = 1.0f / 3.0f;
const std::vector<GameObject*> kNoObjects;
const std::vector<Component*> kNoComponents;

std::uint64_t SerialOf(const GameObject* o) {
    return o->serial();
}
std::uint64_t SerialOf(const Component* c) {
    return c->gameObject().serial();
}

// Keeps each index and list in creation order, so "the first object with that name" does not
// depend on the order of renames and retags, and a list of components reads as a walk over the
// objects would. Of one object's, the last added goes last. Objects are mostly made and given
// their components in that order, so the place is mostly the end.
template <class T>
void InsertInCreationOrder(std::vector<T*>& v, T& item) {
    const std::uint64_t serial = SerialOf(&item);
    if (v.empty() || SerialOf(v.back()) <= serial) {
        v.push_back(&item);
        return;
    }
    auto pos = std::upper_bound(v.begin(), v.end(), serial,
                                [](std::uint64_t s, const T* p) { return s < SerialOf(p); });
    v.insert(pos, &item);
}

// Found by its serial, not by a walk through the thousands of untagged objects or parked bricks.
template <class T>
void EraseInCreationOrder(std::vector<T*>& v, T& item) {
    auto from = std::lower_bound(v.begin(), v.end(), SerialOf(&item),
                                 [](const T* p, std::uint64_t s) { return SerialOf(p) < s; });
    auto at = std::find(from, v.end(), &item);  // among its own object's few
    if (at != v.end()) v.erase(at);
}

using RealClock = std::chrono::steady_clock;
double SecondsSince(RealClock::time_point start) {
    return std::chrono::duration<double>(RealClock::now() - start).count();
}
}  // namespace

Scene::Scene(const ComponentRegistry& registry, Platform platform, SimulationMaker makePhysics)
    : registry_(registry),
      platform_(platform),
      input_(std::make_unique<Input>()),
      screen_(std::make_unique<Screen>()),
      application_(std::make_unique<Application>()),
      audio_(std::make_unique<AudioMixer>()),
      resources_(std::make_unique<Resources>()),
      simulation_(makePhysics(*this)),
      physics_(&simulation_->world()) {}

Scene::~Scene() {
    // What the objects' OnDestroy switches now is never called again, and the lists would only
    // meet components already freed.
    ending_ = true;
    routines_.clear();
    // Children first would not matter for correctness, but the physics world must outlive bodies.
    objects_.clear();
}

GameObject& Scene::CreateObject(const std::string& name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, name, objects_.size()));
    GameObject& o = *objects_.back();
    byName_[name].push_back(&o);
    byTag_[o.tag()].push_back(&o);
    WB_ASSERT(!parent || &parent->scene() == this, "a parent must belong to the same scene");
    if (parent) o.transform().SetParent(&parent->transform(), false);
    return o;
}

GameObject* Scene::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() || it->second.empty() ? nullptr : it->second.front();
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
    auto it = byTag_.find(tag);
    return it == byTag_.end() || it->second.empty() ? nullptr : it->second.front();
}

const std::vector<GameObject*>& Scene::FindGameObjectsWithTag(const std::string& tag) const {
    auto it = byTag_.find(tag);
    return it == byTag_.end() ? kNoObjects : it->second;
}

void Scene::Unindex(std::unordered_map<std::string, std::vector<GameObject*>>& index, const std::string& key,
                    GameObject& o) {
    auto it = index.find(key);
    if (it == index.end()) return;
    // Every index is kept in creation order: the object is found by its serial, not by a walk
    // through the thousands of untagged objects.
    EraseInCreationOrder(it->second, o);
}

void Scene::OnRenamed(GameObject& o, const std::string& oldName) {
    Unindex(byName_, oldName, o);
    InsertInCreationOrder(byName_[o.name()], o);
}

void Scene::OnRetagged(GameObject& o, const std::string& oldTag) {
    Unindex(byTag_, oldTag, o);
    InsertInCreationOrder(byTag_[o.tag()], o);
}

void Scene::OnComponentAttached(Component& c) {
    ListKind(c);
    OnComponentAdded(c);
}

void Scene::OnComponentAdded(Component& c) {
    if (c.enabled_) ListCalls(c);
    if (!begun_) return;  // Begin wakes and starts everything created before it
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        if (c.enabled_) c.OnEnable();
    }
    if (c.enabled_ && !c.started_ &&
        std::find(pendingStart_.begin(), pendingStart_.end(), &c) == pendingStart_.end())
        pendingStart_.push_back(&c);
}

void Scene::Begin() {
    if (begun_) return;
    begun_ = true;
    // Awake may create objects; index-based loops see them too.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        for (std::size_t j = 0; j < o.components().size(); ++j) {
            Component& c = *o.components()[j];
            if (c.awoken_ || c.removed_) continue;
            c.awoken_ = true;
            c.Awake();
            if (c.enabled_) c.OnEnable();
        }
    }
    for (auto& o : objects_)
        for (auto& c : o->components())
            if (c->enabled_ && !c->removed_) pendingStart_.push_back(c.get());
    StartPending();
}

void Scene::StartPending() {
    while (!pendingStart_.empty()) {
        // Each component's start order is looked up once, not at every comparison of the sort.
        std::vector<std::pair<int, Component*>> batch;
        batch.reserve(pendingStart_.size());
        for (Component* c : pendingStart_) batch.emplace_back(registry_.StartOrderOf(*c), c);
        pendingStart_.clear();
        std::stable_sort(batch.begin(), batch.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& entry : batch) {
            Component* c = entry.second;
            if (c->started_ || c->removed_ || !c->enabled_) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void Scene::ListCalls(Component& c) {
    if (ending_) return;
    if (c.calls_ & kFixedUpdateCall) fixedUpdates_.Add(c);
    if (c.calls_ & kUpdateCall) updates_.Add(c);
    if (c.calls_ & kLateUpdateCall) lateUpdates_.Add(c);
}

void Scene::ListKind(Component& c) {
    if (!ending_) InsertInCreationOrder(byKind_[typeid(c)], c);
}

void Scene::UnlistKind(Component& c) {
    if (auto it = byKind_.find(typeid(c)); it != byKind_.end()) EraseInCreationOrder(it->second, c);
}

const std::vector<Component*>& Scene::ComponentsOfKind(const std::type_info& kind) const {
    auto it = byKind_.find(kind);
    return it == byKind_.end() ? kNoComponents : it->second;
}

void Scene::OnEnabledChanged(Component& c) {
    if (c.enabled_)
        ListCalls(c);
    else if (c.listed_)
        callListsStale_ = true;
}

void Scene::OnComponentRemoved(Component& c) {
    if (ending_) return;
    UnlistKind(c);
    if (c.listed_) callListsStale_ = true;
    GameObject& o = c.gameObject();
    if (!o.holdsRemoved_) {
        o.holdsRemoved_ = true;
        holdingRemoved_.push_back(&o);
    }
}

void Scene::CollectRemoved() {
    // The lists first: they must not keep a component that is about to be freed.
    if (callListsStale_) {
        fixedUpdates_.Prune();
        updates_.Prune();
        lateUpdates_.Prune();
        callListsStale_ = false;
    }
    // In creation order, as the components' destructors always ran.
    std::sort(holdingRemoved_.begin(), holdingRemoved_.end(),
              [](const GameObject* a, const GameObject* b) { return a->serial() < b->serial(); });
    for (GameObject* o : holdingRemoved_) o->CollectRemoved();
    holdingRemoved_.clear();
}

std::size_t Scene::runningRoutines() const {
    return routines_.size();
}

void Scene::StartRoutine(Routine r) {
    if (!r.Step()) return;  // finished without waiting
    routines_.push_back(std::move(r));
}

void Scene::StepPhysics(float seconds, FrameTimes* times) {
    if (!times) {
        simulation_->Step(seconds);
        return;
    }
    const RealClock::time_point start = RealClock::now();
    simulation_->Step(seconds);
    times->physicsSeconds += SecondsSince(start);
}

void Scene::Frame(float unscaledSeconds, FrameTimes* times) {
    const RealClock::time_point start = times ? RealClock::now() : RealClock::time_point{};
    if (!begun_) Begin();
    time_.BeginFrame(std::min(unscaledSeconds, kMaxFrameSeconds));
    StartPending();

    if (simulation_->TakeRestart()) fixedAccumulator_ = 0;
    fixedAccumulator_ += time_.deltaTime();
    while (fixedAccumulator_ >= time_.fixedDeltaTime() - 1e-7f) {
        float step = time_.fixedDeltaTime();
        fixedAccumulator_ -= step;
        fixedUpdates_.Run(&Component::FixedUpdate);
        StepPhysics(step, times);
    }

    updates_.Run(&Component::Update);

    // Routines started during this pass wait for the next frame.
    std::vector<Routine> running;
    running.swap(routines_);
    for (auto& r : running)
        if (r.Step()) routines_.push_back(std::move(r));

    lateUpdates_.Run(&Component::LateUpdate);
    CollectRemoved();
    if (times) {
        ++times->frames;
        times->seconds += SecondsSince(start);
    }
}

}  // namespace engine

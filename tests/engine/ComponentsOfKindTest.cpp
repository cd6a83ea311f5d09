// The scene's lists of the components of one kind must always be what a walk over every object
// finds, in the same order, through whatever could leave them stale: a component added to an old
// object, removed (and freed after the frame), switched off and on, its object moved under
// another; objects and components made in the middle of a frame.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRunner.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"

using namespace engine;

namespace {

// Runs what it is given in its next Update, in the middle of the frame.
class Meddler final : public Component {
public:
    std::function<void()> once;
    void Update() override {
        if (once) std::exchange(once, nullptr)();
    }
};

class Base : public Component {};
class Derived final : public Base {};
class Other final : public Component {};

template <class T>
std::vector<T*> Walked(const Scene& scene) {
    std::vector<T*> found;
    for (const auto& o : scene.objects())
        for (T* c : o->GetComponents<T>()) found.push_back(c);
    return found;
}

template <class T>
std::vector<T*> Listed(const Scene& scene) {
    std::vector<T*> listed;
    for (T* c : scene.ComponentsOf<T>()) {
        // Reaching into each: a freed component left in a list is the sanitizer's to catch.
        EXPECT_FALSE(c->removed());
        listed.push_back(c);
    }
    return listed;
}

class SceneChanges {
public:
    explicit SceneChanges(unsigned seed) : random_(seed) {
        for (int i = 0; i < 4; ++i) scene.CreateObject("o");
        meddler_ = &scene.CreateObject("meddler").AddComponent<Meddler>();
    }

    // One random change to the scene, now or in the middle of the next frame.
    void Change() {
        std::function<void()> change = Pick();
        if (Below(3) == 0)
            meddler_->once = std::move(change);
        else
            change();
    }
    void Frame() { SceneRunner(scene).Frame(1.0f / 60); }

    ComponentRegistry registry;
    Scene scene{registry, {}, MakePhysicsWorld};

private:
    std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    GameObject& AnyObject() { return *scene.objects()[Below(scene.objects().size())]; }

    template <class T>
    void Toggle(GameObject& o) {
        std::vector<T*> all = o.GetComponents<T>();
        if (!all.empty()) all[Below(all.size())]->SetEnabled(Below(2) == 0);
    }

    std::function<void()> Pick() {
        GameObject& o = AnyObject();
        switch (Below(8)) {
            case 0:
                return [this] { scene.CreateObject("new", Below(2) ? &AnyObject() : nullptr); };
            case 1:
                return [&o] { o.AddComponent<Camera>(); };
            case 2:
                return [&o] { o.AddComponent<MeshRenderer>(); };
            case 3:
                return [&o] { o.RemoveComponent<Camera>(); };
            case 4:
                return [&o] { o.RemoveComponent<MeshRenderer>(); };
            case 5:
                return [this, &o] { Toggle<Camera>(o); };
            case 6:
                return [this, &o] { Toggle<MeshRenderer>(o); };
            default: {
                // Only under an object made before it, so no object becomes its own ancestor.
                GameObject& parent = *scene.objects()[Below(o.serial() + 1)];
                return
                    [&o, &parent] { o.transform().SetParent(&parent != &o ? &parent.transform() : nullptr); };
            }
        }
    }

    std::mt19937 random_;
    Meddler* meddler_;
};

}  // namespace

TEST(ComponentsOfKind, AlwaysWhatAWalkOverEveryObjectFindsInItsOrder) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SceneChanges changes(seed);
        for (int step = 0; step < 300; ++step) {
            changes.Change();
            if (step % 3 == 2) changes.Frame();
            ASSERT_EQ(Listed<Camera>(changes.scene), Walked<Camera>(changes.scene))
                << "seed " << seed << ", step " << step;
            ASSERT_EQ(Listed<MeshRenderer>(changes.scene), Walked<MeshRenderer>(changes.scene))
                << "seed " << seed << ", step " << step;
        }
        EXPECT_FALSE(Walked<Camera>(changes.scene).empty());
    }
}

TEST(ComponentsOfKind, AKindNeverAddedListsNothingAndLookupsOfFinalKindsFindTheExactKindOnly) {
    ComponentRegistry registry;
    Scene scene(registry, {}, MakePhysicsWorld);
    EXPECT_TRUE(scene.ComponentsOf<Camera>().empty());

    GameObject& o = scene.CreateObject("o");
    Other& other = o.AddComponent<Other>();
    Derived& first = o.AddComponent<Derived>();
    Derived& second = o.AddComponent<Derived>();
    EXPECT_EQ(o.GetComponent<Other>(), &other);
    EXPECT_EQ(o.GetComponent<Derived>(), &first);
    EXPECT_EQ(o.GetComponent<Base>(), &first) << "a kind with kinds under it still finds them";
    EXPECT_EQ(o.GetComponents<Derived>(), (std::vector<Derived*>{&first, &second}));
    EXPECT_EQ(o.GetComponent<Camera>(), nullptr);

    o.Remove(first);
    EXPECT_EQ(o.GetComponent<Derived>(), &second) << "a removed one is gone before it is freed";
    EXPECT_EQ(Listed<Derived>(scene), (std::vector<Derived*>{&second}));
}

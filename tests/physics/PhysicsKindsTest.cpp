/*
 * Checks that the component kinds registered for physics can be created and filled by name, as
 * scene data would do it. A stub field source hands out one fixed value per type; the first test
 * looks up a kind and a field in the registry, runs the field's setter on a created component and
 * reads the value back through its getter. The second test goes on to begin the scene and checks
 * that a mass set beforehand governs how the body moves.
 */
#include <functional>
#include <stdexcept>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/FieldSource.h"
#include "engine/core/SceneRunner.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsKinds.h"

namespace physics_test {
namespace {

// Gives every field the same recognisable value of its type.
struct FixedValues : FieldSource {
    // The flag is what ReadBool returns, so a case can choose the opposite of a field's default.
    explicit FixedValues(bool flag) : flag(flag) {}
    bool ReadBool() override { return flag; }
    // 0.25 has an exact binary form, so it survives the narrowing to float and the cases can
    // compare with ==.
    double ReadNumber() override { return 0.25; }
    long long ReadInteger() override { return 42; }
    // None of the fields under test holds a string. This reader and the others that throw make a
    // setter that asks for the wrong type fail the test instead of storing something plausible.
    std::string ReadString() override { throw std::runtime_error("string"); }
    // Three different components, so a mix-up of axes shows.
    Vector3 ReadVector3() override { return {1, 2, 3}; }
    Color ReadColor() override { throw std::runtime_error("colour"); }
    Rect ReadRect() override { throw std::runtime_error("rect"); }
    // One triangle over the three points from ReadVectors, so the indices and vertices fit
    // together.
    std::vector<long long> ReadIntegers() override { return {0, 1, 2}; }
    std::vector<Vector3> ReadVectors() override { return {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}; }
    GameObject& ReadObject() override { throw std::runtime_error("object"); }
    const Sprite& ReadSprite() override { throw std::runtime_error("sprite"); }
    const Material& ReadMaterial() override { throw std::runtime_error("material"); }
    bool flag;
    [[noreturn]] void Fail(const std::string& why) override { throw std::runtime_error(why); }
};

TEST(PhysicsKinds, EveryFieldOfTheSceneDataReachesItsComponent) {
    ComponentRegistry registry;
    RegisterPhysicsKinds(registry);
    Scene scene(registry, {}, MakePhysicsWorld);
    GameObject& o = scene.CreateObject("o");

    struct Case {
        const char* kind;
        const char* field;
        // Reads the field back through the component's own getter and tells whether it holds the
        // stub's value.
        std::function<bool(Component&)> holds;
    };
    // These casts are unchecked, so the kind named in a case must match the type its lambda casts
    // to. The lambdas hold both helpers by reference, which works because the table lives in the
    // same scope.
    auto rb = [](Component& c) -> Rigidbody& { return static_cast<Rigidbody&>(c); };
    auto collider = [](Component& c) -> Collider& { return static_cast<Collider&>(c); };
    const Case cases[] = {
        {"Rigidbody", "mass", [&](Component& c) { return rb(c).mass() == 0.25f; }},
        {"Rigidbody", "angularDrag", [&](Component& c) { return rb(c).angularDrag() == 0.25f; }},
        {"Rigidbody", "useGravity", [&](Component& c) { return !rb(c).useGravity(); }},
        {"Rigidbody", "isKinematic", [&](Component& c) { return rb(c).isKinematic(); }},
        {"Rigidbody", "detectCollisions", [&](Component& c) { return !rb(c).detectCollisions(); }},
        {"Rigidbody", "constraints", [&](Component& c) { return rb(c).constraints() == 42; }},
        {"BoxCollider", "isTrigger", [&](Component& c) { return collider(c).isTrigger(); }},
        {"BoxCollider", "friction", [&](Component& c) { return collider(c).friction() == 0.25f; }},
        {"BoxCollider", "bounciness", [&](Component& c) { return collider(c).bounciness() == 0.25f; }},
        {"BoxCollider", "center",
         [](Component& c) {
             return static_cast<BoxCollider&>(c).center() == Vector3{1, 2, 3};
         }},
        {"BoxCollider", "size",
         [](Component& c) {
             return static_cast<BoxCollider&>(c).size() == Vector3{1, 2, 3};
         }},
        {"SphereCollider", "isTrigger", [&](Component& c) { return collider(c).isTrigger(); }},
        {"SphereCollider", "center",
         [](Component& c) {
             return static_cast<SphereCollider&>(c).center() == Vector3{1, 2, 3};
         }},
        {"SphereCollider", "radius",
         [](Component& c) { return static_cast<SphereCollider&>(c).radius() == 0.25f; }},
        {"MeshCollider", "isTrigger", [&](Component& c) { return collider(c).isTrigger(); }},
        {"MeshCollider", "vertices",
         [](Component& c) { return static_cast<MeshCollider&>(c).vertices().size() == 3; }},
        {"MeshCollider", "triangles",
         [](Component& c) {
             return static_cast<MeshCollider&>(c).triangles() == std::vector<int>{0, 1, 2};
         }},
        {"MeshCollider", "convex", [](Component& c) { return static_cast<MeshCollider&>(c).convex(); }},
    };
    for (const Case& c : cases) {
        const ComponentRegistry::Kind* kind = registry.FindKind(c.kind);
        // Fatal, because the next line dereferences the pointer; the check on the setter guards
        // its use in the same way.
        ASSERT_NE(kind, nullptr) << c.kind;
        auto setter = kind->fields.find(c.field);
        ASSERT_NE(setter, kind->fields.end()) << c.kind << "." << c.field;
        // The scene has not begun in this test, so setters have to work on components that are not
        // yet running, and getters must return what was set.
        Component& component = kind->create(o);
        // Booleans are read as the opposite of their default, so an unbound field shows.
        FixedValues values(std::string(c.field) != "useGravity" &&
                           std::string(c.field) != "detectCollisions");
        // One setter runs per case, so a failure names exactly the field that did not arrive.
        setter->second(component, values);
        EXPECT_TRUE(c.holds(component)) << c.kind << "." << c.field;
    }
}

// A scene loaded with a body and its collider wakes them into one body of the given mass.
TEST(PhysicsKinds, ABodyLoadedBeforeTheSceneBeginsTakesItsSceneValues) {
    ComponentRegistry registry;
    RegisterPhysicsKinds(registry);
    Scene scene(registry, {}, MakePhysicsWorld);
    GameObject& ball = scene.CreateObject("ball");
    FixedValues values(true);
    // Collider and body are created and filled before Begin, the order in which a loaded scene
    // meets them, so the mass must be kept until the body is built.
    registry.FindKind("SphereCollider")->create(ball);
    Component& body = registry.FindKind("Rigidbody")->create(ball);
    // The mass becomes 0.25 from ReadNumber; the flag given to the stub plays no part here.
    registry.FindKind("Rigidbody")->fields.at("mass")(body, values);
    engine::SceneRunner(scene).Begin();
    Rigidbody& rb = *ball.GetComponent<Rigidbody>();
    rb.AddForce({1, 0, 0}, ForceMode::Impulse);
    // Impulse 1 divided by mass 0.25 gives 4. No frame runs in between, so gravity and drag have
    // not touched the velocity.
    EXPECT_FLOAT_EQ(rb.velocity().x, 4);
}

}  // namespace
}  // namespace physics_test

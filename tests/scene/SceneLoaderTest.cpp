/*
 * Loads small JSON scenes and compares the resulting objects, transforms, components and resources
 * with what the JSON states. Most tests write their files through the fixture, call Load and then
 * look objects up by name; the last two build a Scene by hand, because they pass the root as text
 * or need a scene in a particular state. The checks depend on the loader's order of work:
 * templates are merged into objects, included files are placed under their parents, and references
 * by name must resolve even when the named object appears later or in another file.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRunner.h"
#include "engine/physics/MakePhysicsWorld.h"

using namespace engine;
using namespace scenetest;

namespace {
// Compares each axis within 1e-4, for world positions that went through rotation and scale in
// float arithmetic. Values copied straight from the JSON are compared exactly instead.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

// "Internal" comes first in the file but names "Goal" and "Goal/Post", so a reference cannot be
// resolved while its owner is being read; the objects it may point to have to exist first.
TEST_F(SceneLoadTest, SetsFieldsOfEveryTypeAndResolvesReferencesToLaterObjects) {
    Write("scene.json", R"({
      "resources": {
        "sprites": [ { "name": "coin", "shape": "circle", "color": [1, 0.8, 0.1], "glyph": "\uf51e",
                       "segments": 3, "segmentCount": 10 } ],
        "materials": [ { "name": "red", "color": [0.9, 0.2, 0.2, 0.5], "smoothness": 0.7, "joints": true } ]
      },
      "objects": [
        { "name": "Internal", "tag": "Internal", "components": [ { "kind": "Everything",
            "flag": true, "count": -7, "speed": 2.5, "label": "Lygis 1 – ok", "offset": [1, 2, 3],
            "tint": [0.1, 0.2, 0.3], "area": [10, 20, 300, 40], "table": [5, 10, 15],
            "path": [[0, 0, 0], [1, 1, 1]], "icon": "coin", "look": "red", "other": "Goal/Post",
            "target": "Goal" } ] },
        { "name": "Goal", "components": [ { "kind": "Target", "hits": 4 } ],
          "children": [ { "name": "Post" } ] }
      ]
    })");
    auto scene = Load();
    GameObject* internal = scene->Find("Internal");
    ASSERT_NE(internal, nullptr);
    EXPECT_EQ(internal->tag(), "Internal");
    auto* e = internal->GetComponent<Everything>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->count, -7);
    EXPECT_FLOAT_EQ(e->speed, 2.5f);
    EXPECT_EQ(e->label, "Lygis 1 – ok");
    EXPECT_EQ(e->offset, (Vector3{1, 2, 3}));
    // The JSON gives three numbers, so alpha falls back to 1. The material "red" below gives four,
    // and its alpha is taken from the file.
    EXPECT_EQ(e->tint, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(e->area, (Rect{10, 20, 300, 40}));
    EXPECT_EQ(e->table, (std::vector<int>{5, 10, 15}));
    EXPECT_EQ(e->path, (std::vector<Vector3>{{0, 0, 0}, {1, 1, 1}}));
    // Pointers are compared, not contents: the component has to refer to the very sprite held by
    // the scene's resources, not to an equal copy.
    EXPECT_EQ(e->icon, scene->resources().FindSprite("coin"));
    EXPECT_EQ(e->look, scene->resources().FindMaterial("red"));
    // The reference was written as the path "Goal/Post", while Find reaches the nested child by
    // its bare name; both must end at the same object.
    EXPECT_EQ(e->other, scene->Find("Post"));
    ASSERT_NE(e->target, nullptr);
    // The JSON value is just the object name "Goal". As the field holds a Target, the loader has
    // to go on from the object to its component of that type.
    EXPECT_EQ(e->target, scene->Find("Goal")->GetComponent<Target>());
    EXPECT_EQ(e->target->hits, 4);

    const Sprite* coin = scene->resources().FindSprite("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->shape, "circle");
    EXPECT_EQ(coin->glyph, "\xef\x94\x9e");
    EXPECT_EQ(coin->segments, 3);
    EXPECT_EQ(coin->segmentCount, 10);
    EXPECT_EQ(coin->borderColor, (Color{0, 0, 0, 0}));  // untouched keys keep their defaults
    EXPECT_FLOAT_EQ(scene->resources().FindMaterial("red")->smoothness, 0.7f);
    EXPECT_EQ(scene->resources().FindMaterial("red")->color.a, 0.5f);
    EXPECT_TRUE(scene->resources().FindMaterial("red")->joints);
}

TEST_F(SceneLoadTest, NestsChildrenWithLocalTransformsInFileOrder) {
    Write("scene.json", R"({ "objects": [
      { "name": "Track", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
        "children": [ { "name": "Spot", "position": [0, 0, 1],
                        "children": [ { "name": "Marker", "position": [0, 1, 0] } ] },
                      { "name": "Other" } ] },
      { "name": "Last" }
    ] })");
    auto scene = Load();
    std::vector<std::string> order;
    for (const auto& o : scene->objects()) order.push_back(o->name());
    // Objects are listed depth first, each parent before its children: Marker, a grandchild of
    // Track, comes before Track's second child Other.
    EXPECT_EQ(order, (std::vector<std::string>{"Track", "Spot", "Marker", "Other", "Last"}));

    GameObject* spot = scene->Find("Spot");
    GameObject* marker = scene->Find("Marker");
    ASSERT_TRUE(spot && marker);
    EXPECT_EQ(spot->transform().parent(), &scene->Find("Track")->transform());
    EXPECT_EQ(marker->transform().parent(), &spot->transform());
    // The local position stays as written in the file; the parent's rotation and scale show up in
    // the world position alone.
    EXPECT_EQ(spot->transform().localPosition(), (Vector3{0, 0, 1}));
    // The track turns +z into +x and doubles lengths.
    ExpectNear(spot->transform().position(), {3, 0, 0});
    // Marker sits at (0, 1, 1) in Track's space. Doubling gives (0, 2, 2), the quarter turn moves
    // z into x for (2, 2, 0), and Track's own position adds 1 to x, giving (3, 2, 0).
    ExpectNear(marker->transform().position(), {3, 2, 0});
    EXPECT_EQ(scene->Find("Last")->transform().parent(), nullptr);
    EXPECT_EQ(scene->Find("Last")->tag(), "Untagged");
}

TEST_F(SceneLoadTest, DisabledComponentsAreSwitchedOffBeforeTheSceneBegins) {
    Write("scene.json", R"({ "objects": [ { "name": "a", "components": [
        { "kind": "Body", "enabled": false, "mass": 2 }, { "kind": "Body", "enabled": true } ] } ] })");
    auto scene = Load();
    auto bodies = scene->Find("a")->GetComponents<Body>();
    ASSERT_EQ(bodies.size(), 2u);
    // Checked before Begin, so the switch must come from loading. The mass check that follows
    // shows that a disabled component still receives its fields.
    EXPECT_FALSE(bodies[0]->enabled());
    EXPECT_FLOAT_EQ(bodies[0]->mass, 2);
    EXPECT_TRUE(bodies[1]->enabled());
    engine::SceneRunner(*scene).Begin();
    // Begin passes over a component that is already disabled. Were the flag applied after the
    // start, the first Body would count as started too.
    EXPECT_FALSE(bodies[0]->started());
    EXPECT_TRUE(bodies[1]->started());
}

// Components are matched by kind and by occurrence: the first Body of "heavy" is merged into the
// template's Body, and what finds no partner is added at the end.
TEST_F(SceneLoadTest, TemplatesGiveDefaultsThatObjectsOverrideFieldByField) {
    Write("scene.json", R"({
      "templates": { "brick": { "tag": "Brick", "scale": [1, 0.5, 0.5], "components": [
          { "kind": "Body", "mass": 3, "drag": 0.2 }, { "kind": "Target", "hits": 1 } ] } },
      "objects": [
        { "name": "plain", "template": "brick", "position": [0, 1, 0] },
        { "name": "heavy", "template": "brick", "tag": "Heavy", "scale": [2, 2, 2], "components": [
            { "kind": "Body", "mass": 9, "enabled": false }, { "kind": "Body", "kinematic": true },
            { "kind": "Everything", "count": 1 } ] }
      ] })");
    auto scene = Load();
    GameObject* plain = scene->Find("plain");
    GameObject* heavy = scene->Find("heavy");
    ASSERT_TRUE(plain && heavy);

    EXPECT_EQ(plain->tag(), "Brick");
    EXPECT_EQ(plain->transform().localScale(), (Vector3{1, 0.5f, 0.5f}));
    // The object sets its position and the template its scale, so both have to survive the merge.
    EXPECT_EQ(plain->transform().localPosition(), (Vector3{0, 1, 0}));
    auto plainBodies = plain->GetComponents<Body>();
    ASSERT_EQ(plainBodies.size(), 1u);
    EXPECT_FLOAT_EQ(plainBodies[0]->mass, 3);
    EXPECT_FLOAT_EQ(plainBodies[0]->drag, 0.2f);
    EXPECT_EQ(plain->GetComponent<Target>()->hits, 1);

    EXPECT_EQ(heavy->tag(), "Heavy");
    EXPECT_EQ(heavy->transform().localScale(), (Vector3{2, 2, 2}));
    auto bodies = heavy->GetComponents<Body>();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_FLOAT_EQ(bodies[0]->mass, 9);     // the object's value
    EXPECT_FLOAT_EQ(bodies[0]->drag, 0.2f);  // the template's, kept
    EXPECT_FALSE(bodies[0]->enabled());
    EXPECT_TRUE(bodies[1]->kinematic);  // a second Body has no match in the template: appended
    // The appended Body starts from the class default of 1, not from the template's mass of 3.
    EXPECT_FLOAT_EQ(bodies[1]->mass, 1);
    ASSERT_NE(heavy->GetComponent<Everything>(), nullptr);
    EXPECT_EQ(heavy->GetComponent<Everything>()->count, 1);
    // The template's component order holds, the object's extra kinds follow.
    ASSERT_EQ(heavy->components().size(), 4u);
    // Slot 1 still belongs to the template's Target, although "heavy" never mentions it. The full
    // order is Body, Target, Body, Everything: two from the template, then two extras.
    EXPECT_NE(dynamic_cast<Target*>(heavy->components()[1].get()), nullptr);
}

TEST_F(SceneLoadTest, IncludesShareTemplatesAndResourcesAndGoUnderTheirParent) {
    Write("scene.json", R"({
      "resources": { "sprites": [ { "name": "dot" } ] },
      "templates": { "brick": { "components": [ { "kind": "Target", "hits": 2 } ] } },
      "include": [ "ui/menu.json", { "file": "walls/lvl1.json", "parent": "Walls" },
                   { "file": "walls/lvl2.json", "parent": "Walls" } ],
      "objects": [ { "name": "Walls", "position": [40, 0.6, 0] },
                   { "name": "Internal", "components": [ { "kind": "Everything",
                       "other": "Walls/lvl2/brick1", "target": "lvl1", "icon": "star" } ] } ]
    })");
    Write("ui/menu.json", R"({ "resources": { "sprites": [ { "name": "star", "shape": "icon" } ] },
                               "objects": [ { "name": "Canvas" } ] })");
    Write("walls/lvl1.json", R"({ "objects": [ { "name": "lvl1", "template": "brick",
        "children": [ { "name": "brick1", "template": "brick", "position": [0, 1, 0] } ] } ] })");
    Write("walls/lvl2.json", R"({ "objects": [ { "name": "lvl2",
        "children": [ { "name": "brick1", "template": "brick", "position": [0, 2, 0] } ] } ] })");
    auto scene = Load();

    std::vector<std::string> order;
    for (const auto& o : scene->objects()) order.push_back(o->name());
    // The root's own objects come first although "include" stands above "objects" in the text; the
    // included files follow in the order listed. The name brick1 occurs twice, which is allowed
    // under different parents.
    EXPECT_EQ(order,
              (std::vector<std::string>{"Walls", "Internal", "Canvas", "lvl1", "brick1", "lvl2", "brick1"}));

    GameObject* walls = scene->Find("Walls");
    GameObject* lvl2 = scene->Find("lvl2");
    ASSERT_TRUE(walls && lvl2);
    EXPECT_EQ(scene->Find("Canvas")->transform().parent(), nullptr);
    EXPECT_EQ(scene->Find("lvl1")->transform().parent(), &walls->transform());
    EXPECT_EQ(lvl2->transform().parent(), &walls->transform());
    // Reached through lvl2's children because the bare name brick1 would be ambiguous here.
    GameObject* secondBrick = &lvl2->transform().children().at(0)->gameObject();
    // Walls stands at height 0.6, lvl2 adds no offset and the brick adds 2, hence 2.6.
    ExpectNear(secondBrick->transform().position(), {40, 2.6f, 0});

    auto* e = scene->Find("Internal")->GetComponent<Everything>();
    // The path runs from a root object into an included file, and its middle part selects the
    // brick under lvl2 rather than the one under lvl1.
    EXPECT_EQ(e->other, secondBrick);
    EXPECT_EQ(e->target, scene->Find("lvl1")->GetComponent<Target>());
    // Sharing works both ways: the root uses a sprite defined in ui/menu.json, and the wall files
    // use the root's "brick" template.
    EXPECT_EQ(e->icon, scene->resources().FindSprite("star"));
    EXPECT_EQ(secondBrick->GetComponent<Target>()->hits, 2);
}

TEST_F(SceneLoadTest, LoadsARootGivenAsText) {
    Write("walls/lvl1.json", R"({ "objects": [ { "name": "lvl1" } ] })");
    Scene scene(registry_, Platform{}, MakePhysicsWorld);
    // No file called memory.json is written; the root comes from the string, while its include is
    // still looked up under dir_.
    LoadSceneText(scene, dir_, "memory.json",
                  R"({ "include": ["walls/lvl1.json"], "objects": [{"name": "a"}] })");
    EXPECT_NE(scene.Find("a"), nullptr);
    EXPECT_NE(scene.Find("lvl1"), nullptr);
    // A second Scene is needed since the first now holds objects and would be refused for that
    // reason, not for the malformed text.
    Scene broken(registry_, Platform{}, MakePhysicsWorld);
    EXPECT_THROW(LoadSceneText(broken, dir_, "memory.json", "{\n  \"objects\": 3\n}"), SceneLoadError);
}

TEST_F(SceneLoadTest, RefusesASceneThatIsNotFresh) {
    // The file itself is valid, so both refusals below can come only from the state of the scene.
    Write("scene.json", R"({ "objects": [] })");
    Scene scene(registry_, Platform{}, MakePhysicsWorld);
    scene.CreateObject("already");
    EXPECT_THROW(LoadScene(scene, dir_), std::invalid_argument);
    // This scene gets no object from the test; having begun is enough for it to be refused.
    Scene begun(registry_, Platform{}, MakePhysicsWorld);
    engine::SceneRunner(begun).Begin();
    EXPECT_THROW(LoadScene(begun, dir_), std::invalid_argument);
}

/*
 * Pins down the names under which UI and world components are registered, together with the exact
 * set of fields each kind offers. A table lists the expected kinds and fields; the loop looks each
 * kind up in the registry, creates a component through it and compares the result with the table.
 * Adding, renaming or removing a field of a listed kind therefore needs the same change in the
 * table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/ui/UiKinds.h"
#include "engine/world/WorldKinds.h"

using namespace engine;

// The kind and field names are what the scene data is written in; each kind creates a component
// that the registry finds again by its kind.
TEST(Kinds, SceneDataNamesCreateAndFindTheirComponents) {
    ComponentRegistry registry;
    RegisterUiKinds(registry);
    RegisterWorldKinds(registry);
    Scene scene(registry, {}, MakePhysicsWorld);
    struct Case {
        const char* kind;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"RectTransform", {"width", "height"}},
        {"Canvas", {"sortOrder"}},
        {"CanvasScaler", {"referenceWidth", "referenceHeight", "matchHeight"}},
        {"GraphicRaycaster", {}},
        {"RectMask", {}},
        {"Image", {"sprite", "color", "fillAmount", "raycastTarget"}},
        {"Text", {"text", "fontSize", "color", "bold", "align"}},
        {"Button", {"interactable", "onClick", "onClickTarget"}},
        {"Slider", {"minValue", "maxValue", "value", "fillImage"}},
        {"ScrollRect",
         {"content", "viewport", "horizontal", "vertical", "scrollSensitivity", "verticalScrollbar",
          "verticalHandle"}},
        {"EventSystem", {"dragThreshold"}},
        {"Camera",
         {"fieldOfView", "nearClipPlane", "farClipPlane", "clearToSky", "backgroundColor", "depth"}},
        {"MeshRenderer", {"mesh", "material"}},
        {"ParticleSystem",
         {"color", "endColor", "startSize", "growth", "rate", "lifetime", "emitRadius", "riseSpeed",
          "burstSpeed", "gravity", "additive", "square"}},
        {"AudioSource", {"clip", "volume"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const ComponentRegistry::Kind* kind = registry.FindKind(c.kind);
        // Stops the whole test at an unknown kind, because the lines below dereference the
        // pointer.
        ASSERT_NE(kind, nullptr);
        // A new object for each kind, so find cannot return a component made for an earlier case.
        GameObject& o = scene.CreateObject(std::string("with") + c.kind);
        Component& made = kind->create(o);
        EXPECT_EQ(kind->find(o), &made);
        EXPECT_EQ(registry.NameOf(made), c.kind);
        // The equal size catches a registered field that the table lacks, the loop below a listed
        // one that is not registered. For a kind with an empty list, such as RectMask, the size
        // alone shows that it has no fields.
        EXPECT_EQ(kind->fields.size(), c.fields.size());
        for (const std::string& f : c.fields) EXPECT_EQ(kind->fields.count(f), 1u) << f;
    }
}

#pragma once
// A small UI scene: the UI kinds registered, a "Clicks" component whose handler counts clicks,
// helpers that build canvases, images and buttons, and a scripted finger.
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRunner.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/platform/headless/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKinds.h"

namespace uitest {

class Clicks : public engine::Component {
public:
    int count = 0;
    void OnClick() { ++count; }
};

class UiFixture {
public:
    engine::ComponentRegistry registry;
    engine::Scene scene{registry, {}, engine::MakePhysicsWorld};
    engine::ScriptedInput finger;
    engine::EventSystem& events;

    UiFixture() : events(scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>()) {
        engine::RegisterUiKinds(registry);
        registry.Register<Clicks>("Clicks");
        registry.Handler<Clicks>("Clicks", "OnClick", &Clicks::OnClick);
    }

    engine::GameObject& AddCanvas(const std::string& name, int sortOrder = 0) {
        engine::GameObject& o = scene.CreateObject(name);
        o.AddComponent<engine::Canvas>().sortOrder = sortOrder;
        o.AddComponent<engine::CanvasScaler>();
        o.AddComponent<engine::GraphicRaycaster>();
        return o;
    }

    // An image of `size` reference pixels centred at `centre` relative to its parent's centre.
    engine::GameObject& AddImage(const std::string& name, engine::GameObject& parent, engine::Vector2 centre,
                                 engine::Vector2 size) {
        engine::GameObject& o = scene.CreateObject(name, &parent);
        o.transform().SetLocalPosition({centre.x, centre.y, 0});
        auto& rect = o.AddComponent<engine::RectTransform>();
        rect.width = size.x;
        rect.height = size.y;
        o.AddComponent<engine::Image>();
        return o;
    }

    engine::Button& AddButton(const std::string& name, engine::GameObject& parent, engine::Vector2 centre,
                              engine::Vector2 size, const std::string& handler = "Clicks.OnClick",
                              const std::string& target = "") {
        auto& button = AddImage(name, parent, centre, size).AddComponent<engine::Button>();
        button.onClick = handler;
        button.onClickTarget = target;
        return button;
    }

    // Runs frames until the scripted finger has nothing left to do.
    void Play() {
        while (!finger.idle()) Frame();
    }
    void Frame() {
        finger.ApplyNextFrame(scene.input());
        engine::SceneRunner(scene).Frame(1 / 60.0f);
    }
    void Tap(engine::Vector2 at) {
        finger.Tap(at);
        Play();
    }
};

}  // namespace uitest

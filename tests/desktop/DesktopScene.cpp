/*
 * Builds the scene the desktop tests draw, wholly in the constructor, so creating one DesktopScene
 * gives a test a finished world. Materials and sprites are registered first, because boxes and
 * images look them up by name as they are made. The world follows, with its camera, light, ground,
 * walls and fire, and then the canvas, whose children are placed relative to its centre. Tests can
 * still move or add objects by name before they run any frames.
 */
#include "DesktopScene.h"

#include "engine/core/Resources.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"

namespace desktoptest {

using namespace engine;

namespace {
Material Paint(const std::string& name, Color c) {
    Material m;
    m.name = name;
    m.color = c;
    return m;
}
}  // namespace

// The mesh is a box of side 1, so `scale` is also the size, and `at` is the centre, relative to
// `parent` when there is one. The material is looked up here, so it must have been added to the
// resources before.
GameObject& DesktopScene::Box(const std::string& name, Vector3 at, Vector3 scale, const std::string& material,
                              GameObject* parent) {
    GameObject& o = scene->CreateObject(name, parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(scale);
    auto& r = o.AddComponent<MeshRenderer>();
    r.mesh = "box";
    r.material = scene->resources().FindMaterial(material);
    return o;
}

// The scene is built on the registry, which therefore has to be declared before it in the class:
// members are constructed in that order and destroyed in reverse, so the registry also outlives
// the scene.
DesktopScene::DesktopScene() : scene(std::make_unique<Scene>(registry, Platform{}, MakePhysicsWorld)) {
    Resources& res = scene->resources();
    res.Add(Paint("BrickA", kBrickA));
    res.Add(Paint("BrickB", kBrickB));
    res.Add(Paint("Ground", {0.5f, 0.76f, 0.38f, 1}));
    Sprite button;
    button.name = "ButtonGreen";
    button.color = kButton;
    button.cornerRadius = 24;
    button.borderColor = {1, 1, 1, 1};
    button.borderWidth = 3;
    res.Add(button);
    Sprite bar;
    bar.name = "Bar";
    bar.shape = "segments";
    bar.color = {1, 0.8f, 0.1f, 1};
    bar.segmentCount = 10;
    bar.segments = 6;
    res.Add(bar);

    GameObject& camera = scene->CreateObject("Camera");
    camera.transform().SetLocalPosition({18, 4, 0});
    // The yaw of 90 turns the view along +x, towards the wall 22 units ahead, and the pitch of 8
    // tips it slightly down.
    camera.transform().SetLocalEulerAngles({8, 90, 0});
    camera.AddComponent<Camera>();
    GameObject& sun = scene->CreateObject("Sun");
    sun.transform().SetLocalEulerAngles({50, 60, 0});

    // The slab is 1 thick and centred at -0.5, which puts its top at y = 0.
    Box("Ground", {0, -0.5f, 0}, {200, 1, 120}, "Ground");
    GameObject& wall = scene->CreateObject("lvl1");
    // Half a brick up, so that the lowest row, 0.5 high, rests on the ground.
    wall.transform().SetLocalPosition({40, 0.25f, 0});
    // Names run from brick0 to brick99 in rows from the bottom. Row 2, column 3 is brick23, and
    // since 2 + 3 is odd it gets BrickA. Column centres go from z = -4.5 to 4.5, so the wall is 10
    // wide and centred on the camera's line.
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col)
            Box("brick" + std::to_string(row * 10 + col), {0, row * 0.5f, (col - 4.5f) * 1.0f},
                {0.5f, 0.5f, 1}, (row + col) % 2 ? "BrickA" : "BrickB", &wall);
    // A single column of a hundred bricks, far to the side of the view. They reuse the names
    // brick0 to brick99, so a brick's name alone does not tell the two walls apart.
    GameObject& parked = scene->CreateObject("lvl2");
    parked.transform().SetLocalPosition({0, 1.05f, 5000});
    for (int i = 0; i < 100; ++i)
        Box("brick" + std::to_string(i), {0, i * 0.5f, 0}, {0.5f, 0.5f, 1}, "BrickA", &parked);

    GameObject& fire = scene->CreateObject("Fire");
    fire.transform().SetLocalPosition({30, 1, 3});
    auto& particles = fire.AddComponent<ParticleSystem>();
    particles.color = {1, 0.5f, 0.1f, 0.9f};
    particles.additive = true;
    particles.Play();

    scene->CreateObject("EventSystem").AddComponent<EventSystem>();
    GameObject& canvas = scene->CreateObject("Menu");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<GraphicRaycaster>();
    GameObject& play = scene->CreateObject("PlayButton", &canvas);
    const Rect r = kButtonRect;
    // Turns the lower-left rectangle into a centre measured from the middle of a 1280 by 720
    // canvas: x is 540 + 100 - 640 = 0 and y is 120 + 45 - 360 = -195.
    play.transform().SetLocalPosition({r.x + r.width / 2 - 640, r.y + r.height / 2 - 360, 0});
    auto& rect = play.AddComponent<RectTransform>();
    rect.width = r.width;
    rect.height = r.height;
    play.AddComponent<Image>().sprite = res.FindSprite("ButtonGreen");
    play.AddComponent<Button>();
    GameObject& label = scene->CreateObject("PlayText", &play);
    auto& labelRect = label.AddComponent<RectTransform>();
    labelRect.width = r.width;
    labelRect.height = r.height;
    auto& text = label.AddComponent<Text>();
    text.text = "PLAY";
    text.fontSize = 44;
    text.bold = true;
    text.color = Color::white();
    GameObject& title = scene->CreateObject("Title", &canvas);
    title.transform().SetLocalPosition({0, 250, 0});
    auto& titleRect = title.AddComponent<RectTransform>();
    titleRect.width = 900;
    titleRect.height = 90;
    auto& titleText = title.AddComponent<Text>();
    titleText.text = "Wall Breaker — Стена — 壁を壊せ — 벽";
    titleText.fontSize = 56;
    titleText.bold = true;
    titleText.color = Color::white();
    GameObject& meter = scene->CreateObject("Meter", &canvas);
    meter.transform().SetLocalPosition({-440, -300, 0});
    auto& meterRect = meter.AddComponent<RectTransform>();
    meterRect.width = 300;
    meterRect.height = 30;
    meter.AddComponent<Image>().sprite = res.FindSprite("Bar");
}

}  // namespace desktoptest

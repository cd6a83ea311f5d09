/*
 * Builds in code the scene that level tests play in, then drives it and reads back its results.
 * The constructor fills the registry, creates the scene on the fixture's store, log and headless
 * services, and runs the Build steps, which find one another's objects by name and share the
 * manager pointers set by BuildManagers. After Begin, a test moves time on with Frames or
 * PlayInput, and the counting helpers read the log and the audio record. The scene points back
 * into the fixture's own sprites, so the fixture has to stay where it was built.
 */
#include "support/RunFixture.h"

#include "AppReview.h"
#include "Brick.h"
#include "Dreifuoti.h"
#include "Finger.h"
#include "FinishZone.h"
#include "Leaderboard.h"
#include "LvlUnlockedAnim.h"
#include "MenuTranslate.h"
#include "app/GameRegistry.h"
#include "engine/core/Audio.h"
#include "engine/core/SceneRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/AudioSource.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Bit flags, so that one argument can ask for several parts: kImage | kButton is 3.
enum Parts : unsigned { kImage = 1, kButton = 2, kText = 4 };

// A UI object the way the shipped scene holds it: active, its parts switched off until shown.
GameObject& Ui(engine::Scene& scene, const std::string& name, unsigned parts, GameObject* parent) {
    // Because each part starts switched off, a test that finds it on knows that something switched
    // it on after this call.
    GameObject& o = scene.CreateObject(name, parent);
    if (parts & kImage) o.AddComponent<engine::Image>().SetEnabled(false);
    if (parts & kButton) o.AddComponent<engine::Button>().SetEnabled(false);
    if (parts & kText) o.AddComponent<engine::Text>().SetEnabled(false);
    return o;
}

// Makes an object without a parent, so the position is in world coordinates. An empty tag leaves
// the object's tag untouched.
GameObject& Placed(engine::Scene& scene, const std::string& name, Vector3 at, const std::string& tag = "") {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition(at);
    if (!tag.empty()) o.SetTag(tag);
    return o;
}

engine::Canvas& AddCanvas(engine::Scene& scene, const std::string& name, bool shown) {
    GameObject& o = scene.CreateObject(name);
    auto& canvas = o.AddComponent<engine::Canvas>();
    o.AddComponent<engine::CanvasScaler>();
    o.AddComponent<engine::GraphicRaycaster>();
    // The scaler and raycaster follow the canvas's own switch, so a hidden canvas starts with all
    // three off.
    canvas.SetEnabled(shown);
    o.GetComponent<engine::CanvasScaler>()->SetEnabled(shown);
    o.GetComponent<engine::GraphicRaycaster>()->SetEnabled(shown);
    return canvas;
}

}  // namespace

RunFixture::RunFixture(bool begin) {
    // The scene is handed this registry, so the kinds are registered before it is created.
    RegisterAllKinds(registry);
    scene = std::make_unique<engine::Scene>(registry, services.MakePlatform(store, log, nullptr),
                                            engine::MakePhysicsWorld);
    // A fixed day keeps whatever depends on the scene's clock the same on every run.
    scene->clock().SetFixedDate(engine::Date{2026, 12, 23});
    engine::Material green;
    green.name = "GreenMaterial";
    engine::Material red;
    red.name = "BrickRed";
    // Has to come before BuildWalls, which looks BrickRed up by name for each brick.
    scene->resources().Add(green);
    scene->resources().Add(red);
    // Names run from 1 and the array from 0: sizeSteps[0] is BallSize1 and sizeSteps[9] is
    // BallSize10.
    for (int n = 1; n <= 10; ++n) sizeSteps[n - 1] = Named("BallSize" + std::to_string(n));
    // Managers come first because BuildCameras and BuildCanvases write through run, which is null
    // until then. Those two also look up objects they have just made, so a renamed object must be
    // renamed in its lookups too.
    BuildManagers();
    BuildTrack();
    BuildCameras();
    BuildCanvases();
    BuildWalls();
    // Begin comes last, when the whole scene exists. With begin false the test must call Begin
    // itself after its changes.
    if (begin) Begin();
}

void RunFixture::BuildManagers() {
    GameObject& internal = scene->CreateObject("Internal");
    internal.SetTag("Internal");
    auto& resources = internal.AddComponent<Graniteworks::ResourceManager>();
    // Stores the address of the fixture's sprite, so a test can compare an image's sprite with
    // soundOn by pointer.
    resources.soundOn = &soundOn;
    resources.soundOff = &soundOff;
    internal.AddComponent<MenuTranslate>();
    internal.AddComponent<Leaderboard>().leaderboardId = "coins";
    internal.AddComponent<AppReview>();
    internal.AddComponent<engine::AudioSource>().clip = "catapultLaunch";
    bricks = &internal.AddComponent<Graniteworks::BrickManager>();
    bricks->pirkimas = &selectedMode;
    bricks->pirkimas_neapibreztas = &otherMode;
    run = &internal.AddComponent<Graniteworks::PlayerManager>();
    controls = &internal.AddComponent<Graniteworks::Controls>();
    // A banner strip along the bottom of the screen, where touches must not aim.
    controls->bannerArea = engine::Rect{0, 0, 1280, 100};
    menu = &internal.AddComponent<Graniteworks::Menu>();
}

void RunFixture::BuildTrack() {
    // The box is 1 high and centred at y = -0.5, so its top lies at y = 0, the level on which the
    // lowest bricks rest.
    GameObject& ground = Placed(*scene, "Ground", {0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({400, 1, 160});
    Placed(*scene, "p1", {-30, 2, 0}, "p1");
    Placed(*scene, "p2", {-50, 6, 0}, "p2");
    Placed(*scene, "p3", {-70, 10, 0}, "p3");
    // Stands exactly at p1, the first of the three stage markers.
    GameObject& catapult = Placed(*scene, "Catapult", {-30, 2, 0}, "catapult");
    // As in the shipped scene: the bucket's own y is the pull axis, its own z the sideways one.
    GameObject& bucket = scene->CreateObject("Kaus", &catapult);
    bucket.SetTag("Kaus");
    bucket.transform().SetLocalPosition({0, 2.4f, 0});
    bucket.transform().SetLocalEulerAngles({90, 0, 0});
    GameObject& rest = scene->CreateObject("BallMet", &bucket);
    rest.SetTag("BallMet");
    // The bucket's quarter turn about x carries its own -z to world up. With the catapult at y = 2
    // and the bucket 2.4 above it, the resting place is at y = 2 + 2.4 + 2.85 = 7.25, straight
    // above x = -30.
    rest.transform().SetLocalPosition({0, 0, -2.85f});
    for (int n = 1; n <= 9; ++n) {
        // All nine share one spot, 25 to the side of the walls, which stand at z = 0.
        GameObject& ball = Placed(*scene, "ball" + std::to_string(n), {40, 3, 25});
        ball.AddComponent<engine::MeshRenderer>().mesh = "sphere";
        ball.AddComponent<engine::SphereCollider>();
        auto& body = ball.AddComponent<engine::Rigidbody>();
        body.SetMass(2);
        // Freezing every axis keeps the overlapping balls from falling or pushing each other apart
        // while they wait.
        body.SetConstraints(engine::RigidbodyConstraints::FreezeAll);
        ball.AddComponent<Dreifuoti>().SetEnabled(false);
        // Only ball8 carries a particle child, so code that looks for FireParticle finds a single
        // one.
        if (n == 8) scene->CreateObject("FireParticle", &ball).AddComponent<engine::ParticleSystem>();
    }
    // Spans x 29 to 31, y 0 to 4 and z -8 to 8, between the catapult at x = -30 and the walls at x
    // = 40.
    GameObject& finish = Placed(*scene, "FinishZone", kFinishZoneAt);
    auto& trigger = finish.AddComponent<engine::BoxCollider>();
    trigger.SetSize(kFinishZoneSize);
    // A trigger reports contact without blocking, so a ball can pass through to the wall behind
    // it.
    trigger.SetTrigger(true);
    finish.AddComponent<Graniteworks::FinishZone>();
    Placed(*scene, "FinCamT", {42, 1.5f, 0}, "FinCamT");
    Placed(*scene, "BloodPart", {0, 0, 0}, "BloodPart").AddComponent<engine::ParticleSystem>();
}

void RunFixture::BuildCameras() {
    auto camera = [&](const std::string& name, Vector3 at, Vector3 euler) -> engine::Camera* {
        GameObject& o = Placed(*scene, name, at);
        o.transform().SetLocalEulerAngles(euler);
        auto& c = o.AddComponent<engine::Camera>();
        // Every camera starts off; the one in use is switched on below, so exactly one is enabled
        // at the start.
        c.SetEnabled(false);
        return &c;
    };
    run->mainCamera = camera("MainCamera", {-62, 27, -4}, {29, 60, 0});
    run->initCamera = camera("InitCamera", {-50, 13, 0}, {18.7f, 90, 0});
    run->finishCamera = camera("FinishCamera", {-41, 53, 25}, {59, 156, 0});
    // Looks along +z at the waiting balls: 5.5 away and tilted 8 degrees down, its centre line
    // drops about 0.77, from y = 3.8 to about 3.03, close to the balls' y = 3.
    run->chooseCamera = camera("ChooseCamera", {40, 3.8f, 19.5f}, {8, 0, 0});
    run->chooseCamera->SetEnabled(true);
    // Needs the camera to exist already: Object dereferences the result of the search without a
    // check.
    GameObject& finishCamera = Object("FinishCamera");
    finishCamera.SetTag("CamFinish");
    finishCamera.AddComponent<engine::AudioSource>().clip = "bricksHit";
}

void RunFixture::BuildCanvases() {
    engine::Scene& s = *scene;
    // Only this canvas is shown at first, so a test starts on the menu.
    AddCanvas(s, "Canvas", true);
    run->gameplayCanvas = &AddCanvas(s, "CanvasGameplay", false);
    run->sucessCanvas = &AddCanvas(s, "CanvasSuccess", false);
    run->failCanvas = &AddCanvas(s, "CanvasFail", false);
    AddCanvas(s, "CanvasChoose", false);
    GameObject* menuCanvas = &Object("Canvas");
    GameObject* gameplay = &Object("CanvasGameplay");
    GameObject* success = &Object("CanvasSuccess");
    GameObject* choose = &Object("CanvasChoose");

    for (const char* name : {"MapButton", "ButtonTypeStandard", "ButtonTypeRandom", "ButtonTypeEndless",
                             "ButtonTypeDaily", "SoundButton"}) {
        GameObject& button = Ui(s, name, kImage | kButton, menuCanvas);
        // Ui leaves its parts off, but the menu is visible from the start, so its widgets are
        // switched on again here.
        button.GetComponent<engine::Image>()->SetEnabled(true);
        button.GetComponent<engine::Button>()->SetEnabled(true);
    }
    Ui(s, "OverallScore", kText, menuCanvas).GetComponent<engine::Text>()->SetEnabled(true);
    // Takes the names from MenuTranslate's own list, so a label added there gets its text object
    // without a change here.
    for (const MenuTranslateLabel& label : MenuTranslate::RequiredLabels())
        Ui(s, std::string(label.object), kText, gameplay);

    GameObject& finger = Ui(s, "Finger", kImage, gameplay);
    finger.transform().SetLocalPosition({0, 100, 0});
    finger.AddComponent<Finger>();
    for (const char* name : {"NewStageType3Image", "Stage3ReachedImage", "NewLvlUnlockImage"}) {
        GameObject& banner = Ui(s, name, kImage, gameplay);
        // Parked 1000 to the side of the canvas's origin, so a test can tell a banner that has
        // moved from one still waiting.
        banner.transform().SetLocalPosition({1000, 0, 0});
        banner.AddComponent<LvlUnlockedAnim>();
    }
    // Of the three banners only this one is tagged, so a search by this tag has one possible
    // result.
    Object("NewLvlUnlockImage").SetTag("LvlUnlocked");

    for (const char* name : {"ButtonNextLvlSuccess", "ButtonRestartSuccess", "ButtonMenuSuccess",
                             "ButtonClaimDefault", "ButtonClaimDouble"})
        Ui(s, name, kImage | kButton, success);
    for (const char* name : {"CoinsTextLastActual", "TextSliderActual", "TextSliderTarget",
                             "TextClaimDefault", "TextClaimDouble", "TextClaimDoubleAd"})
        Ui(s, name, kText, success);
    for (const char* name :
         {"ImageCoinsActual", "FillSliderActual", "ImageCoinsClaimDefault", "ImageCoinsClaimDouble"})
        Ui(s, name, kImage, success);
    // FillSliderActual must already exist, as Get dereferences what it finds; the loop above makes
    // it.
    Ui(s, "SliderActual", 0, success).AddComponent<engine::Slider>().fillImage =
        &Get<engine::Image>("FillSliderActual");
    // Unlike SliderActual it gets no fill image.
    Ui(s, "SliderTarget", 0, success).AddComponent<engine::Slider>();
    for (const char* name : {"SkipLvlDialog", "SkipLvlGoldImage"}) Ui(s, name, kImage, success);
    for (const char* name : {"SkipLvlNoButton", "SkipLvlGoldButton", "SkipLvlVideoButton"})
        Ui(s, name, kImage | kButton, success);
    for (const char* name : {"SkipLvlText", "SkipLvlGoldText", "SkipLvlVideoText"})
        Ui(s, name, kText, success);

    Ui(s, "ChooseCostText", kText, choose);
    Ui(s, "ChooseCostImage", kImage, choose);
    Ui(s, "ButtonChooseUnlock", kImage | kButton, choose);
    run->sizePropertyImage = Ui(s, "SizePropertyImage", kImage, choose).GetComponent<engine::Image>();
    // The ten properties are separate fields, so a table of their addresses lets one loop fill
    // them: property1 gets BallSize1 and property10 gets BallSize10.
    const engine::Sprite** steps[] = {&run->property1, &run->property2, &run->property3, &run->property4,
                                      &run->property5, &run->property6, &run->property7, &run->property8,
                                      &run->property9, &run->property10};
    for (int n = 0; n < 10; ++n) *steps[n] = &sizeSteps[n];
    run->revwardedVideoSprite = &videoReady;
    run->disabledVideoSprite = &videoOff;
}

void RunFixture::BuildWalls() {
    auto wall = [&](const std::string& name) -> GameObject& {
        GameObject& w = scene->CreateObject(name);
        w.transform().SetPosition({40, 0.6f, 0});
        return w;
    };
    auto brick = [&](GameObject& w, const std::string& name, Vector3 at) -> GameObject& {
        GameObject& b = scene->CreateObject(name, &w);
        b.SetTag("Brick");
        // Set as a world position after the brick gets its parent, so the wall's own height of 0.6
        // is not added: a brick given y = 0.25 is at 0.25.
        b.transform().SetPosition(at);
        // A unit box becomes 0.5 high and 1 wide across the track. Centred at y = 0.25 it rests on
        // the ground; one centred at 0.75 rests on top of it.
        b.transform().SetLocalScale({0.5f, 0.5f, 1});
        b.AddComponent<engine::MeshRenderer>().material = scene->resources().FindMaterial("BrickRed");
        b.AddComponent<engine::BoxCollider>();
        b.AddComponent<Graniteworks::Brick>();
        return b;
    };
    // All 105 walls share one position. Those without bricks still exist, so a lookup by any
    // level's name succeeds.
    for (int n = 1; n <= 100; ++n) wall("lvl" + std::to_string(n));
    for (int n = 1; n <= 5; ++n) wall("extralvl" + std::to_string(n));
    for (int i = 0; i < 3; ++i)
        brick(Object("lvl1"), "lvl1brick" + std::to_string(i + 1), {40, 0.25f, i - 1.0f});
    brick(Object("lvl3"), "lvl3brick1", {40, 0.25f, -0.5f});
    brick(Object("lvl3"), "lvl3brick2", {40, 0.25f, 0.5f}).AddComponent<engine::SphereCollider>();
    brick(Object("extralvl3"), "extralvl3brick1", {40, 0.25f, 0});
    brick(Object("extralvl3"), "extralvl3brick2", {40, 0.75f, 0});
}

void RunFixture::Frames(int n, float seconds) {
    for (int i = 0; i < n; ++i) {
        // Applied before the frame runs, so scripts see this step of the input in the same frame.
        input.ApplyNextFrame(scene->input());
        // A new runner for every frame works because what lasts between frames is kept in the
        // scene.
        engine::SceneRunner(*scene).Frame(seconds);
    }
}

// Checks for idle first, so with no scripted input left it runs no frame at all.
void RunFixture::PlayInput(float seconds) {
    while (!input.idle()) Frames(1, seconds);
}

void RunFixture::StartAttempt() {
    run->SetUpOnStart();
    bricks->ResetBricksPos();
    bricks->PrepareCurrentLevel();
    bricks->UnfreezeLvl();
    menu->SetMenuCanvasShown(false);
    // Set last, once the run, the bricks and the canvases are ready for play.
    controls->isPlaying = true;
}

// Writes only to the store. Stage 2, level 7 gives gwk_currentStage = 2 and gwk_currentLvlStg2 =
// 7, and the level keys of other stages keep their values.
void RunFixture::SetStandardLevel(int stage, int level) {
    store.SetInt("gwk_gameType", 1);
    store.SetInt("gwk_currentStage", stage);
    store.SetInt("gwk_currentLvlStg" + std::to_string(stage), level);
}

// Looks at error lines only, with an exact, case-sensitive match; an empty part matches any error
// line.
bool RunFixture::LoggedErrorContaining(const std::string& part) const {
    for (const auto& l : log.lines())
        if (l.level == engine::LogLevel::Error && l.text.find(part) != std::string::npos) return true;
    return false;
}

int RunFixture::ErrorCount() const {
    int n = 0;
    // The comparison adds 1 for an error line and 0 for any other.
    for (const auto& l : log.lines()) n += l.level == engine::LogLevel::Error;
    return n;
}

int RunFixture::SoundsPlayed(const std::string& clip) const {
    int n = 0;
    // Compares whole clip names and counts repeats, so one clip played twice gives 2.
    for (const auto& played : scene->audio().played()) n += played.clip == clip;
    return n;
}

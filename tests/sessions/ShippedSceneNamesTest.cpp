// The shipped scene holds every object the game's code looks up, with the components the code
// takes from it, every button bound to the handler the game expects, and every dialog hidden
// until it is shown.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <span>

#include "Controls.h"
#include "Menu.h"
#include "MenuDialogs.h"
#include "MenuTranslate.h"
#include "PrizeWheel.h"
#include "RewardedAdController.h"
#include "app/GameSession.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenGeometry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "sessions/Player.h"
#include "support/DialogButtonHandlers.h"

namespace sessions {
namespace {

using engine::GameObject;
using Graniteworks::Dialog;
using std::string;

// Gives each component type a plain function of one signature, so that the table below can pick
// the check by a string.
template <class T>
bool HasKind(const GameObject& o) {
    return o.GetComponent<T>() != nullptr;
}
using KindTest = std::function<bool(const GameObject&)>;
// The strings passed to Want are keys of this table and are looked up with at(), which throws on
// an unknown one: a new kind needs its row here before it is used.
const std::map<string, KindTest> kKinds = {
    {"Image", HasKind<engine::Image>},
    {"Button", HasKind<engine::Button>},
    {"Text", HasKind<engine::Text>},
    {"Canvas", HasKind<engine::Canvas>},
    {"CanvasScaler", HasKind<engine::CanvasScaler>},
    {"GraphicRaycaster", HasKind<engine::GraphicRaycaster>},
    {"Slider", HasKind<engine::Slider>},
    {"ScrollRect", HasKind<engine::ScrollRect>},
    {"MeshRenderer", HasKind<engine::MeshRenderer>},
    {"ParticleSystem", HasKind<engine::ParticleSystem>},
    {"Menu", HasKind<Graniteworks::Menu>},
    {"Controls", HasKind<Graniteworks::Controls>},
    {"MenuTranslate", HasKind<MenuTranslate>},
    {"PrizeWheel", HasKind<PrizeWheel>},
    {"RewardedAdController", HasKind<RewardedAdController>},
};

// Looked up by name, or by tag after "tag:".
using Wanted = std::map<string, std::vector<string>>;

// Adds to what is already wanted under the same lookup, so several sources can each ask for their
// own components of one object. A kind listed twice is only checked twice. An empty list still
// creates the entry, and so still demands that the object exists.
void Want(Wanted& wanted, const string& lookup, const std::vector<string>& kinds) {
    auto& all = wanted[lookup];
    all.insert(all.end(), kinds.begin(), kinds.end());
}

// A button is asked for an Image as well, because a dialog's button is drawn by one and hidden by
// switching both off.
void WantDialog(Wanted& wanted, const Dialog& dialog) {
    for (const string& name : dialog.images) Want(wanted, name, {"Image"});
    for (const string& name : dialog.buttons) Want(wanted, name, {"Image", "Button"});
    for (const string& name : dialog.texts) Want(wanted, name, {"Text"});
}

namespace d = Graniteworks::MenuDialogs;
// Read by both the lookup test and the hidden-at-start test. The claim buttons and the level map's
// dialogs are added separately there, as the latter are built for a number of levels.
const Dialog* const kMenuDialogs[] = {
    &d::kExit,     &d::kPause,     &d::kUnlockBall, &d::kNotEnoughtBall, &d::kLockedBall,   &d::kSkipLvl,
    &d::kWatchAd,  &d::kWheelFace, &d::kWheelSpin,  &d::kPrize,          &d::kAdWarning,    &d::kSettings,
    &d::kLanguage, &d::kRate,      &d::kLogin,      &d::kNoInternet,     &d::kConsentError,
};

// Collects each name and tag together with the components needed on it. An object the code starts
// to look up has to be added here, or its absence from the scene goes unnoticed by these tests.
Wanted EverythingTheCodeLooksUp() {
    Wanted wanted;
    for (const Dialog* dialog : kMenuDialogs) WantDialog(wanted, *dialog);
    WantDialog(wanted, d::kClaimButtons);
    WantDialog(wanted, d::kLeaveButtons);
    WantDialog(wanted, d::Levels(100));
    WantDialog(wanted, d::LevelLocks(100));
    for (const MenuTranslateLabel& label : MenuTranslate::RequiredLabels())
        Want(wanted, string(label.object), {"Text"});
    const std::vector<string> canvas = {"Canvas", "CanvasScaler", "GraphicRaycaster"};
    for (const char* name : {"Canvas", "CanvasGameplay", "CanvasSuccess", "CanvasFail", "CanvasChoose"})
        Want(wanted, name, canvas);
    // These three share one object, the one whose Menu instance the menu and dialog buttons name
    // as their click target.
    Want(wanted, "tag:Internal", {"Menu", "Controls", "MenuTranslate"});
    Want(wanted, "tag:ads", {"RewardedAdController"});
    Want(wanted, "PrizeWheelFonasImage", {"PrizeWheel"});
    Want(wanted, "WheelText", {"Text"});
    Want(wanted, "Viewport", {"ScrollRect"});
    for (const char* mode :
         {"ButtonTypeStandard", "ButtonTypeRandom", "ButtonTypeEndless", "ButtonTypeDaily"})
        Want(wanted, mode, {"Image", "Button", "Menu"});
    // Each level button carries its own Menu, because its click runs on that instance and reads
    // the button's name. The Image and Button checks come from the dialog lists.
    for (int n = 1; n <= 100; ++n) Want(wanted, "ButtonLvl" + std::to_string(n), {"Menu"});
    // The menu's own buttons, the chooser's, and what the run and the start-up take by name.
    for (const char* button :
         {"ButtonPlay", "MapButton", "ButtonBall", "ButtonMore", "ButtonLeaderboard", "ButtonWheel",
          "ButtonRate", "ButtonNoAds", "ButtonPause", "ButtonBallLeft", "ButtonBallRight", "ButtonBallBack",
          "ButtonChooseUnlock", "ButtonRestartFail", "ButtonMenuFail", "ButtonNextLvlSuccess", "SoundButton"})
        Want(wanted, button, {"Image", "Button"});
    for (const char* text : {"OverallScore", "ChooseCostText", "CoinsTextLastActual", "TextSliderActual",
                             "TextSliderTarget", "NewStageType3Text"})
        Want(wanted, text, {"Text"});
    for (const char* image : {"ChooseCostImage", "SizePropertyImage", "ImageCoinsActual", "FillSliderActual",
                              "Finger", "NewStageType3Image", "Stage3ReachedImage", "tag:LvlUnlocked"})
        Want(wanted, image, {"Image"});
    Want(wanted, "SliderActual", {"Slider"});
    Want(wanted, "SliderTarget", {"Slider"});
    Want(wanted, "FireParticle", {"ParticleSystem"});
    for (const char* text : {"RunModeText", "RunLevelText", "RunHitsText", "ResultLevelText",
                             "ResultVerdictText", "FailLevelText"})
        Want(wanted, text, {"Text"});
    for (int n = 1; n <= 9; ++n) Want(wanted, "ball" + std::to_string(n), {"MeshRenderer"});
    // The empty list means that the object must exist exactly once but no component is asked of
    // it.
    for (const char* tag : {"tag:Kaus", "tag:BallMet", "tag:FinCamT", "tag:BloodPart", "tag:catapult",
                            "tag:p1", "tag:p2", "tag:p3", "tag:CamFinish"})
        Want(wanted, tag, {});
    return wanted;
}

// Button, handler, besides the dialogs' (support/DialogButtonHandlers.h); all on the main menu
// instance on "Internal".
const std::pair<const char*, const char*> kMenuButtonHandlers[] = {
    {"ButtonPlay", "OnPlayClick"},
    {"MapButton", "ShowLevels"},
    {"ButtonBall", "OnBallClick"},
    {"ButtonMore", "OnMoreClick"},
    {"ButtonLeaderboard", "OnLeaderboardClick"},
    {"ButtonWheel", "OnWatchAdClick"},
    {"ButtonRate", "ShowRate"},
    {"ButtonNoAds", "OnAdWatchClick"},
    {"ButtonPause", "PauseGame"},
    {"ButtonBallLeft", "OnBallLeftClick"},
    {"ButtonBallRight", "OnBallRightClick"},
    {"ButtonBallBack", "OnBallClickBack"},
    {"ButtonRestartFail", "OnRestartClick"},
    {"ButtonMenuFail", "OnMenuClick"},
};

// The test framework builds a new fixture for each test, so every one starts from a freshly begun
// game, and the wheel turned in one test is not turned in the next.
class ShippedSceneNames : public testing::Test {
protected:
    // The scene reference below is bound before this body runs, so Begin works on the same scene
    // that the tests read.
    ShippedSceneNames() : game(PlayerOptions(), false) { game.Begin(); }
    GameSession game;
    // Has to stay declared after game: members are initialised in order of declaration, and this
    // one is taken from it.
    engine::Scene& scene = game.scene();
};

TEST_F(ShippedSceneNames, EveryObjectTheCodeLooksUpExistsOnceWithTheComponentsItTakes) {
    for (const auto& [lookup, kinds] : EverythingTheCodeLooksUp()) {
        // rfind with position 0 can match only at the very start, so this is a prefix test:
        // "tag:ads" gives the key "ads", and a plain name is used whole.
        const bool byTag = lookup.rfind("tag:", 0) == 0;
        const string key = byTag ? lookup.substr(4) : lookup;
        int matches = 0;
        // Counts over all objects instead of trusting Find, which returns a single object and
        // would hide a duplicate. Each comparison adds 0 or 1.
        for (const auto& o : scene.objects()) matches += byTag ? o->tag() == key : o->name() == key;
        // Must end the test on a mismatch, since the pointer found below is dereferenced without a
        // further check.
        ASSERT_EQ(matches, 1) << lookup;
        const GameObject* o = byTag ? scene.FindWithTag(key) : scene.Find(key);
        for (const string& kind : kinds) EXPECT_TRUE(kKinds.at(kind)(*o)) << lookup << " lacks " << kind;
    }
    // Counted by component, because the event system is not in the list of names and tags; exactly
    // one has to be there.
    int eventSystems = 0;
    for (const auto& o : scene.objects()) eventSystems += HasKind<engine::EventSystem>(*o);
    EXPECT_EQ(eventSystems, 1);
}

TEST_F(ShippedSceneNames, EveryButtonCallsTheHandlerTheGameExpects) {
    // The span lets the same check take both tables, whatever their lengths.
    auto check = [this](std::span<const std::pair<const char*, const char*>> table) {
        for (const auto& [name, handler] : table) {
            const auto* button = scene.Find(name)->GetComponent<engine::Button>();
            EXPECT_EQ(button->onClick, string("Menu.") + handler) << name;
            EXPECT_EQ(button->onClickTarget, "Internal") << name;
            // The scene stores handlers as text such as "Menu.OnPlayClick", so a matching string
            // is not enough: the registry must also know a handler by that name.
            EXPECT_TRUE(scene.registry().HasHandler(button->onClick)) << name;
        }
    };
    check(kMenuButtonHandlers);
    check(kDialogButtonHandlers);
    // The level and mode buttons read their own object's name, through their own instance.
    std::vector<std::pair<string, string>> own = {{"ButtonTypeStandard", "OnClickLevelType"},
                                                  {"ButtonTypeRandom", "OnClickLevelType"},
                                                  {"ButtonTypeEndless", "OnClickLevelType"},
                                                  {"ButtonTypeDaily", "OnClickLevelType"}};
    for (int n = 1; n <= 100; ++n) own.push_back({"ButtonLvl" + std::to_string(n), "OnLvlClick"});
    for (const auto& [name, handler] : own) {
        const auto* button = scene.Find(name)->GetComponent<engine::Button>();
        EXPECT_EQ(button->onClick, "Menu." + handler) << name;
        EXPECT_EQ(button->onClickTarget, "") << name;
    }
    // Each mode button shows the name of the mode it picks.
    EXPECT_EQ(scene.Find("TextTypeRandom")->transform().parent(),
              &scene.Find("ButtonTypeEndless")->transform());
    // The labels run crosswise to the buttons, TextTypeEndless on ButtonTypeRandom and the reverse
    // above. Pairing them by name would put the wrong mode's word on both.
    EXPECT_EQ(scene.Find("TextTypeEndless")->transform().parent(),
              &scene.Find("ButtonTypeRandom")->transform());
    // One label stands in for the hundred: the number a level button shows must agree with the
    // number in its name.
    EXPECT_EQ(scene.Find("TextLvl42")->GetComponent<engine::Text>()->text, "42");
}

TEST_F(ShippedSceneNames, EveryDialogIsHiddenAtTheStart) {
    std::vector<const Dialog*> dialogs(std::begin(kMenuDialogs), std::end(kMenuDialogs));
    // Kept as named locals because the list stores their addresses; they have to live until the
    // loops below are done.
    const Dialog levels = d::Levels(100), locks = d::LevelLocks(100);
    for (const Dialog* dialog : {&d::kClaimButtons, &levels, &locks}) dialogs.push_back(dialog);
    // Takes the base Component, so one check serves images, buttons and texts alike.
    auto off = [&](const string& name, const engine::Component* c) { EXPECT_FALSE(c->enabled()) << name; };
    for (const Dialog* dialog : dialogs) {
        for (const string& name : dialog->images) off(name, scene.Find(name)->GetComponent<engine::Image>());
        for (const string& name : dialog->buttons) {
            // Both are checked: an enabled Image would be drawn, and an enabled Button would be
            // live before its dialog opens.
            off(name, scene.Find(name)->GetComponent<engine::Image>());
            off(name, scene.Find(name)->GetComponent<engine::Button>());
        }
        for (const string& name : dialog->texts) off(name, scene.Find(name)->GetComponent<engine::Text>());
    }
    off("WheelText", scene.Find("WheelText")->GetComponent<engine::Text>());
    // The dialogs' canvas draws nothing else: all it holds switches with its dialogs.
    const GameObject* dialogsCanvas = scene.Find("CanvasDialogs");
    ASSERT_NE(dialogsCanvas, nullptr);
    for (const auto& o : scene.objects()) {
        // Compares the canvas that owns the object, so whatever hangs below CanvasDialogs is
        // covered even when no dialog list names it.
        if (engine::OwningCanvas(*o) != dialogsCanvas->GetComponent<engine::Canvas>()) continue;
        for (const auto* image : o->GetComponents<engine::Image>()) off(o->name(), image);
        for (const auto* text : o->GetComponents<engine::Text>()) off(o->name(), text);
    }
}

// The wheel turns counter-clockwise by its angle; whatever sector the angle falls in, that
// sector's wedge and label are the ones under the pointer.
TEST_F(ShippedSceneNames, TheSectorOfTheWheelAngleIsTheOneUnderThePointer) {
    engine::Transform& wheel = scene.Find("WheelImage")->transform();
    auto centre = [&](const string& name) {
        engine::Rect r = *engine::ScreenRect(*scene.Find(name));
        return engine::Vector2{r.x + r.width / 2, r.y + r.height / 2};
    };
    // Both points are measured before the wheel turns. The hub is the centre of the wheel's own
    // rectangle, taken here as the point it turns about.
    const engine::Vector2 hub = centre("WheelImage"), pointer = centre("WheelArrowImage");
    // The direction from the hub to the pointer in degrees, so the wedge check below does not
    // assume on which side of the wheel the pointer sits.
    const float pointerAngle = std::atan2(pointer.y - hub.y, pointer.x - hub.x) * 180 / 3.14159265f;
    for (int n = 1; n <= 8; ++n)
        for (float within : {2.0f, 22.5f, 43.0f}) {
            // Sector n covers 45 degrees from 45 * (n - 1). The three offsets try it near its
            // start, in its middle and near its end: sector 3 is tested at 92, 112.5 and 133.
            const float angle = 45.0f * static_cast<float>(n - 1) + within;
            wheel.SetRotation(engine::Quaternion::Euler(0, 0, angle));
            // Reads the angle back, since the sector depends on it being reported in the 0 to 360
            // range; the largest one tried is 358.
            ASSERT_NEAR(wheel.eulerAngles().z, angle, 0.01f);
            string nearest;
            float best = 1e9f;
            // The label closest to the pointer on the screen counts as the one under it. All eight
            // are measured again for each angle, as they move with the wheel.
            for (int k = 1; k <= 8; ++k) {
                const string label = "Prize" + std::to_string(k) + "Text";
                engine::Vector2 at = centre(label);
                float dist = std::hypot(at.x - pointer.x, at.y - pointer.y);
                if (dist < best) best = dist, nearest = label;
            }
            EXPECT_EQ(nearest, "Prize" + std::to_string(n) + "Text") << "angle " << angle;
            // A wedge is a pie of an eighth, drawn clockwise from its own top: its middle points
            // 67.5 degrees counter-clockwise from its own x axis.
            const engine::Transform& wedge = scene.Find("Prize" + std::to_string(n) + "Image")->transform();
            // Turns the wedge's local middle direction into a world direction, so the wedge's own
            // rotation and that of the wheel are both included.
            engine::Vector3 middle = wedge.TransformDirection(
                {std::cos(67.5f * 3.14159265f / 180), std::sin(67.5f * 3.14159265f / 180), 0});
            // Without the remainder two nearly equal directions can differ by almost a full turn:
            // a difference of 350 degrees becomes -10.
            float off =
                std::remainder(std::atan2(middle.y, middle.x) * 180 / 3.14159265f - pointerAngle, 360.0f);
            // Half a sector to either side: within 22.5 degrees of its middle, the pointer is
            // inside the wedge.
            EXPECT_LT(std::fabs(off), 22.5f) << "wedge " << n << " at angle " << angle;
        }
}

// A touch outside the reserved rectangle while aiming pulls the catapult; resume lies inside it.
TEST_F(ShippedSceneNames, ResumeLiesInTheReservedRectangleLikeThePauseButton) {
    // Taken from the running Controls component, so the test follows the rectangle if its size or
    // place changes.
    const engine::Rect reserved =
        scene.FindWithTag("Internal")->GetComponent<Graniteworks::Controls>()->bannerArea;
    for (const char* name : {"PauseNoButton", "ButtonPause"}) {
        engine::Rect r = *engine::ScreenRect(*scene.Find(name));
        // Two opposite corners are enough, because both shapes are rectangles with sides parallel
        // to the screen's.
        EXPECT_TRUE(reserved.Contains({r.x, r.y}) && reserved.Contains({r.x + r.width, r.y + r.height}))
            << name;
    }
}

}  // namespace
}  // namespace sessions

#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace engine;
using uitest::Clicks;
using uitest::UiFixture;

namespace {

// A menu canvas with a button in the middle whose handler lives on the "Internal" object, as
// the menu's do, and a second button on the right that carries its own handler component.
class ClickScene : public UiFixture {
public:
    GameObject& internal = scene.CreateObject("Internal");
    Clicks& internalClicks = internal.AddComponent<Clicks>();
    GameObject& canvas = AddCanvas("Canvas");
    Button& play = AddButton("PlayButton", canvas, {0, 0}, {200, 100}, "Clicks.OnClick", "Internal");
    Button& level = AddButton("ButtonLvl1", canvas, {400, 0}, {100, 100});
    Clicks& levelClicks = level.gameObject().AddComponent<Clicks>();

    static constexpr Vector2 kPlay{640, 360};
    static constexpr Vector2 kLevel{1040, 360};
};

}  // namespace

TEST(Click, TapCallsTheHandlerOnItsTargetObject) {
    ClickScene s;
    s.Tap(ClickScene::kPlay);
    EXPECT_EQ(s.internalClicks.count, 1);
    EXPECT_EQ(s.levelClicks.count, 0);
    s.Tap(ClickScene::kLevel);  // no target: the button's own object
    EXPECT_EQ(s.levelClicks.count, 1);
    EXPECT_EQ(s.internalClicks.count, 1);
    s.Tap({100, 100});  // on no button
    EXPECT_EQ(s.internalClicks.count + s.levelClicks.count, 2);
    EXPECT_TRUE(s.scene.log().lines().empty());
}

TEST(Click, OnlyAReleaseOverThePressedButtonClicks) {
    ClickScene s;
    s.finger.Press(ClickScene::kPlay);
    s.finger.Release(ClickScene::kLevel);
    s.finger.Press(ClickScene::kLevel);
    s.finger.Release(ClickScene::kPlay);
    s.finger.Drag(ClickScene::kPlay, 400, 0, 4);  // ends over the level button
    s.Play();
    EXPECT_EQ(s.internalClicks.count + s.levelClicks.count, 0);

    // A press held over several frames clicks when it ends where it began.
    s.finger.Press(ClickScene::kPlay);
    s.Frame();
    s.Frame();
    s.finger.Release(ClickScene::kPlay + Vector2{90, 40});
    s.Play();
    EXPECT_EQ(s.internalClicks.count, 1);
    EXPECT_EQ(s.levelClicks.count, 0);
}

TEST(Click, TapOnAChildImageClicksTheButtonAbove) {
    ClickScene s;
    s.AddImage("PlayIcon", s.play.gameObject(), {-60, 0}, {40, 40});
    s.Tap(ClickScene::kPlay - Vector2{60, 0});
    EXPECT_EQ(s.internalClicks.count, 1);
}

TEST(Click, SwitchedOffOrNotInteractableButtonsDoNotClick) {
    ClickScene s;
    s.play.interactable = false;
    s.Tap(ClickScene::kPlay);
    s.play.interactable = true;
    s.play.SetEnabled(false);
    s.Tap(ClickScene::kPlay);
    EXPECT_EQ(s.internalClicks.count, 0);
    s.play.SetEnabled(true);
    s.Tap(ClickScene::kPlay);
    EXPECT_EQ(s.internalClicks.count, 1);

    // A button that is not interactable still takes the touch from what lies under it.
    Button& cover = s.AddButton("Cover", s.canvas, {0, 0}, {300, 300}, "Clicks.OnClick", "Internal");
    cover.interactable = false;
    s.Tap(ClickScene::kPlay);
    EXPECT_EQ(s.internalClicks.count, 1);
}

TEST(Click, HandlerThatCannotBeCalledLogsTheButtonAndHandler) {
    struct Case {
        const char* handler;
        const char* target;
        const char* line;
    };
    const Case cases[] = {
        {"Menu.OnPlayClick", "Internal",
         "UI: button 'PlayButton' cannot call Menu.OnPlayClick: no such handler"},
        {"Clicks.OnClick", "Missing",
         "UI: button 'PlayButton' cannot call Clicks.OnClick: no object named 'Missing'"},
        {"Clicks.OnClick", "Canvas",
         "UI: button 'PlayButton' cannot call Clicks.OnClick: object 'Canvas' has no component for it"},
        {"", "", "UI: button 'PlayButton' has no handler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ClickScene s;
        s.play.onClick = c.handler;
        s.play.onClickTarget = c.target;
        s.Tap(ClickScene::kPlay);
        EXPECT_EQ(s.internalClicks.count, 0);
        ASSERT_EQ(s.scene.log().lines().size(), 1u);
        EXPECT_EQ(s.scene.log().lines()[0].level, LogLevel::Error);
        EXPECT_EQ(s.scene.log().lines()[0].text, c.line);
    }
}

TEST(Click, HoverAndPressStateForTheRenderer) {
    ClickScene s;
    s.finger.Press(ClickScene::kPlay);
    s.Play();
    EXPECT_EQ(s.events.pressedObject(), &s.play.gameObject());
    EXPECT_EQ(s.events.hoveredObject(), &s.play.gameObject());
    s.Frame();  // held still
    EXPECT_EQ(s.events.pressedObject(), &s.play.gameObject());
    s.finger.Release(ClickScene::kPlay);
    s.Play();
    EXPECT_EQ(s.events.pressedObject(), nullptr);
    EXPECT_EQ(s.events.hoveredObject(), &s.play.gameObject());  // the pointer stays where the finger left
    s.finger.Tap({100, 100});
    s.Play();
    EXPECT_EQ(s.events.hoveredObject(), nullptr);
}

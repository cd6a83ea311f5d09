#pragma once
// The run fixture with every dialog of the menus added: their objects switched off as the shipped
// scene holds them, a Menu instance on each mode and level button, the prize wheel, and the video
// component on the object tagged "ads". Buttons bind their handlers by name, so a test can click
// them as a player would.
#include <string>

#include "PrizeWheel.h"
#include "RewardedAdController.h"
#include "menu/UiObjects.h"
#include "support/RunFixture.h"

struct MenuFixture : RunFixture {
    PrizeWheel* wheel = nullptr;
    RewardedAdController* ads = nullptr;

    // `assetsDir` is where links.json and services.json are read from; empty reads none.
    explicit MenuFixture(bool begin = true, const std::string& assetsDir = "");

    // Clicks the named button as a finished tap does; false when it did not call its handler.
    bool Click(const std::string& button);
    // Presses the back key for one frame.
    void Back();
    // One frame of the video service: a video that is playing ends.
    void FinishVideo() { services.ads.Tick(); }

    template <class T>
    bool Shown(const std::string& name) const {
        return menutest::Shown<T>(*scene, name);
    }
    std::string TextOf(const std::string& name) const;
    int Coins() const { return store.GetInt("gwk_currentCoins"); }
    bool MenuCanvasOn() const;
    // A finished run on the result screen: `coins` earned, `multiplier` for the double claim.
    void FinishRun(int coins, int multiplier);
};

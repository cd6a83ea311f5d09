/*
 * Loads a small scene text with one Menu component and checks that its fields take the values
 * given there. The second test feeds it bad price lists and expects the load to stop. Neither test
 * begins the scene, so an empty platform is enough.
 */
#include <gtest/gtest.h>

#include "Menu.h"
#include "app/GameRegistry.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/scene/SceneLoader.h"

namespace {
// `fields` lands after a comma inside the component, so it must hold at least one member and end
// without a comma.
std::string SceneWithMenu(const std::string& fields) {
    return R"({ "objects": [ { "name": "Internal", "tag": "Internal", "components": [ { "kind": "Menu", )" +
           fields + " } ] } ] }";
}
}  // namespace

TEST(MenuSceneFields, SceneSetsThePricesColoursAndLinks) {
    engine::ComponentRegistry registry;
    RegisterAllKinds(registry);
    engine::Scene scene(registry, {}, engine::MakePhysicsWorld);
    engine::LoadSceneText(scene, "", "menu.json", SceneWithMenu(R"(
        "ballCost": [1, 2, 3, 4, 5, 6, 7, 8, 9], "grayColor": [0.1, 0.2, 0.3], "yellowColor": [1, 1, 0, 0.5],
        "fbLink": "https://a.example/fb", "twitterLink": "https://a.example/tw",
        "gPlusLink": "https://a.example/v", "marketURL": "market://details?id=a")"));
    auto& menu = *scene.Find("Internal")->GetComponent<Graniteworks::Menu>();
    EXPECT_EQ(menu.ballCost, (std::array<int, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Three numbers leave alpha at 1; the fourth of the next colour sets it to 0.5.
    EXPECT_EQ(menu.grayColor, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(menu.yellowColor, (engine::Color{1, 1, 0, 0.5f}));
    EXPECT_EQ(menu.fbLink, "https://a.example/fb");
    EXPECT_EQ(menu.marketURL, "market://details?id=a");
}

TEST(MenuSceneFields, PriceListOfTheWrongLengthStopsTheLoadNamingTheField) {
    // Eight prices, ten prices, and nine of which the last, 9999999999, is above the largest
    // 32-bit int, 2147483647.
    for (const char* prices : {"[1, 2, 3, 4, 5, 6, 7, 8]", "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10]",
                               "[1, 2, 3, 4, 5, 6, 7, 8, 9999999999]"}) {
        engine::ComponentRegistry registry;
        RegisterAllKinds(registry);
        engine::Scene scene(registry, {}, engine::MakePhysicsWorld);
        try {
            engine::LoadSceneText(scene, "", "menu.json",
                                  SceneWithMenu(std::string(R"("ballCost": )") + prices));
            // Reached only when the load did not throw. An exception of another type passes the
            // catch and fails the test as well.
            ADD_FAILURE() << prices << " loaded";
        } catch (const engine::SceneLoadError& e) {
            EXPECT_NE(std::string(e.what()).find("field 'ballCost'"), std::string::npos) << e.what();
        }
    }
}

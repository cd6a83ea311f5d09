#pragma once
// The handlers of the main menu and of every dialog. The main instance sits on the object named
// and tagged "Internal"; each level and mode button carries an instance of its own, because those
// handlers read the name of their own object. Menu keeps no state between calls: every handler
// finds the objects it needs by name when it runs, and the open dialogs are the flags of Controls.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Scene;
}

namespace Graniteworks {

class Controls;

// A dialog as the names of its scene objects. All of them stay active for the whole game; showing
// or hiding the dialog switches only their components, at once: the Image of each image (the
// panel and the extra images), the Button and the Image of each button, the Text of each text.
struct Dialog {
    std::vector<std::string> images{};
    std::vector<std::string> buttons{};
    std::vector<std::string> texts{};
};

// Switches every component of `dialog` on or off. A missing object or component is logged with
// `who` and skipped; the rest of the dialog still switches.
void SetDialogShown(engine::Scene& scene, const Dialog& dialog, bool shown, const std::string& who);
// Switches the canvas of the object named `canvasObject` together with its scaler and raycaster,
// so that it is drawn and takes touches, or neither.
void SetNamedCanvasShown(engine::Scene& scene, const std::string& canvasObject, bool shown,
                         const std::string& who);

class Menu : public engine::Component {
public:
    const std::array<int, 9> ballCost = {1000, 2000, 5000, 7000, 10000, 15000, 20000, 30000, 50000};
    const engine::Color grayColor{0.5f, 0.5f, 0.5f, 1};
    const engine::Color yellowColor{1, 0.95f, 0.042f, 1};

    // The main menu's canvas "Canvas": off while a level is played or the ball chooser is open.
    void SetMenuCanvasShown(bool shown);

    // Ball selection and unlocking.
    // The price of ball `ballNo`; outside 1 to 9 it is ball 1's price, with an error line.
    int GetBallCost(int ballNo) const;
    // Shows the ball `gwk_currentBall` alone on the chooser, with its size and, while it is
    // locked, its price and the unlock button.
    void CheckBallsLocked();

    // Reward dialogs.
    // The result screen offers the two claims in place of restart and menu.
    void HideSuccessButtons();
    // Takes the claim offer away; restart and menu stay as they are.
    void HideClaimButtons();
    // Offers to skip the level; paying with coins needs more coins than the skip costs.
    void ShowSkipLvlDialog();

private:
    // Shows or hides `dialog` and then sets its flag of Controls to match.
    void SwitchDialog(const Dialog& dialog, bool Controls::*flag, bool shown);
};

}  // namespace Graniteworks

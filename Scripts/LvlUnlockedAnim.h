#pragma once
// A banner that slides in from the right, holds, and slides out again; the end of the slide-out
// tells the menu that the unlock news has been shown.
#include "engine/core/Component.h"

class LvlUnlockedAnim : public engine::Component {
public:
    bool animationLeftIsActive = false;
    bool animationStayIsActive = false;
    bool animationRightIsActive = false;
    const float timeToStay = 2.0f;
    float initTimeStay = 0;

    // A start during the slide-out turns the banner back in: both slides at once would cancel out
    // and leave it stuck half-way.
    void StartAnimation() {
        animationLeftIsActive = true;
        animationRightIsActive = false;
    }
    void Update() override;
};

/*
 * Runs the banner through three flags, tested in the order slide-in, hold, slide-out, so that a
 * finished stage hands over within the same Update.
 */
#include "LvlUnlockedAnim.h"

#include "engine/core/Scene.h"
#include "engine/storage/KeyValueStore.h"

namespace {
constexpr float kSlideSpeed = 1000;  // reference pixels per second
// From 1000 to 100 at 1000 a second takes about 0.9 s each way, some 3.8 s with the hold.
constexpr float kShownX = 100;
constexpr float kParkedX = 1000;
}  // namespace

void LvlUnlockedAnim::Update() {
    auto& time = scene().time();
    if (animationLeftIsActive) {
        if (transform().localPosition().x > kShownX) {
            transform().Translate({-kSlideSpeed * time.deltaTime(), 0, 0});
        } else {
            animationLeftIsActive = false;
            animationStayIsActive = true;
            initTimeStay = time.time();
        }
    }
    if (animationStayIsActive && time.time() - initTimeStay > timeToStay) {
        animationStayIsActive = false;
        animationRightIsActive = true;
    }
    if (animationRightIsActive) {
        if (transform().localPosition().x < kParkedX) {
            transform().Translate({kSlideSpeed * time.deltaTime(), 0, 0});
        } else {
            animationRightIsActive = false;
            // Reached only at the parked position, so a restart during the slide-out puts this off
            // until the next one ends.
            scene().store().SetInt("gwk_showLevelDialog", 0);
        }
    }
}

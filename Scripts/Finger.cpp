/*
 * Slides the hint image down from its start position while showFinger is set, counting a sweep at
 * each return to the start.
 */
#include "Finger.h"

#include "engine/core/Lookup.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"

namespace {
const char* kWho = "Finger";
constexpr float kSweepEndY = -300;
constexpr int kSweeps = 4;

void SetImageShown(engine::Scene& scene, bool shown) {
    if (auto* image = engine::RequireNamed<engine::Image>(scene, "Finger", "Image", kWho))
        image->SetEnabled(shown);
}
}  // namespace

void Finger::Start() {
    initPos = transform().localPosition();
}

void Finger::Update() {
    if (!showFinger) return;
    if (transform().localPosition().y > kSweepEndY) {
        transform().Translate({0, -speed * scene().time().deltaTime(), 0}, engine::Space::Self);
        return;
    }
    ++showCountActual;
    transform().SetLocalPosition(initPos);
    // Follows the return to initPos because Hide sets a position of its own. The count is not
    // reset by Show, so a Show after the fourth sweep gives a single sweep more.
    if (showCountActual >= kSweeps) Hide();
}

void Finger::Show() {
    showFinger = true;
    SetImageShown(scene(), true);
}

void Finger::Hide() {
    showFinger = false;
    SetImageShown(scene(), false);
    transform().SetLocalPosition({0, 0, 0});
    scene().store().SetInt("gwk_showFinger", 0);
}

/*
 * Spins the wheel image frame by frame, then turns its resting angle into coins. ActivateWheel
 * picks a random speed and raises wheelRotationActive; Update wears the speed down and, once it is
 * used up, swaps that flag for showDialog and notes the time. When timeToDelay has passed, Update
 * shows the dialog, and UpdatePrizeText reads the angle, writes the prize and changes the coins.
 * Start has to run before ResetWheel, since it stores the orientation that ResetWheel returns to.
 */
#include "PrizeWheel.h"

#include <array>
#include <string>

#include "CoinBalance.h"
#include "engine/core/Lookup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
const char* kWho = "PrizeWheel";
// Eight sectors of 45 degrees make the full 360, matching the eight rewards.
constexpr float kSectorDegrees = 45;
// Degrees per frame; the slowing down is per second, so a spin lasts 15 to 30 s at any frame rate.
constexpr float kMinSpeed = 1.5f, kMaxSpeed = 3.0f, kSlowDownPerSecond = 0.1f;
constexpr int kNoSector = 99;

engine::GameObject* WheelImage(engine::Scene& scene) {
    return engine::RequireObject(scene, "WheelImage", kWho);
}

// Switches one component and not its object, so a button's Image and Button need a call each; a
// component that is not found is passed over.
template <class T>
void Switch(engine::Scene& scene, const std::string& name, const char* kind, bool on) {
    if (auto* c = engine::RequireNamed<T>(scene, name, kind, kWho)) c->SetEnabled(on);
}
}  // namespace

void PrizeWheel::Start() {
    if (engine::GameObject* wheel = WheelImage(scene())) wheelRotationInitQ = wheel->transform().rotation();
    UpdateRewards();
}

void PrizeWheel::UpdateRewards() {
    const std::array<int, 8> rewards = Rewards();
    // Labels count from 1 and the array from 0, so Prize3Text shows rewards[2], which is 800 by
    // default.
    for (int n = 1; n <= 8; ++n)
        if (auto* text = engine::RequireNamed<engine::Text>(scene(), "Prize" + std::to_string(n) + "Text",
                                                            "Text", kWho))
            text->text = std::to_string(rewards[n - 1]);
}

void PrizeWheel::ActivateWheel() {
    wheelRotationActive = true;
    wheelRotationAngleActual = scene().random().Range(kMinSpeed, kMaxSpeed);
    if (auto* button = engine::RequireNamed<engine::Button>(scene(), "WheelSpinButton", "Button", kWho)) {
        button->interactable = false;
        button->SetEnabled(false);
    }
    Switch<engine::Image>(scene(), "WheelSpinButton", "Image", false);
    Switch<engine::Text>(scene(), "WheelSpinText", "Text", false);
}

void PrizeWheel::Update() {
    engine::Scene& s = scene();
    if (wheelRotationActive) {
        if (wheelRotationAngleActual > 0) {
            // At 0.02 s a frame the speed loses 0.002, so a start at 1.5 needs about 750 frames,
            // or 15 s.
            wheelRotationAngleActual -= kSlowDownPerSecond * s.time().deltaTime();
            // The turn takes the new speed even when it has just dropped below zero.
            if (engine::GameObject* wheel = WheelImage(s))
                wheel->transform().Rotate(engine::Vector3{0, 0, 1}, wheelRotationAngleActual);
        } else {
            wheelRotationActive = false;
            initTime = s.time().time();
            showDialog = true;
        }
    }
    if (showDialog && s.time().time() - initTime > timeToDelay) {
        // Cleared before the prize is paid, so one spin pays once.
        showDialog = false;
        ShowPrizeDialog();
        UpdatePrizeText();
    }
}

void PrizeWheel::ShowPrizeDialog() {
    Switch<engine::Image>(scene(), "PrizeDialog", "Image", true);
    Switch<engine::Button>(scene(), "PrizeCancelButton", "Button", true);
    Switch<engine::Image>(scene(), "PrizeCancelButton", "Image", true);
    Switch<engine::Text>(scene(), "PrizeText", "Text", true);
    Switch<engine::Image>(scene(), "PrizeImage", "Image", true);
}

std::array<int, 8> PrizeWheel::Rewards() const {
    return {prize1Reward, prize2Reward, prize3Reward, prize4Reward,
            prize5Reward, prize6Reward, prize7Reward, prize8Reward};
}

int PrizeWheel::PrizeAt(float angle) const {
    const std::array<int, 8> rewards = Rewards();
    for (std::size_t n = 0; n < rewards.size(); ++n) {
        // An angle of 100 falls in n = 2, from 90 to 135, and pays prize3Reward; exactly 45
        // belongs to the second sector, because a sector leaves its upper edge to the next.
        float from = kSectorDegrees * static_cast<float>(n), to = from + kSectorDegrees;
        // The last sector closes the circle, so a full turn of exactly 360 still pays.
        bool inside = angle >= from && (angle < to || (n + 1 == rewards.size() && angle <= to));
        if (inside) return rewards[n];
    }
    return kNoSector;
}

void PrizeWheel::UpdatePrizeText() {
    engine::GameObject* wheel = WheelImage(scene());
    if (!wheel) return;
    int prize = PrizeAt(wheel->transform().eulerAngles().z);
    if (auto* text = engine::RequireNamed<engine::Text>(scene(), "PrizeText", "Text", kWho))
        text->text = std::to_string(prize);
    Graniteworks::ChangeCoins(scene(), prize, kWho);
}

void PrizeWheel::ResetWheel() {
    if (engine::GameObject* wheel = WheelImage(scene())) wheel->transform().SetRotation(wheelRotationInitQ);
    if (auto* button = engine::RequireNamed<engine::Button>(scene(), "WheelSpinButton", "Button", kWho))
        button->interactable = true;
}

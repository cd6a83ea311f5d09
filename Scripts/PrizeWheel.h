#pragma once
// The prize wheel of the wheel dialog, on "PrizeWheelFonasImage". A spin starts at a random speed
// and slows down until the wheel rests; a second later the prize of the sector under the pointer
// is shown and added to the coins. Nothing decides the prize before the wheel stops.
#include <array>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"

class PrizeWheel : public engine::Component {
public:
    void Start() override;
    void Update() override;

    // Starts a spin and takes the spin button away for the rest of this wheel dialog.
    void ActivateWheel();
    // Puts the wheel back to its rest orientation and makes the spin button pressable again.
    void ResetWheel();

    // The coins of the sector that covers `angle` (degrees, as the wheel image reports it);
    // 99 for an angle outside 0 to 360.
    int PrizeAt(float angle) const;
    bool spinning() const { return wheelRotationActive; }

private:
    std::array<int, 8> Rewards() const;
    void UpdateRewards();
    void UpdatePrizeText();
    void ShowPrizeDialog();

    int prize1Reward = 400;
    int prize2Reward = 200;
    int prize3Reward = 800;
    int prize4Reward = 400;
    int prize5Reward = 2000;
    int prize6Reward = 200;
    int prize7Reward = 5000;
    int prize8Reward = 1000;
    bool wheelRotationActive = false;
    float wheelRotationAngleActual = 0;  // degrees per frame, not per second
    float initTime = 0;
    float timeToDelay = 1.0f;
    bool showDialog = false;
    engine::Quaternion wheelRotationInitQ;
};

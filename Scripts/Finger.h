#pragma once
// The hint of the aiming gesture, on the object named "Finger": a finger image that slides down the
// screen over and over while attempts start, the way a player drags to pull the catapult. After its
// fourth sweep in all it hides for good and stores that it has been shown.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class Finger : public engine::Component {
public:
    float speed = 200;  // local units per second of game time
    engine::Vector3 initPos;
    bool showFinger = false;
    int showCountActual = 0;  // sweeps since the game was launched

    void Start() override;
    void Update() override;

    void Show();
    void Hide();
    int GetCount() const { return showCountActual; }
};

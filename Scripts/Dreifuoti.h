#pragma once
// Makes its object drift to and fro along one of its own axes (the balls on the chooser).
// The step is applied once per frame, not scaled by the frame time, so the swing's size follows
// the frame rate; the chooser was tuned that way.
#include <string>

#include "engine/core/Component.h"

class Dreifuoti : public engine::Component {
public:
    float dreifavimoGreitis = 5;       // radians per second of game time
    float dreifavimoDiapazonas = 200;  // divisor of the per-frame step
    std::string dreifavimoKryptis = "y";

    void Update() override;
};

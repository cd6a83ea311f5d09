#pragma once
// Turns its object at a constant rate about one of its own axes, for show.
#include <string>

#include "engine/core/Component.h"

class Rotate : public engine::Component {
public:
    float rotateSpeed = 300;  // degrees per second of game time
    std::string axis = "z";   // "x", "y" or "z"; anything else stands still

    void Update() override;
};

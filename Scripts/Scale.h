#pragma once
// Makes its object pulse between two sizes. The pulse starts from 0, not from the object's own
// scale, and always sets the z scale to 1: the buttons it decorates are flat.
#include "engine/core/Component.h"

class Scale : public engine::Component {
public:
    float scaleGreitis = 5;  // change of the scale per second
    const float scaleMax = 1;
    const float scameMin = 0.8f;
    bool mazeti = false;  // shrinking
    bool dideti = false;  // growing
    float scaleActual = 0;

    void Start() override { mazeti = true; }
    void Update() override;
};

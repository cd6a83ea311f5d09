/*
 * Each frame turns the object by speed times frame time, so 300 gives 6 degrees in 0.02 s.
 */
#include "Rotate.h"

#include "engine/core/Scene.h"

void Rotate::Update() {
    float step = rotateSpeed * scene().time().deltaTime();
    if (axis == "z") transform().Rotate(engine::Vector3::forward(), step);
    if (axis == "y") transform().Rotate(engine::Vector3::up(), step);
    if (axis == "x") transform().Rotate(engine::Vector3::right(), step);
}

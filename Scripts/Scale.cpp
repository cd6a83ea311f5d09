/*
 * Steps the size by the rate times the frame time; a frame that finds the scale past a limit only
 * turns the direction round. At 60 frames a second a step is 5/60, about 0.083.
 */
#include "Scale.h"

#include "engine/core/Scene.h"

void Scale::Update() {
    float dt = scene().time().deltaTime();
    float current = transform().localScale().x;
    if (mazeti) {
        if (current > scameMin) {
            scaleActual -= scaleGreitis * dt;
            transform().SetLocalScale({scaleActual, scaleActual, 1});
        } else {
            mazeti = false;
            dideti = true;
        }
    } else if (dideti) {
        if (current < scaleMax) {
            scaleActual += scaleGreitis * dt;
            transform().SetLocalScale({scaleActual, scaleActual, 1});
        } else {
            mazeti = true;
            dideti = false;
        }
    }
}

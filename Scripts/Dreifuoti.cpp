/*
 * Drifts an object along one axis by a sine step, at most 1 / 200 = 0.005 with the defaults.
 */
#include "Dreifuoti.h"

#include <cmath>

#include "engine/core/Scene.h"

void Dreifuoti::Update() {
    float step = std::sin(scene().time().time() * dreifavimoGreitis) / dreifavimoDiapazonas;
    if (dreifavimoKryptis == "x") transform().Translate({step, 0, 0});
    if (dreifavimoKryptis == "y") transform().Translate({0, step, 0});
    if (dreifavimoKryptis == "z") transform().Translate({0, 0, step});
}

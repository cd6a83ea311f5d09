#pragma once
// The bricks of a wall as the scene holds them: its children tagged "Brick".
#include "engine/core/GameObject.h"

int CountBricks(const engine::GameObject& wall);

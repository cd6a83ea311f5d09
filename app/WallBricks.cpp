/*
 * Counts only direct children tagged Brick; bricks nested deeper are left out.
 */
#include "app/WallBricks.h"

int CountBricks(const engine::GameObject& wall) {
    int n = 0;
    for (const engine::Transform* child : wall.transform().children())
        if (child->gameObject().CompareTag("Brick")) ++n;
    return n;
}

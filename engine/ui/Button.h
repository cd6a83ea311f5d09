#pragma once
// A clickable control. Its handler is bound by name in the scene data ("Menu.OnPlayClick") and
// called on the object named by onClickTarget, or on the button's own object when that is empty
// (the level and mode buttons carry their own handler component). The touch lands on the
// button through an Image at or under its object.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Button final : public Component {
public:
    bool interactable = true;   // a button that is not interactable still blocks the touch
    std::string onClick;        // "Kind.Method", as the component registry knows it
    std::string onClickTarget;  // object name; empty means the button's own object

    // Calls the handler as a finished tap does. Does nothing when the button is off or not
    // interactable; logs an error line naming the button and the handler when it cannot be
    // called. True when the handler ran.
    bool Click();
};

}  // namespace engine

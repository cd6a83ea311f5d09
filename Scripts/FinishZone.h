#pragma once
// The trigger across the track just before the wall: whatever enters it tells the run manager
// that the ball has arrived, which starts the finish and arms the brick counting. Later entries
// change nothing, since the finish camera is on by then.
#include "engine/core/Component.h"

namespace Graniteworks {

class FinishZone : public engine::Component {
public:
    void OnTriggerEnter(engine::GameObject& other) override;
};

}  // namespace Graniteworks

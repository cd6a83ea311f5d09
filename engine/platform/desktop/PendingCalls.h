#pragma once
// Answers a local service owes the game, delivered on the next frame of the main thread, as a
// real service's callbacks arrive later and never inside the call that asked.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class PendingCalls {
public:
    void Later(std::function<void()> call) { calls_.push_back(std::move(call)); }
    // Runs what is owed now; answers queued by these calls wait for the next frame.
    void RunDue() {
        std::vector<std::function<void()>> due;
        due.swap(calls_);
        for (auto& call : due) call();
    }

private:
    std::vector<std::function<void()>> calls_;
};

}  // namespace engine

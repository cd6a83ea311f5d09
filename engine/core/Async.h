#pragma once
// An operation that completes later, on the main thread. Routines can co_await it.
#include <memory>

namespace engine {

template <class T>
class AsyncOperation {
public:
    AsyncOperation() : state_(std::make_shared<State>()) {}
    bool isDone() const { return state_->done; }
    const T& result() const { return state_->value; }
    // Called by the service when the answer is there; later calls are ignored.
    void Complete(T value) const {
        if (state_->done) return;
        state_->value = std::move(value);
        state_->done = true;
    }

private:
    struct State {
        bool done = false;
        T value{};
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine

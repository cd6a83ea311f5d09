#pragma once
// Routines: C++20 coroutines that the scene resumes between frames, after Update.
//   Routine Work(Scene& s) { co_await WaitForSeconds{s.time(), 1.0f}; co_await someOperation; }
// A routine starts running at once when handed to Scene::StartRoutine and runs to its first wait.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Async.h"
#include "engine/core/Time.h"

namespace engine {

class Routine {
public:
    struct promise_type {
        std::function<bool()> ready;  // the condition the routine waits on; empty when running
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool done() const { return !handle_ || handle_.done(); }
    // Resumes the routine if what it waits for has happened; returns false once it has finished.
    bool Step() {
        if (done()) return false;
        auto& p = handle_.promise();
        if (p.ready && !p.ready()) return true;
        p.ready = nullptr;
        handle_.resume();
        return !handle_.done();
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

// Waits until `seconds` of game time (the scaled clock) have passed since the wait began.
struct WaitForSeconds {
    const Time& time;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        float until = time.time() + seconds;
        const Time* t = &time;
        h.promise().ready = [t, until] { return t->time() >= until; };
    }
    void await_resume() const noexcept {}
};

template <class T>
struct AsyncAwaiter {
    AsyncOperation<T> op;
    bool await_ready() const noexcept { return op.isDone(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        AsyncOperation<T> copy = op;
        h.promise().ready = [copy] { return copy.isDone(); };
    }
    const T& await_resume() const { return op.result(); }
};

template <class T>
AsyncAwaiter<T> operator co_await(AsyncOperation<T> op) {
    return AsyncAwaiter<T>{std::move(op)};
}

}  // namespace engine

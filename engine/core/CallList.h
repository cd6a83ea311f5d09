#pragma once
// The components that take one per-frame call (FixedUpdate, Update or LateUpdate), so that a frame
// visits those and not every object of the scene. Kept in the order the frame has always called
// them: by their object's creation, then by when they were added to it. Entries are added when a
// component is enabled and dropped lazily, so a pass still decides at each component's turn
// whether it is called, exactly as a walk over every object would.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class CallList {
public:
    // The bit of Component's per-frame calls this list stands for.
    explicit CallList(std::uint8_t call) : call_(call) {}

    // Puts `c` in its place, unless it is there already. During a pass a component placed after
    // the one being called is called in the same pass; one placed before it waits for the next.
    void Add(Component& c);
    // Calls `call` on every listed component that is enabled, started and not removed at its turn.
    void Run(void (Component::*call)());
    // Drops the components that are no longer enabled; never during a pass.
    void Prune();

private:
    static bool CalledBefore(const Component* a, const Component* b);

    static constexpr std::size_t kIdle = static_cast<std::size_t>(-1);
    std::uint8_t call_;
    std::vector<Component*> items_;
    std::size_t next_ = kIdle;  // during a pass, the index of the next component to call
};

}  // namespace engine

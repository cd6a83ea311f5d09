/*
 * Keeps components sorted by object serial, then rank, and walks them by index. Each component's
 * listed_ bit mirrors its presence here, which spares Add a search for duplicates.
 */
#include "engine/core/CallList.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

bool CallList::CalledBefore(const Component* a, const Component* b) {
    const std::uint64_t oa = a->gameObject().serial(), ob = b->gameObject().serial();
    return oa != ob ? oa < ob : a->rank_ < b->rank_;
}

void CallList::Add(Component& c) {
    if (c.listed_ & call_) return;
    c.listed_ |= call_;
    auto at = std::upper_bound(items_.begin(), items_.end(), &c, CalledBefore);
    const std::size_t index = static_cast<std::size_t>(at - items_.begin());
    items_.insert(at, &c);
    // An entry placed before next_ shifts the rest up: with next_ at 3, an insert at 1 makes it 4,
    // or the component just called would run twice.
    if (next_ != kIdle && index < next_) ++next_;
}

void CallList::Run(void (Component::*call)()) {
    WB_ASSERT(next_ == kIdle, "a call list runs one pass at a time");
    // By index, since a call may enable components and so add to the list.
    for (next_ = 0; next_ < items_.size();) {
        Component& c = *items_[next_++];
        if (c.enabled_ && c.started_ && !c.removed_) (c.*call)();
    }
    next_ = kIdle;
}

void CallList::Prune() {
    WB_ASSERT(next_ == kIdle, "a call list is pruned between passes");
    std::erase_if(items_, [this](Component* c) {
        if (c->enabled_) return false;
        // With the bit cleared, Add can list the component again later.
        c->listed_ &= static_cast<std::uint8_t>(~call_);
        return true;
    });
}

}  // namespace engine

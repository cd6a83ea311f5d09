#pragma once
// The newest entries of a record that a long session would otherwise grow without end (the log's
// lines, the sounds played). Past twice its capacity it drops the oldest half at once, so adding
// stays cheap and it always holds at least the newest `capacity` entries.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class BoundedList {
public:
    explicit BoundedList(std::size_t capacity) : capacity_(capacity) {}

    void push_back(T item) {
        if (items_.size() >= 2 * capacity_)
            items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(capacity_));
        items_.push_back(std::move(item));
    }
    const std::vector<T>& items() const { return items_; }
    std::size_t capacity() const { return capacity_; }

private:
    std::size_t capacity_;
    std::vector<T> items_;
};

}  // namespace engine

#pragma once
// The scene's components of one exact kind, read as that kind (Scene::ComponentsOf).
#include <cstddef>
#include <iterator>
#include <vector>

namespace engine {

class Component;

template <class T>
class KindView {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T**;
        using reference = T*;

        Iterator() = default;
        explicit Iterator(std::vector<Component*>::const_iterator at) : at_(at) {}
        // Listed by exact kind, so the cast never meets another kind.
        T* operator*() const { return static_cast<T*>(*at_); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator was = *this;
            ++at_;
            return was;
        }
        bool operator==(const Iterator&) const = default;

    private:
        std::vector<Component*>::const_iterator at_;
    };

    explicit KindView(const std::vector<Component*>& items) : items_(&items) {}
    Iterator begin() const { return Iterator(items_->begin()); }
    Iterator end() const { return Iterator(items_->end()); }
    std::size_t size() const { return items_->size(); }
    bool empty() const { return items_->empty(); }

private:
    const std::vector<Component*>* items_;
};

// Whether `c` is what a lookup of its kind on its object finds: of two on one object, the
// first; for walks over a kind that stand in for a walk over objects.
template <class T>
bool IsFirstOnItsObject(const T& c) {
    return c.gameObject().template GetComponent<T>() == &c;
}

}  // namespace engine

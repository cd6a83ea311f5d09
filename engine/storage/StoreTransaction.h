#pragma once
// One player action's writes kept as one: the store's transaction opened for as long as this
// object lives. Handlers that call each other each hold one; the inner ones join the outer.
#include "engine/storage/KeyValueStore.h"

namespace engine {

class StoreTransaction {
public:
    explicit StoreTransaction(KeyValueStore& store) : store_(store) { store_.Begin(); }
    ~StoreTransaction() { store_.Commit(); }
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

private:
    KeyValueStore& store_;
};

}  // namespace engine

#pragma once
// An offer that grants nothing itself: its purchase is counted and announced, and the
// feature that sells it (the doggy bank's break, for one) reacts to the announcement.
#include "Game/Store/StoreItemData.h"

namespace Game::Store {

class OtherStoreItem final : public StoreItemData {
public:
    template <class V>
    void Fields(V& v) {
        StoreItemData::Fields(v);
    }

    StoreCategory Category() const override { return StoreCategory::Other; }
};

}  // namespace Game::Store

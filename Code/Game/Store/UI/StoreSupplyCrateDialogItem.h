#pragma once
// One row of the supply-crate dialog: the reward's picture and its sentence.
#include "Game/Store/UI/DialogRowItem.h"
#include "Game/Store/UI/SupplyCrateResourceItem.h"

namespace Game::Store::UI {

class StoreSupplyCrateDialogItem final : public DialogRowItem<SupplyCrateResourceItem> {
public:
    using DialogRowItem::DialogRowItem;
};

}  // namespace Game::Store::UI

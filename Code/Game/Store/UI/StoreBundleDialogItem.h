#pragma once
// One row of the bundle dialog: the row's picture and its sentence.
#include "Game/Store/UI/BundleResourceItem.h"
#include "Game/Store/UI/DialogRowItem.h"

namespace Game::Store::UI {

class StoreBundleDialogItem final : public DialogRowItem<BundleResourceItem> {
public:
    using DialogRowItem::DialogRowItem;
};

}  // namespace Game::Store::UI

/*
 * Binds each component class of the store's dialogs and effects to the text name the registry
 * files it under. The names are plain strings that the compiler does not compare with the classes,
 * so renaming a class leaves its registered name as it was.
 */
#include "Game/Store/UI/RegisterStoreDialogTypes.h"

#include "Game/Store/UI/CrateBurstUi.h"
#include "Game/Store/UI/StoreBundleDialog.h"
#include "Game/Store/UI/StoreSupplyCrateDialog.h"
#include "Game/Store/UI/StoreSupplyCrateOpenUi.h"
#include "Game/Store/UI/StoreSupplyCrateRewardItemUi.h"
#include "Game/Store/UI/SummerSaleModal.h"
#include "Game/Store/UI/VipPassMenu.h"

namespace Game::Store::UI {

void RegisterStoreDialogTypes(Engine::Assets::TypeRegistry& r) {
    r.RegisterComponent<StoreBundleDialog>("StoreBundleDialog");
    r.RegisterComponent<StoreSupplyCrateDialog>("StoreSupplyCrateDialog");
    r.RegisterComponent<StoreSupplyCrateOpenUi>("StoreSupplyCrateOpenUi");
    r.RegisterComponent<StoreSupplyCrateRewardItemUi>("StoreSupplyCrateRewardItemUi");
    r.RegisterComponent<CrateBurstUi>("CrateBurstUi");
    r.RegisterComponent<SummerSaleModal>("SummerSaleModal");
    r.RegisterComponent<VipPassMenu>("VipPassMenu");
}

}  // namespace Game::Store::UI

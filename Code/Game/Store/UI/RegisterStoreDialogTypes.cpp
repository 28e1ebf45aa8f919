#include "Game/Store/UI/RegisterStoreDialogTypes.h"

#include "Game/Store/UI/StoreBundleDialog.h"
#include "Game/Store/UI/StoreSupplyCrateDialog.h"
#include "Game/Store/UI/SummerSaleModal.h"
#include "Game/Store/UI/VipPassMenu.h"

namespace Game::Store::UI {

void RegisterStoreDialogTypes(Engine::Assets::TypeRegistry& r) {
    r.RegisterComponent<StoreBundleDialog>("StoreBundleDialog");
    r.RegisterComponent<StoreSupplyCrateDialog>("StoreSupplyCrateDialog");
    r.RegisterComponent<SummerSaleModal>("SummerSaleModal");
    r.RegisterComponent<VipPassMenu>("VipPassMenu");
}

}  // namespace Game::Store::UI

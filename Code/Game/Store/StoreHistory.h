#pragma once
// The purchase history: a receipt for every purchase, saved, and at restore the source of the
// catalogue's purchase counts (and so of the purchase limits). A save reset writes it again,
// so the history outlives the reset.
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Abstraction/IStoreHistory.h"
#include "Game/Store/StoreReceipt.h"

namespace Game::Store {

class StoreManager;
class ProductFulfillment;

class StoreHistory final : public Framework::Core::BaseComponent<Abstraction::IStoreHistory>,
                           public Abstraction::IStoreHistory,
                           public Abstraction::ISaveGameEntity {
public:
    static constexpr const char* RecordId = "StoreHistory";

    template <class V>
    void Fields(V&) {}

    const std::vector<Abstraction::IStoreReceipt*>& PurchaseHistory() const override { return view; }

    void SaveState() override;
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 0; }

protected:
    void OnCreated() override;
    void OnDestroyed() override { purchases.Disconnect(); }

private:
    void Append(Engine::Core::DateTime date, std::string itemId);
    Abstraction::ISaveGame& SaveGame();

    StoreManager* store = nullptr;
    ProductFulfillment* productFulfillment = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;
    std::vector<std::unique_ptr<StoreReceipt>> storeReceipts;
    std::vector<Abstraction::IStoreReceipt*> view;
    Engine::Core::Connection purchases;
};

}  // namespace Game::Store

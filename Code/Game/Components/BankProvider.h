#pragma once
// Hands out the process's bank, saves and restores its balances (one record for the current
// region's resources, one for those shared across regions), credits the starting resources,
// and asks for a save soon after every charge.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Storage/OrderedMap.h"
#include "Framework/Core/BaseComponentProvider.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IGameDatabase.h"
#include "Game/Abstraction/IRegionManager.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Components/Bank.h"
#include "Game/Components/StartingResources.h"

namespace Game::Components {

class BankProvider final : public Framework::Core::BaseComponentProvider<Abstraction::IBank, Bank>,
                           public Abstraction::ISaveGameEntity {
public:
    static constexpr std::string_view SharedBankId = "shared_bank";
    static constexpr std::string_view RegionBankSuffix = "_bank";
    static constexpr std::string_view SourceName = "Bank";
    // Seconds from a performed charge to the save it asks for.
    static constexpr float ChargeSaveDelay = 3;

    template <class V>
    void Fields(V& v) {
        BaseComponentProvider::Fields(v);
        v("startingResources", startingResources);
    }

    void SaveState() override;
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 0; }

    const std::string& RegionBankId() const { return regionBankId; }
    const Engine::Storage::OrderedMap<int32_t, uint64_t>& DistributedStartingResources() const {
        return distributedStartingResources;
    }

protected:
    void OnCreated() override;
    void BeforeOnDestroy() override;

private:
    void ValidateStartingResource(Abstraction::IResource* resource, uint64_t amount);

    StartingResources* startingResources = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;
    Abstraction::IRegionManager* regionManager = nullptr;
    Abstraction::IGameDatabase* database = nullptr;
    std::string regionBankId;
    Engine::Storage::OrderedMap<int32_t, uint64_t> distributedStartingResources;
    Engine::Core::Connection chargeHandler;
};

}  // namespace Game::Components

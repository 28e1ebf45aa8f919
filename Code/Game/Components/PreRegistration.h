/*
 * Declares a component that gives out a configured list of resources a single time. Its methods
 * meet in one flag, rewardDelivered, which the payout checks and sets and which the save carries
 * from one start to the next.
 */
#pragma once
// The pre-registration reward: offered at every start (OpenUI at the restore) until it has been
// delivered, which credits the configured resources once. The record is the plain flag.
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IPreRegistration.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Core/Data/ResourceValueEditor.h"

namespace Game::Components {

class PreRegistration final : public Framework::Core::BaseComponent<Abstraction::IPreRegistration>,
                              public Abstraction::IPreRegistration,
                              public Abstraction::ISaveGameEntity {
public:
    // The key under which the flag is both written and read; with another key an existing record
    // would not be found and the reward would be offered again.
    static constexpr const char* RecordId = "PreRegistration";
    static constexpr const char* Reason = "Pre Registration Reward";

    template <class V>
    void Fields(V& v) {
        v.Required("rewards", rewards);
    }

    Engine::Core::Event<>& OpenUI() override { return openUI; }
    void DistributeReward() override;

    void SaveState() override;
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 0; }

    bool RewardDelivered() const { return rewardDelivered; }
    const std::vector<Core::Data::ResourceValueEditor>& Rewards() const { return rewards; }

protected:
    void OnCreated() override;

private:
    // An entry that has no resource is skipped at the payout.
    std::vector<Core::Data::ResourceValueEditor> rewards;
    // DistributeReward only ever turns this true; a restore replaces it with the saved value.
    bool rewardDelivered = false;
    Abstraction::IBank* bank = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;
    Engine::Core::Event<> openUI;
};

}  // namespace Game::Components

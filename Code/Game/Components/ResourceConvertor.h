#pragma once
// Resource conversion: when the bank refuses a charge (or a batch) of a resource that has a
// conversion item, it offers the missing amount for gems at the item's price per unit, and on
// the dialog's buy charges the gems and credits the shortfall. One offer at a time: refusals
// while one is open (the refused gem charge of a buy among them) are ignored.
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IResourceConvertor.h"
#include "Game/Core/Data/ResourceData.h"

namespace Game::Components {

// A resource the converter makes up, at Cost gems a unit.
struct ResourceConversionItem {
    Core::Data::ResourceData* Resource = nullptr;
    uint32_t Cost = 0;
    template <class V>
    void Fields(V& v) {
        v.Required("resource", Resource);
        v.Required("cost", Cost);
    }
};

class ResourceConvertor final : public Framework::Core::BaseComponent<Abstraction::IResourceConvertor>,
                                public Abstraction::IResourceConvertor {
public:
    static constexpr const char* SourceName = "ResourceConversion";

    template <class V>
    void Fields(V& v) {
        v.Required("gemResource", gemResource);
        v.Required("conversionItems", conversionItems);
    }

    Engine::Core::Event<const std::string&>& ConversionStarted() override { return conversionStartedEvent; }
    Engine::Core::Event<bool>& ConversionEnded() override { return conversionEnded; }
    void PerformResourceConversion() override;
    void EndConversion() override;
    const std::vector<std::pair<Abstraction::IResource*, uint64_t>>& ResourcesToConvert() const override {
        return resourcesToConvert;
    }
    uint64_t ConversionCost() const override { return conversionCost; }
    Abstraction::IResource* ConversionCostResource() const override { return gemResource; }

    const std::vector<ResourceConversionItem>& ConversionItems() const { return conversionItems; }
    bool IsConversionStarted() const { return conversionStarted; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnTransactionFailed(const Abstraction::BankTransaction& transaction);
    void OnTransactionsFailed(std::span<const Abstraction::BankTransaction> failing);
    // Adds an entry for every conversion item of the resource; false when it has none.
    bool AddShortfall(Abstraction::IResource* resource, uint64_t shortfall);

    Core::Data::ResourceData* gemResource = nullptr;
    std::vector<ResourceConversionItem> conversionItems;
    std::vector<std::pair<Abstraction::IResource*, uint64_t>> resourcesToConvert;
    uint64_t conversionCost = 0;
    bool conversionStarted = false;
    bool conversionSuccess = false;
    std::string conversionReason;

    Abstraction::IBank* bank = nullptr;
    Engine::Core::Event<const std::string&> conversionStartedEvent;
    Engine::Core::Event<bool> conversionEnded;
    Engine::Core::Connections connections;
};

}  // namespace Game::Components

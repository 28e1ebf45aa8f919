#pragma once
// The doggy bank's tuning (Data/Assets/DoggyBank): the capacity at level 1 and its growth per
// level, the gem resource, and the two store items it names: the purchase that breaks it and
// the product whose price is worth 10 doggy-bank gems.
#include <cstdint>
#include <string>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Fields.h"
#include "Game/Core/Data/ResourceData.h"

namespace Game::Components {

class DoggyBankSettings : public Engine::Assets::DataAsset {
public:
    template <class V>
    void Fields(V& v) {
        v("baseCapacity", baseCapacity)("bonusCapacityPerLevel", bonusCapacityPerLevel);
        v.Required("gemResource", gemResource)
            .Required("breakPiggyBankId", breakPiggyBankId)
            .Required("referenceProductId", referenceProductId);
    }

    // Throws Engine::Assets::LoadError for a negative or non-numeric growth or an empty item id.
    void OnLoaded() override;

    uint32_t baseCapacity = 1000;
    float bonusCapacityPerLevel = 0.2f;
    Core::Data::ResourceData* gemResource = nullptr;
    std::string breakPiggyBankId;
    std::string referenceProductId;
};

}  // namespace Game::Components

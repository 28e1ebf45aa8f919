#pragma once
// Turns reward factors into amounts: a gold factor is minutes of the academy's current gold
// income (or of baseGold while it earns nothing); a placeholder fragment becomes a random real
// fragment of its rarity; anything else is its factor, truncated.
#include <cstdint>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IGameDatabase.h"
#include "Game/Abstraction/IRewardValue.h"
#include "Game/Abstraction/Station/IStationStatistics.h"
#include "Game/Core/Data/ResourceData.h"

namespace Game::Core {

class RewardValue final : public Framework::Core::BaseComponent<Abstraction::IRewardValue>,
                          public Abstraction::IRewardValue {
public:
    template <class V>
    void Fields(V& v) {
        v("goldResource", goldResource);
        v("commonFragmentResource", commonFragmentResource);
        v("uncommonFragmentResource", uncommonFragmentResource);
        v("rareFragmentResource", rareFragmentResource);
        v("allFragmentResource", allFragmentResource);
        v("commonFragments", commonFragments);
        v("uncommonFragments", uncommonFragments);
        v("rareFragments", rareFragments);
        v("baseGold", baseGold);
    }

    Abstraction::RewardValueResult GetRewardValue(Abstraction::IResource* resource, float value) override;
    Abstraction::IGenericDatabase<Abstraction::IResource*>* ResourceDatabase() const override;

    // A uniformly drawn element of the list. An empty list has nothing to draw: null.
    static Data::ResourceData* GetRandomResource(const std::vector<Data::ResourceData*>& list);

    // Every real fragment: the common, then the uncommon, then the rare ones.
    const std::vector<Data::ResourceData*>& AllFragments() const { return allFragments; }
    // The settings, for the data check.
    Data::ResourceData* GoldResource() const { return goldResource; }
    uint32_t BaseGold() const { return baseGold; }
    // The placeholder fragments a reward turns into real ones (set ones only), for the data check.
    std::vector<Data::ResourceData*> PlaceholderFragments() const {
        std::vector<Data::ResourceData*> out;
        for (auto* r : {commonFragmentResource, uncommonFragmentResource, rareFragmentResource, allFragmentResource})
            if (r) out.push_back(r);
        return out;
    }

protected:
    void OnCreated() override;

private:
    Data::ResourceData* goldResource = nullptr;
    Data::ResourceData* commonFragmentResource = nullptr;
    Data::ResourceData* uncommonFragmentResource = nullptr;
    Data::ResourceData* rareFragmentResource = nullptr;
    Data::ResourceData* allFragmentResource = nullptr;
    std::vector<Data::ResourceData*> commonFragments;
    std::vector<Data::ResourceData*> uncommonFragments;
    std::vector<Data::ResourceData*> rareFragments;
    uint32_t baseGold = 1000;

    Abstraction::Station::IStationStatistics* stationStatistics = nullptr;
    Abstraction::IGameDatabase* database = nullptr;
    std::vector<Data::ResourceData*> allFragments;
};

}  // namespace Game::Core

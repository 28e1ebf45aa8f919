/*
 * Resolves a resource and factor into what is actually granted. OnCreated looks up the services
 * and joins the fragment lists; GetRewardValue then matches the resource against the configured
 * gold and placeholders, drawing from the matching list. Each placeholder call draws anew, so
 * repeated calls can return different fragments.
 */
#include "Game/Core/RewardValue.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Convert.h"
#include "Engine/Core/Log.h"

namespace Game::Core {

using Abstraction::IResource;
using Abstraction::RewardValueResult;

namespace {
// Compares identifier hashes, not pointers; null on either side never matches, so an unset field
// is skipped.
bool SameResource(const IResource* resource, const Data::ResourceData* other) {
    return resource && other && resource->Identifier().Hash() == other->Identifier().Hash();
}
}  // namespace

void RewardValue::OnCreated() {
    stationStatistics = Resolve<Abstraction::Station::IStationStatistics>();
    database = Resolve<Abstraction::IGameDatabase>();
    // Emptied first, so running this again does not duplicate fragments.
    allFragments.clear();
    allFragments.insert(allFragments.end(), commonFragments.begin(), commonFragments.end());
    allFragments.insert(allFragments.end(), uncommonFragments.begin(), uncommonFragments.end());
    allFragments.insert(allFragments.end(), rareFragments.begin(), rareFragments.end());
}

Abstraction::IGenericDatabase<IResource*>* RewardValue::ResourceDatabase() const {
    return database ? database->ResourceDatabase() : nullptr;
}

Data::ResourceData* RewardValue::GetRandomResource(const std::vector<Data::ResourceData*>& list) {
    if (list.empty()) return nullptr;
    // Relies on Range excluding its upper bound: three entries must give 0 to 2.
    const int32_t index = Engine::Core::Application::Current().Random().Range(0, static_cast<int32_t>(list.size()));
    return list[static_cast<size_t>(index)];
}

RewardValueResult RewardValue::GetRewardValue(IResource* resource, float value) {
    if (SameResource(resource, goldResource)) {
        // Before the income statistics exist (or while nothing earns) a minute is worth baseGold.
        uint64_t income = stationStatistics ? stationStatistics->GetIncomePerMinute(resource) : 0;
        if (income == 0) income = baseGold;
        // An income of 400 with factor 2.5 gives 1000; with no income, a baseGold of 1000 gives
        // 2500.
        return {goldResource, Engine::Core::SaturatingCast<uint64_t>(static_cast<float>(income) * value)};
    }
    const std::vector<Data::ResourceData*>* fragments = nullptr;
    if (SameResource(resource, commonFragmentResource))
        fragments = &commonFragments;
    else if (SameResource(resource, uncommonFragmentResource))
        fragments = &uncommonFragments;
    else if (SameResource(resource, rareFragmentResource))
        fragments = &rareFragments;
    else if (SameResource(resource, allFragmentResource))
        fragments = &allFragments;

    IResource* result = resource;
    // A non-null list means SameResource matched, so resource is not null when the error below
    // reads its identifier.
    if (fragments) {
        if (Data::ResourceData* drawn = GetRandomResource(*fragments))
            result = drawn;
        else
            // The data gives every rarity a fragment; if one is missing, the placeholder stands.
            Engine::Core::Log::Error("No fragment to draw for {}", resource->Identifier().Id());
    }
    return {result, Engine::Core::SaturatingCast<uint64_t>(value)};
}

}  // namespace Game::Core

/*
 * Gives each lasting effect a fixed number and, in the table at the end, a text name. The two
 * lists are kept by hand, so a new enumerator needs its own row there.
 */
#pragma once
// The permanent effects a store entry can grant.
#include <cstdint>

#include "Engine/Assets/Fields.h"

namespace Game::Store {

// The values are written out so that reordering the lines cannot renumber an effect.
enum class StoreProduct : int32_t {
    RemoveAds = 0,
    BoostEarning = 1,
    OfflineTime = 2,
    StudySuccessRate = 3,
    AdvancementSuccessRate = 4,
    StudyTime = 5,
};

}  // namespace Game::Store

ACADEMY_ENUM_NAMES(Game::Store::StoreProduct, {Game::Store::StoreProduct::RemoveAds, "RemoveAds"},
                   {Game::Store::StoreProduct::BoostEarning, "BoostEarning"},
                   {Game::Store::StoreProduct::OfflineTime, "OfflineTime"},
                   {Game::Store::StoreProduct::StudySuccessRate, "StudySuccessRate"},
                   {Game::Store::StoreProduct::AdvancementSuccessRate, "AdvancementSuccessRate"},
                   {Game::Store::StoreProduct::StudyTime, "StudyTime"});

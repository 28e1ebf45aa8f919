#pragma once
// How a catalogue entry is paid: nothing, money (granted at once here: there is no payment
// service), or a resource of the bank.
#include <cstdint>

#include "Engine/Assets/Fields.h"

namespace Game::Store {

enum class StoreItemCurrency : int32_t { Free = 0, Fiat = 1, Resource = 2 };

}  // namespace Game::Store

ACADEMY_ENUM_NAMES(Game::Store::StoreItemCurrency, {Game::Store::StoreItemCurrency::Free, "Free"},
                   {Game::Store::StoreItemCurrency::Fiat, "Fiat"},
                   {Game::Store::StoreItemCurrency::Resource, "Resource"});

/*
 * Start-up stages of the store, passed in order by StoreManager::Initialize.
 */
#pragma once
#include <cstdint>

namespace Game::Store {

enum class StoreInitializationState : int32_t { Uninitialized = 0, Initializing = 1, Initialized = 2 };

}  // namespace Game::Store

/*
 * Makes the store tab follow the store's initialization and its free crates. Both subscriptions
 * simply call Refresh, which reads the whole state again, so the order in which the signals arrive
 * does not matter.
 */
#include "Game/Core.UI/Navigation/BottomNavigationButtons/StoreBottomNavigationButton.h"

#include "Game/Abstraction/IFreeCrateManager.h"
#include "Game/Core.UI/Navigation/BottomNavigation.h"

namespace Game::Core::UI::Navigation::BottomNavigationButtons {

StoreBottomNavigationButton::StoreBottomNavigationButton(BottomNavigation& bar, Engine::UI::Element* root)
    : BottomNavigationButton(bar, root), store(bar.Require<Abstraction::IStoreManager>()) {}

void StoreBottomNavigationButton::RegisterEvents() {
    BottomNavigationButton::RegisterEvents();
    // The store may have no crate manager; the tab then follows only the initialization state.
    if (auto* crates = store.FreeCrateManager()) connections += crates->DeliverCrate().Connect([this] { Refresh(); });
    connections += store.InitializationStateChanged().Connect([this] { Refresh(); });
}

void StoreBottomNavigationButton::ClearEvents() {
    BottomNavigationButton::ClearEvents();
    connections.Clear();
}

void StoreBottomNavigationButton::Refresh() {
    SetActive(store.Initialized());
    // Asked for again at each refresh and not kept, so a crate manager that has come or gone is
    // noticed; without one the badge is off.
    auto* crates = store.FreeCrateManager();
    SetNotificationButtonActive(crates && crates->HasFreeCrates());
}

}  // namespace Game::Core::UI::Navigation::BottomNavigationButtons

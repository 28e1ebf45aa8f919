/*
 * Builds the two tables that turn a class name from the shell's data into a constructor and a list
 * of requirements. Entries are filled from the listed classes' static members by
 * ShellItemClass::Of, and the header's FindTab and FindSideButton search them in order for the
 * exact full name. A class left out here still compiles, but a side menu entry naming it ends in
 * SideMenu::AttachAll's fatal error.
 */
#include "Game/Core.UI/Navigation/NavigationRegistry.h"

#include "Game/Core.UI/Navigation/BottomNavigationButtons/BiscuitBoothBottomNavigationButton.h"
#include "Game/Core.UI/Navigation/BottomNavigationButtons/MonitoringBottomNavigationButton.h"
#include "Game/Core.UI/Navigation/BottomNavigationButtons/StoreBottomNavigationButton.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/CupHutSideMenuButton.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/DoggyBankSideMenuButton.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/EventsSideMenuButton.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/GoldFrenzySideMenuButton.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/LazyStudentsSideMenuButton.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/MissionsSideMenuButton.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/PoopSideMenuButton.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/RuruzuGiftSideMenuButton.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/VipSideMenuButton.h"

namespace Game::Core::UI::Navigation {

const std::vector<TabClass>& NavigationRegistry::Tabs() {
    using namespace BottomNavigationButtons;
    // Built on the first call and never changed after, so the pointers FindTab hands out stay
    // valid until the program's static objects are destroyed.
    static const std::vector<TabClass> all{
        TabClass::Of<StoreBottomNavigationButton>(),
        TabClass::Of<MonitoringBottomNavigationButton>(),
        TabClass::Of<BiscuitBoothBottomNavigationButton>(),
    };
    return all;
}

// Find compares full names: "CupHutSideMenuButton" without its namespaces matches nothing. Were
// two entries to share a name, the earlier one would win.
const std::vector<SideButtonClass>& NavigationRegistry::SideButtons() {
    using namespace SideNavigationButtons;
    static const std::vector<SideButtonClass> all{
        SideButtonClass::Of<CupHutSideMenuButton>(),       SideButtonClass::Of<DoggyBankSideMenuButton>(),
        SideButtonClass::Of<EventsSideMenuButton>(),       SideButtonClass::Of<GoldFrenzySideMenuButton>(),
        SideButtonClass::Of<LazyStudentsSideMenuButton>(), SideButtonClass::Of<MissionsSideMenuButton>(),
        SideButtonClass::Of<PoopSideMenuButton>(),         SideButtonClass::Of<RuruzuGiftSideMenuButton>(),
        SideButtonClass::Of<VipSideMenuButton>(),
    };
    return all;
}

}  // namespace Game::Core::UI::Navigation

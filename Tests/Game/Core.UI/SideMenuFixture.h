/*
 * Builds the scene in two steps and keeps a pointer to each piece, so that a test can set a fake's
 * state, raise its event and look at the button that follows it. BuildServices comes first: it
 * makes the fakes, the shell object with the UI manager, and the screens under that shell.
 * BuildMenu then hangs the side menu under the same shell, and Button finds a button in it by
 * type. Choices such as withVipMenu must be made before BuildServices, and changes to the two item
 * lists before BuildMenu. The scene owns all the objects; the pointers here only refer to them.
 */
#pragma once
// A side menu with all nine buttons on their shipped layouts, the services they follow as
// fakes, the workspaces they open as logging screens, and the real UI manager counting menus.
// Made into any scene that has a scene controller, so the screenshot tests draw the same one.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/LayoutAsset.h"
#include "Engine/UI/UiContext.h"
#include "Engine/UI/UiDocument.h"
#include "Framework/Core.UI/ScreenTestSupport.h"
#include "Game/Core.UI/Navigation/SideMenu.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/CupHutSideMenuButton.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/DoggyBankSideMenuButton.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/EventsSideMenuButton.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/GoldFrenzySideMenuButton.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/LazyStudentsSideMenuButton.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/MissionsSideMenuButton.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/PoopSideMenuButton.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/RuruzuGiftSideMenuButton.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/VipSideMenuButton.h"
#include "Game/Core.UI/UiManager.h"
#include "NavigationFakes.h"
#include "ShellFakes.h"

namespace NavigationTest {

namespace Side = Game::Core::UI::Navigation::SideNavigationButtons;

// These screens add nothing to the logging screen. Being separate types keeps their pointers apart
// and gives each its own object name, which Menu takes from the type.
class DoggyBankMenu : public ShellTest::LoggingScreen {};
class TimeLimitedEventsDialog : public ShellTest::LoggingScreen {};
class GoldFrenzyMenu : public ShellTest::LoggingScreen {};
class MissionsMenu : public ShellTest::LoggingScreen {};
class RuruzuGiftDialog : public ShellTest::LoggingScreen {};
class VipPassMenu : public ShellTest::LoggingScreen {};
// A menu of no side button, to hold the marker back.
class OtherMenu : public ShellTest::LoggingScreen {};

// The marker as the missions button sees it: every Show and Release recorded.
class RecordingCallToAction final : public Framework::Core::BaseComponent<A::IUiCallToActionManager>,
                                    public A::IUiCallToActionManager {
public:
    // One marker serves every Show, so its release count adds up over all the times it was shown:
    // two markers shown and released read as 2.
    struct Marker final : A::IUiCallToActionItem {
        int releases = 0;
        void Release() override { ++releases; }
        Engine::UI::RectTransform* Transform() const override { return nullptr; }
    };
    // Holds the settings of each Show in order, so its size is the number of times a marker was
    // asked for.
    std::vector<A::CallToActionSettings> shown;
    Marker marker;
    // The returned pointer is to a member, so it is never null and stays good as long as this
    // component lives.
    A::IUiCallToActionItem* Show(const A::CallToActionSettings& s) override {
        shown.push_back(s);
        return &marker;
    }
};

// The pointers are null until the step that fills them has run: menu waits for BuildMenu, the
// others for BuildServices. The vipMenu pointer stays null for good when withVipMenu is false.
// None of them owns its object, so destroying the side menu leaves menu dangling until the next
// BuildMenu.
struct SideMenuWorld {
    ShellTest::RecordingAudio* audio = nullptr;
    ShellTest::FakeCamera* camera = nullptr;
    FakeCupHut* cupHut = nullptr;
    FakeDoggyBank* doggyBank = nullptr;
    FakeEvents* events = nullptr;
    FakeGoldFrenzy* goldFrenzy = nullptr;
    FakeLazyHelper* lazy = nullptr;
    FakeMissions* missions = nullptr;
    FakePoop* poop = nullptr;
    FakeGift* gift = nullptr;
    FakeAds* ads = nullptr;
    RecordingCallToAction* callToAction = nullptr;
    Engine::Core::SceneObject* shell = nullptr;
    Game::Core::UI::UiManager* manager = nullptr;
    DoggyBankMenu* doggyBankMenu = nullptr;
    TimeLimitedEventsDialog* eventsDialog = nullptr;
    GoldFrenzyMenu* goldFrenzyMenu = nullptr;
    MissionsMenu* missionsMenu = nullptr;
    RuruzuGiftDialog* giftDialog = nullptr;
    VipPassMenu* vipMenu = nullptr;
    OtherMenu* otherMenu = nullptr;
    Game::Core::UI::Navigation::SideMenu* menu = nullptr;
    // The ad-free pass's menu is the one a scene may lack.
    bool withVipMenu = true;
    // The flag in third place picks the container: true puts the button into left_side_top, false
    // into left_side. Buttons keep the list's order within a container, so these five give three
    // at the top and two below, and the tests compare the names in that order.
    std::vector<Game::Core::UI::Navigation::SideMenuItem> left{
        {std::string(Side::CupHutSideMenuButton::Layout), std::string(Side::CupHutSideMenuButton::ClassName), true},
        {std::string(Side::DoggyBankSideMenuButton::Layout), std::string(Side::DoggyBankSideMenuButton::ClassName),
         true},
        {std::string(Side::EventsSideMenuButton::Layout), std::string(Side::EventsSideMenuButton::ClassName), true},
        {std::string(Side::LazyStudentsSideMenuButton::Layout),
         std::string(Side::LazyStudentsSideMenuButton::ClassName), false},
        {std::string(Side::PoopSideMenuButton::Layout), std::string(Side::PoopSideMenuButton::ClassName), false},
    };
    // The same rule on the right: three buttons go into right_side_top, and the missions button
    // stands alone in right_side.
    std::vector<Game::Core::UI::Navigation::SideMenuItem> right{
        {std::string(Side::GoldFrenzySideMenuButton::Layout), std::string(Side::GoldFrenzySideMenuButton::ClassName),
         true},
        {std::string(Side::RuruzuGiftSideMenuButton::Layout), std::string(Side::RuruzuGiftSideMenuButton::ClassName),
         true},
        {std::string(Side::VipSideMenuButton::Layout), std::string(Side::VipSideMenuButton::ClassName), true},
        {std::string(Side::MissionsSideMenuButton::Layout), std::string(Side::MissionsSideMenuButton::ClassName),
         false},
    };

    // Everything but the side menu; `context` parses the dialogs' layout.
    void BuildServices(Engine::Core::Scene& scene, Engine::UI::UiContext& context) {
        auto& services = scene.CreateObject("Services");
        audio = &services.AddComponent<ShellTest::RecordingAudio>();
        camera = &services.AddComponent<ShellTest::FakeCamera>();
        cupHut = &services.AddComponent<FakeCupHut>();
        doggyBank = &services.AddComponent<FakeDoggyBank>();
        events = &services.AddComponent<FakeEvents>();
        goldFrenzy = &services.AddComponent<FakeGoldFrenzy>();
        lazy = &services.AddComponent<FakeLazyHelper>();
        missions = &services.AddComponent<FakeMissions>();
        poop = &services.AddComponent<FakePoop>();
        gift = &services.AddComponent<FakeGift>();
        ads = &services.AddComponent<FakeAds>();
        callToAction = &services.AddComponent<RecordingCallToAction>();
        // The shell is the parent of the screens and of the side menu, so it has to exist before
        // Menu or BuildMenu runs.
        shell = &scene.CreateObject("UI");
        shell->AddComponent<Engine::UI::UiDocument>().SetPanelSettingsPath("Panels/Main.json");
        manager = &shell->AddComponent<Game::Core::UI::UiManager>();
        // The dialog layout is parsed once and shared by all the screens. The two callbacks fetch
        // the layouts and style sheets it refers to from the context, which they hold by
        // reference.
        auto dialog = Engine::UI::LayoutAsset::Parse(
            ShellTest::DialogXml(), "Screens/Dialog.xml", [&](const std::string& p) { return context.LoadLayout(p); },
            [&](const std::string& p) { return context.LoadStyleSheet(p); });
        doggyBankMenu = &Menu<DoggyBankMenu>(scene, dialog);
        eventsDialog = &Menu<TimeLimitedEventsDialog>(scene, dialog);
        goldFrenzyMenu = &Menu<GoldFrenzyMenu>(scene, dialog);
        missionsMenu = &Menu<MissionsMenu>(scene, dialog);
        giftDialog = &Menu<RuruzuGiftDialog>(scene, dialog);
        // Leaving this screen out is how a test gets a scene without the pass's menu.
        if (withVipMenu) vipMenu = &Menu<VipPassMenu>(scene, dialog);
        otherMenu = &Menu<OtherMenu>(scene, dialog);
    }
    // Makes one screen as a child of the shell and returns a reference to the component, which the
    // scene owns. The type's name is used for the object's name; its spelling depends on the
    // compiler, so no test should look a screen up by it.
    template <class T>
    T& Menu(Engine::Core::Scene& scene, const std::shared_ptr<const Engine::UI::LayoutAsset>& layout) {
        auto& s = scene.CreateObject(std::string(typeid(T).name()), shell).AddComponent<T>();
        s.SetLayoutAsset(layout);
        s.SetAutoHide(true);
        return s;
    }
    // The side menu, created in the scene now (after the services).
    void BuildMenu(Engine::Core::Scene& scene) {
        auto& o = scene.CreateObject("SideMenu", shell);
        // The object is off while the component gets its layout and items, and is switched on
        // last, so activation finds both in place. Setting them after the switch would leave the
        // menu to start without them.
        o.SetActive(false);
        menu = &o.AddComponent<Game::Core::UI::Navigation::SideMenu>();
        menu->SetLayout("Navigation/SideMenu.xml");
        // Both lists are read at this point, so a test that wants other buttons changes them
        // before calling BuildMenu.
        menu->SetItems(left, right);
        o.SetActive(true);
    }
    // Looks the button up by its class and dereferences the result at once. The menu must
    // therefore have been built and initialized, and the class must be in one of the two lists.
    template <class T>
    T& Button() const {
        return *menu->Find<T>();
    }
};

}  // namespace NavigationTest

/*
 * Compares what the navigation is configured to use with what the scene and the layout files hold,
 * and collects each mismatch as a line of text. Offer first gathers the scene's contracts and
 * workspaces, then CheckBar and CheckSideMenu walk the configured entries and hand classes to
 * CheckClass and layouts to CheckLayout. The functions append to one list and carry on after a
 * mismatch, so a single run can report many. RegisterNavigationChecks makes this a rule of the
 * data checker.
 */
#include "Game/Core.UI/Navigation/NavigationChecks.h"

#include <set>
#include <string_view>

#include "Engine/Core/Scene.h"
#include "Engine/UI/Element.h"
#include "Engine/UI/LayoutAsset.h"
#include "Engine/UI/UiContext.h"
#include "Framework/Abstraction/IServiceProvider.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Game/Core.UI/Navigation/BottomNavigation.h"
#include "Game/Core.UI/Navigation/NavigationLayout.h"
#include "Game/Core.UI/Navigation/NavigationRegistry.h"
#include "Game/Core.UI/Navigation/SideMenu.h"
#include "Game/DataCheck/DataCheckContext.h"

namespace Game::Core::UI::Navigation {

namespace {

// What a scene can supply, by name. The transparent std::less<> lets the sets be searched with a
// string_view without building a string.
struct SceneOffer {
    std::set<std::string, std::less<>> contracts;
    std::set<std::string, std::less<>> workspaces;
};

SceneOffer Offer(const Engine::Core::Scene& scene) {
    SceneOffer offer;
    std::vector<Framework::Abstraction::IServiceProvider*> providers;
    scene.FindAll(providers, true);
    for (auto* p : providers) offer.contracts.emplace(p->ProvidedContract());
    std::vector<Framework::Core::UI::Documents::MenuComponent*> screens;
    scene.FindAll(screens, true);
    // A menu id or a class's workspace is matched against this name exactly, letter case included.
    for (auto* s : screens) offer.workspaces.insert(s->Name());
    return offer;
}

// The layout's violations: it cannot be read, or lacks one of the elements.
void CheckLayout(Engine::UI::UiContext& ui, const std::string& file, const std::string& field,
                 const std::vector<std::string_view>& base, const std::vector<std::string_view>& extra,
                 std::vector<std::string>& out) {
    // An empty name gets its own message and never reaches the loader.
    if (file.empty()) {
        out.push_back(field + ": no layout given");
        return;
    }
    std::unique_ptr<Engine::UI::Element> made;
    // A layout that fails to load becomes one violation and the run goes on; its elements cannot
    // be looked up, so they are not reported as well.
    try {
        made = ui.LoadLayout(file)->Instantiate();
    } catch (const std::exception& e) {
        out.push_back(field + ": " + e.what());
        return;
    }
    // base holds the names common to this kind of layout, extra those that one class adds. Each
    // missing name gives its own line, so a tab layout without its icon and its badge gives two.
    for (const auto* names : {&base, &extra})
        for (auto name : *names)
            if (!made->Q(std::string(name))) out.push_back(field + ": " + NavigationLayout::MissingMessage(file, name));
}

// A template because tab classes and side-button classes are separate types that share the members
// read here.
template <class Class>
void CheckClass(const Class& cls, const SceneOffer& offer, const std::string& field, std::vector<std::string>& out) {
    for (auto contract : cls.contracts)
        if (!offer.contracts.contains(contract))
            out.push_back(field + ": " + std::string(cls.ShortName()) + " resolves " + std::string(contract) +
                          ", which no component of the game scene provides");
    // A missing workspace is forgiven when the class marks it optional; a missing contract, above,
    // never is.
    if (!cls.workspace.empty() && !cls.workspaceOptional && !offer.workspaces.contains(cls.workspace))
        out.push_back(field + ": " + std::string(cls.ShortName()) + " opens the workspace " +
                      std::string(cls.workspace) + ", which the game scene does not hold");
}

void CheckBar(const BottomNavigation& bar, const SceneOffer& offer, Engine::UI::UiContext& ui,
              std::vector<std::string>& out) {
    const std::string where = bar.ObjectName() + " BottomNavigation ";
    CheckLayout(ui, bar.Layout(), where + "layout", NavigationLayout::BarElements(), {}, out);
    CheckLayout(ui, bar.NavigationButtonLayout(), where + "navigationButtonLayout", NavigationLayout::TabElements(), {},
                out);
    // No element is looked up in a separator, so it only has to be named and load.
    CheckLayout(ui, bar.NavigationSeparatorLayout(), where + "navigationSeparatorLayout", {}, {}, out);
    int homes = 0;
    for (size_t i = 0; i < bar.ButtonConfigs().size(); ++i) {
        const NavBarButtonConfig& cfg = bar.ButtonConfigs()[i];
        const std::string field = where + "buttonConfigs[" + std::to_string(i) + "]";
        if (!cfg.icon || !cfg.iconDisabled) out.push_back(field + ": a tab needs both its icons");
        // Counted before the class is looked up, so a home tab whose logic is unknown still counts
        // as a home.
        if (cfg.IsHome()) ++homes;
        if (cfg.customImplementation) {
            const TabClass* cls = NavigationRegistry::FindTab(cfg.logic);
            if (!cls) {
                out.push_back(field + ".logic: '" + cfg.logic + "' is not a registered tab class");
                // Skips the menu id check below for this tab; the icons have been checked already.
                continue;
            }
            CheckClass(*cls, offer, field + ".logic", out);
        }
        // An empty id is a disabled slot and home stands for the academy itself, so neither needs
        // a workspace in the scene.
        if (!cfg.menuId.empty() && !cfg.IsHome() && !offer.workspaces.contains(cfg.menuId))
            out.push_back(field + ".menuId: the game scene holds no workspace '" + cfg.menuId + "'");
    }
    // Judged once after the loop: two home tabs give one line with the count 2, and a bar without
    // any configs is reported with 0.
    if (homes != 1) out.push_back(where + "buttonConfigs: " + std::to_string(homes) + " home tabs (one wanted)");
}

void CheckSideMenu(const SideMenu& menu, const SceneOffer& offer, Engine::UI::UiContext& ui,
                   std::vector<std::string>& out) {
    const std::string where = menu.ObjectName() + " SideMenu ";
    CheckLayout(ui, menu.Layout(), where + "layout", NavigationLayout::SideMenuElements(), {}, out);
    // Pointers to the two lists let one loop serve both sides without copying them; the name
    // beside each goes into the message, so the first item on the left reads leftSide[0].
    for (const auto& [items, name] :
         {std::pair{&menu.LeftSide(), "leftSide"}, std::pair{&menu.RightSide(), "rightSide"}})
        for (size_t i = 0; i < items->size(); ++i) {
            const SideMenuItem& item = (*items)[i];
            const std::string field = where + name + "[" + std::to_string(i) + "]";
            // Each side item needs a registered class; there is no plain button to fall back on as
            // there is for tabs.
            const SideButtonClass* cls = NavigationRegistry::FindSideButton(item.logic);
            if (!cls) {
                out.push_back(field + ".logic: '" + item.logic + "' is not a registered side button class");
                continue;
            }
            CheckClass(*cls, offer, field + ".logic", out);
            // Comes after the class is known because the class adds its own element names; an item
            // of an unknown class has its layout left unchecked.
            CheckLayout(ui, item.layout, field + ".layout", NavigationLayout::SideButtonElements(), cls->elements, out);
        }
}

}  // namespace

std::vector<std::string> CheckNavigation(const Engine::Core::Scene& scene, Engine::UI::UiContext& ui) {
    std::vector<std::string> out;
    // Gathered once from the whole scene, since a contract or workspace may come from a component
    // far from the bar or menu that needs it.
    const SceneOffer offer = Offer(scene);
    std::vector<BottomNavigation*> bars;
    scene.FindAll(bars, true);
    for (auto* bar : bars) CheckBar(*bar, offer, ui, out);
    std::vector<SideMenu*> menus;
    scene.FindAll(menus, true);
    for (auto* menu : menus) CheckSideMenu(*menu, offer, ui, out);
    return out;
}

std::vector<std::string> CheckShippedSideLayouts(Engine::UI::UiContext& ui) {
    std::vector<std::string> out;
    // Goes by the registered classes and not by a scene, so it also covers buttons that no scene
    // item uses yet. Classes that name no layout are passed over.
    for (const auto& cls : NavigationRegistry::SideButtons())
        if (!cls.layout.empty())
            CheckLayout(ui, std::string(cls.layout), std::string(cls.ShortName()) + " layout",
                        NavigationLayout::SideButtonElements(), cls.elements, out);
    return out;
}

void RegisterNavigationChecks(DataCheck::DataChecker& checker) {
    checker.AddRule("shell navigation", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        Engine::Core::Scene* scene = data.Scene("Game.json");
        // Without the scene the rule ends here and reports nothing, the shipped layouts included.
        if (!scene) return;
        Engine::UI::UiContext ui(data.DataRoot());
        // Only these lines get the scene's path in front; the shipped layouts below do not depend
        // on it. A layout that is both configured and shipped can be reported by both loops.
        for (auto& v : CheckNavigation(*scene, ui)) report.Violation("shell navigation", "Scenes/Game.json: " + v);
        // The layouts of the buttons later features configure are shipped already.
        for (auto& v : CheckShippedSideLayouts(ui)) report.Violation("shell navigation", v);
    });
}

}  // namespace Game::Core::UI::Navigation

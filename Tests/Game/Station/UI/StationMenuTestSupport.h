#pragma once
// The station tests' small academy (a classroom, an exam, a lab), or the side rooms' walled
// square, with a headless main document of 1080 x 1920, so station menu parts are built on shipped layouts and tapped where they lie.
// The bank keeps balances and announces its transactions, as the real one does. A host screen
// takes a layout a test writes (usually Includes of the station layouts) and passes its
// register and clear steps to the parts a test adds to it.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/LayoutAsset.h"
#include "Engine/UI/UiContext.h"
#include "Engine/UI/UiDocument.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Station/SideRoomTestSupport.h"
#include "Game/Station/StationTestSupport.h"
#include "Support/PlayerTap.h"

namespace StationMenuTests {

class HostScreen : public Framework::Core::UI::Documents::MenuComponent {
public:
    std::vector<Framework::Core::UI::Documents::UiElementBase<>*> parts;

protected:
    void SetScreenElements() override {}
    void RegisterButtonCallbacks() override {}
    void InitializeExtra() override {}
    void RegisterEventsInternal() override {
        for (auto* p : parts) p->RegisterEvents();
    }
    void ClearEventsInternal() override {
        for (auto* p : parts) p->ClearEvents();
    }
    void Refresh() override {}
};

// W: the station tests' world (StationWorld) or the side rooms' (SideRoomWorld).
template <class W>
struct MenuWorldOf {
    // Before the application: its UI runtime draws on these until it goes.
    Engine::Render::NullRenderBackend backend{1080, 1920};
    Engine::Render::TextureCache pictures{backend, ACADEMY_SOURCE_DATA};
    W world;
    Engine::UI::UiDocument* document = nullptr;
    HostScreen* host = nullptr;

    template <class... Args>
    explicit MenuWorldOf(Args&&... args) : world(std::forward<Args>(args)...) {
        world.app.template Global<Engine::UI::UiRuntime>().Configure(ACADEMY_SOURCE_DATA, &pictures);
        world.app.template Global<Engine::UI::UiRuntime>().System().SetScreenSize(1080, 1920);
        if constexpr (requires { world.Initialize(); }) {
            world.bank->keepBalances = true;
            world.bank->raiseEvents = true;
            world.Initialize();
        }
        Engine::Core::SceneObject& ui = Scene().CreateObject("UI");
        ui.SetActive(false);
        document = &ui.AddComponent<Engine::UI::UiDocument>();
        document->SetPanelSettingsPath("Panels/Main.json");
        ui.SetActive(true);
    }

    ~MenuWorldOf() {
        if (host) host->parts.clear();
    }

    // A part of type P built on the host's element, initialised, owned by the world and
    // registered with the host.
    template <class P, class... Args>
    P& Part(const std::string& element, Args&&... args) {
        auto part = std::make_unique<P>(host, &Q(element), std::forward<Args>(args)...);
        P& made = *part;
        made.Initialize();
        host->parts.push_back(&made);
        owned.push_back(std::move(part));
        return made;
    }

    // The host screen on a layout body, initialised, not yet shown.
    HostScreen& Host(const std::string& body) {
        Engine::Core::SceneObject& o = Scene().CreateObject("Host");
        o.SetActive(false);
        host = &o.AddComponent<HostScreen>();
        host->SetAutoHide(true);
        host->SetLayoutAsset(Layout("<Layout>" + body + "</Layout>", "Host.xml"));
        o.SetActive(true);
        host->Initialize(document->GetDocument());
        return *host;
    }
    std::shared_ptr<const Engine::UI::LayoutAsset> Layout(const std::string& xml, const std::string& fileName) {
        return Engine::UI::LayoutAsset::Parse(
            xml, fileName, [this](const std::string& p) { return Context().LoadLayout(p); },
            [this](const std::string& p) { return Context().LoadStyleSheet(p); });
    }
    Engine::UI::Element& Q(const std::string& name) {
        Engine::UI::Element* e = host->Root()->Q(name);
        if (!e) throw std::runtime_error("no element " + name);
        return *e;
    }
    // Shows the host (its parts register) and lays it out.
    void Show() {
        host->ShowScreen("Test");
        Frames(1);
    }

    Engine::Core::Scene& Scene() { return *world.app.CurrentScene(); }
    Engine::UI::UiContext& Context() { return world.app.template Global<Engine::UI::UiRuntime>().Context(); }
    void Frames(int n = 1) { world.app.StepFrames(n); }
    TestSupport::PlayerTap& Tap() {
        if (!tap) tap = std::make_unique<TestSupport::PlayerTap>(world.app);
        return *tap;
    }
    // The seat, time and experience charges asked of the bank so far.
    size_t Charges() const {
        size_t n = 0;
        for (const auto& t : world.bank->log)
            if (t.Type() == Game::Abstraction::BankTransactionType::Charge) ++n;
        return n;
    }
    Game::Abstraction::IResource* Resource(const std::string& name) const {
        return world.assets->template Find<Game::Core::Data::ResourceData>(name);
    }
    std::vector<Framework::Abstraction::UiSfxEnum>& UiSounds() {
        return Scene().template FindFirst<InteractionTests::FakeAudioManager>()->uiSounds;
    }

    std::unique_ptr<TestSupport::PlayerTap> tap;
    std::vector<std::unique_ptr<Framework::Core::UI::Documents::UiElementBase<>>> owned;
};

using MenuWorld = MenuWorldOf<StationTests::StationWorld>;

}  // namespace StationMenuTests

#pragma once
// A headless main document with a host screen whose layout a test writes (usually Includes of
// the shipped layouts), the sound service recording what is played, and a player's tap. Parts of
// the shell (buttons, labels, cards) are made on the host screen as their owning screens make
// them, then tapped where they lie on the screen.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/Element.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core.UI/UiShellFixture.h"
#include "Game/Abstraction/IResource.h"
#include "Game/Support/FakeAudioManager.h"
#include "Framework/Core/Identifier.h"
#include "Support/PlayerTap.h"

namespace ShellParts {

class HostScreen : public Framework::Core::UI::Documents::MenuComponent {
protected:
    void SetScreenElements() override {}
    void RegisterButtonCallbacks() override {}
    void InitializeExtra() override {}
    void RegisterEventsInternal() override {}
    void ClearEventsInternal() override {}
    void Refresh() override {}
};

// A resource with icons and text colours, so the looks that use them can be told apart.
class ColouredResource final : public Game::Abstraction::IResource {
public:
    explicit ColouredResource(std::string id)
        : identifier(id), name(id), icon("Art/Icons/" + id + ".svg"), iconDisabled("Art/Icons/" + id + "_disabled.svg") {}
    const Framework::Abstraction::IIdentifier& Identifier() const override { return identifier; }
    const std::string& Name() const override { return name; }
    const std::string& SimpleName() const override { return name; }
    const std::string& Description() const override { return name; }
    Engine::Render::Sprite* Icon() const override { return &icon; }
    Engine::Render::Sprite* IconDisabled() const override { return &iconDisabled; }
    Engine::Core::Color TextColor() const override { return {1, 0.8f, 0, 1}; }
    Engine::Core::Color TextOutlineColor() const override { return {0.4f, 0.2f, 0, 1}; }
    bool IsCrossRegion() const override { return false; }

private:
    Framework::Core::Identifier identifier;
    std::string name;
    mutable Engine::Render::Sprite icon, iconDisabled;
};

struct ShellPartsScene : ShellTest::UiScene {
    GameTestSupport::FakeAudioManager* audio = nullptr;
    HostScreen* host = nullptr;
    Engine::UI::UiDocument* document = nullptr;

    ShellPartsScene() { audio = &scene.CreateObject("Audio").AddComponent<GameTestSupport::FakeAudioManager>(); }
    // Started at once with a body; `before` adds the services first.
    explicit ShellPartsScene(const std::string& body, const std::function<void(ShellPartsScene&)>& before = {})
        : ShellPartsScene() {
        if (before) before(*this);
        Start(body);
    }
    // A service for the parts to resolve: added before Start.
    template <class T>
    T& Service(const std::string& name) {
        return scene.CreateObject(name).AddComponent<T>();
    }
    // Builds the scene with the host's layout (its elements inside a full-screen root), shown.
    void Start(const std::string& body) {
        document = &MainDocument();
        auto& o = Inactive("Host");
        host = &o.AddComponent<HostScreen>();
        host->SetLayoutAsset(Layout("<Layout>" + body + "</Layout>", "Host.xml"));
        o.SetActive(true);
        Build();
        host->Initialize(document->GetDocument());
        host->ShowScreen("Test");
        Frames(1);
    }
    Engine::UI::Element& Q(const std::string& name) {
        Engine::UI::Element* e = host->Root()->Q(name);
        if (!e) throw std::runtime_error("no element " + name);
        return *e;
    }
    TestSupport::PlayerTap& Tap() {
        if (!tap) tap = std::make_unique<TestSupport::PlayerTap>(app);
        return *tap;
    }
    std::unique_ptr<TestSupport::PlayerTap> tap;
};

}  // namespace ShellParts

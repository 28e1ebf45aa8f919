#pragma once
// BaseComponent<> is the base of service components and of most scene components: it finds
// the scene controller on first use and forwards the scene controls to it. BaseComponent<T>
// is the component that provides the service T; its GetModel hands the service out (by
// default the component itself, which then must implement T).
#include <string>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Framework/Abstraction/IBaseComponent.h"
#include "Framework/Abstraction/ISceneController.h"
#include "Framework/Abstraction/IServiceProvider.h"

namespace Framework::Core {

template <class T = void>
class BaseComponent;

template <>
class BaseComponent<void> : public Engine::Core::Component, public virtual Abstraction::IBaseComponent {
public:
    void OpenWorkspace(const std::string& name, const std::string& source) override;
    void SetWorkspaceActive(const std::string& workspaceName, bool active, const std::string& source) override;
    bool TryGetWorkspace(const std::string& workspaceName, Abstraction::IWorkSpace*& wp) override;
    using Abstraction::ISceneControls::TryGetWorkspace;
    void Navigate(const std::string& name, const std::string& source) override;
    void Navigate(const std::string& name, const std::string& source, bool hard) override;
    void NavigateUp(const std::string& source) override;
    void ExecuteCommand(const std::string& name) override;
    void ShowLoading(bool show) override;
    void* ResolveService(std::string_view contractName) override;
    void ChangeScene(const std::string& sceneName) override;
    bool IsLoading() const override;

    // Like Resolve<T>, but a missing service is a fatal error naming the contract (for
    // services the game cannot run without).
    template <class T>
    T& Require() {
        if (T* s = Resolve<T>()) return *s;
        MissingService(T::TypeName);
    }

protected:
    Abstraction::ISceneController* FindSceneController() const;
    [[noreturn]] void MissingService(std::string_view contract) const;

private:
    mutable Abstraction::ISceneController* sceneController = nullptr;
};

template <class T>
class BaseComponent : public BaseComponent<void>, public Abstraction::IServiceProvider {
public:
    // The handed-out service; by default this component.
    virtual T* GetModel() { return dynamic_cast<T*>(this); }
    // The simple type name of the provided contract.
    static constexpr std::string_view ContractName() { return T::TypeName; }

    std::string_view ProvidedContract() const final { return T::TypeName; }
    void* ProvidedModel() final { return static_cast<void*>(GetModel()); }
};

}  // namespace Framework::Core

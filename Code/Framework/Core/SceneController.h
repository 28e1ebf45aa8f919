#pragma once
// The scene's service registry (by contract, cached), its workspace registry, a navigation
// stack of workspaces with an optional home destination, a command table and the loading
// overlay switch. One per scene; created before every other component of the scene.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Component.h"
#include "Framework/Abstraction/ISceneController.h"

namespace Framework::Core {

class SceneController final : public Engine::Core::Component, public virtual Abstraction::ISceneController {
public:
    template <class V>
    void Fields(V& v) {
        v("homeDestination", homeDestination);
    }

    // The controller of the current scene (per application), or null.
    static SceneController* Instance();
    // Instance(), or when there is none the first controller of the current scene, which then
    // becomes the instance (a controller that has not been created yet, for one).
    static SceneController* FindInstance();

    SceneController() = default;
    SceneController(const SceneController&) = delete;
    SceneController& operator=(const SceneController&) = delete;
    // A controller that became the instance through FindInstance without ever being created is
    // never told it is destroyed: it lets go of the instance here.
    ~SceneController() override;

    Engine::Core::Event<>& BeforeSceneChange() override { return beforeSceneChange; }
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
    bool IsLoading() const override { return isLoading; }

    int CreationOrder() const override { return -100; }
    const std::vector<std::string>& DestinationStack() const { return destinationStack; }
    const std::string& HomeDestination() const { return homeDestination; }
    // The command table starts empty; a name may map to several callbacks.
    void AddCommand(const std::string& name, std::function<void()> callback);

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    struct Cached {
        void* model;
    };
    // Looked up by the contract's name as asked, without making a string of it.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void RegisterWorkspaces();

    std::unordered_map<std::string, Abstraction::IWorkSpace*> workSpaces;
    std::unordered_map<std::string, Cached, NameHash, std::equal_to<>> models;
    std::map<std::string, std::vector<std::function<void()>>> commandList;
    std::string homeDestination;
    std::vector<std::string> destinationStack;
    Engine::Core::Event<> beforeSceneChange;
    bool hasHomeDestination = false;
    bool isLoading = false;
};

}  // namespace Framework::Core

#pragma once
// Screen navigation and service lookup.
#include <string>
#include <string_view>

#include "Framework/Abstraction/IWorkSpace.h"

namespace Framework::Abstraction {

class ISceneControls {
public:
    static constexpr std::string_view TypeName = "ISceneControls";
    virtual ~ISceneControls() = default;
    virtual void SetWorkspaceActive(const std::string& workspaceName, bool active, const std::string& source) = 0;
    virtual bool TryGetWorkspace(const std::string& workspaceName, IWorkSpace*& wp) = 0;
    // The workspace registered under the TypeName of T. A registered object that is not a T is
    // a type error (std::bad_cast).
    template <class T>
    bool TryGetWorkspace(T*& wp) {
        IWorkSpace* found = nullptr;
        wp = nullptr;
        if (!TryGetWorkspace(std::string(T::TypeName), found)) return false;
        wp = &dynamic_cast<T&>(*found);
        return true;
    }
    virtual void Navigate(const std::string& name, const std::string& source) = 0;
    virtual void Navigate(const std::string& name, const std::string& source, bool hard) = 0;
    virtual void NavigateUp(const std::string& source) = 0;
    virtual void ExecuteCommand(const std::string& name) = 0;
    virtual void ShowLoading(bool show) = 0;
    // The service of contract T, or null (see the scene controller for caching).
    template <class T>
    T* Resolve() {
        return static_cast<T*>(ResolveService(T::TypeName));
    }
    virtual void* ResolveService(std::string_view contractName) = 0;
    virtual void ChangeScene(const std::string& sceneName) = 0;
    virtual bool IsLoading() const = 0;
};

}  // namespace Framework::Abstraction

/*
 * Adds opening a workspace to the scene controls; virtual inheritance lets a class combine this
 * with ISceneController over one shared ISceneControls.
 */
#pragma once
#include <string>
#include <string_view>

#include "Framework/Abstraction/ISceneControls.h"

namespace Framework::Abstraction {

class IBaseComponent : public virtual ISceneControls {
public:
    static constexpr std::string_view TypeName = "IBaseComponent";
    virtual void OpenWorkspace(const std::string& name, const std::string& source) = 0;
};

}  // namespace Framework::Abstraction

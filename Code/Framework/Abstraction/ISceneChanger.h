#pragma once
// A scene-change driver with a loading overlay. Nothing in the game provides one.
#include <string>
#include <string_view>

namespace Framework::Abstraction {

class ISceneChanger {
public:
    static constexpr std::string_view TypeName = "ISceneChanger";
    virtual ~ISceneChanger() = default;
    virtual void StartSceneChange(const std::string& sceneName) = 0;
    virtual void HideOverlay() = 0;
};

}  // namespace Framework::Abstraction

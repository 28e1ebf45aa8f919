#pragma once
// The platform account: automatic and manual sign-in, the user id, the signed-in flag and the
// save back end to use.
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Game::Abstraction {

class ISaveGameComponent;

class IPlatformSdk {
public:
    static constexpr std::string_view TypeName = "IPlatformSdk";
    virtual ~IPlatformSdk() = default;
    virtual Engine::Core::Event<>& ManualSignIn() = 0;
    virtual Engine::Core::Event<>& SignInFinished() = 0;
    virtual void Initialize() = 0;
    virtual void SignInManually() = 0;
    virtual ISaveGameComponent* GetSaveGameModel() = 0;
    virtual const std::string& UserId() const = 0;
    virtual bool IsLoggedIn() const = 0;
};

}  // namespace Game::Abstraction

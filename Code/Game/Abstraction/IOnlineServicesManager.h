#pragma once
// Start of the online services and typed access to their remote configuration.
#include <string>
#include <string_view>

#include "Engine/Core/Task.h"

namespace Game::Abstraction {

class IOnlineServicesManager {
public:
    static constexpr std::string_view TypeName = "IOnlineServicesManager";
    virtual ~IOnlineServicesManager() = default;
    virtual Engine::Core::Task<void> Initialize() = 0;
    // The value under key read as a T through the customisation point
    //     bool ParseRemoteValue(const std::string& text, T& out);
    // found by argument-dependent lookup. res is T's default value unless that succeeds.
    template <class T>
    bool TryGetRemoteConfig(const std::string& key, T& res) {
        res = T{};
        std::string text;
        if (!TryGetRemoteConfigText(key, text)) return false;
        if (ParseRemoteValue(text, res)) return true;
        res = T{};
        return false;
    }
    // The JSON text of the value under key; false when there is none.
    virtual bool TryGetRemoteConfigText(const std::string& key, std::string& value) = 0;
};

}  // namespace Game::Abstraction

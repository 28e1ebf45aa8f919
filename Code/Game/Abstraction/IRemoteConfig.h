#pragma once
// Remote configuration values by key.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Game::Abstraction {

class IRemoteConfig {
public:
    static constexpr std::string_view TypeName = "IRemoteConfig";
    virtual ~IRemoteConfig() = default;
    virtual Engine::Core::Event<>& ConfigUpdated() = 0;
    virtual bool TryGetValue(const std::string& key, std::string& value) = 0;
    virtual bool TryGetValue(const std::string& key, int32_t& value) = 0;
    // The text under key read as a T through the customisation point
    //     bool ParseRemoteValue(const std::string& text, T& out);
    // found by argument-dependent lookup. value is T's default value unless that succeeds.
    // (Texts and 32-bit integers take the overloads above.)
    template <class T>
    bool TryGetValue(const std::string& key, T& value) {
        value = T{};
        std::string text;
        if (!TryGetValue(key, text)) return false;
        if (ParseRemoteValue(text, value)) return true;
        value = T{};
        return false;
    }
    virtual bool IsReady() const = 0;
};

}  // namespace Game::Abstraction

#pragma once
// The notification that opened the application.
#include <string>

namespace Game::Abstraction {

struct NotificationInfo {
    std::string name;
    std::string message;
};

}  // namespace Game::Abstraction

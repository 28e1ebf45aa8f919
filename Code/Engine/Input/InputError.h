#pragma once
// A read the input cannot answer: a touch that is not on the screen, a value of another type
// than the action holds. Callers that expect it (a touch that may have lifted) catch it.
#include <stdexcept>
#include <string>

namespace Engine::Input {

class InputError : public std::runtime_error {
public:
    explicit InputError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine::Input

#pragma once
// An error that ends the program with a non-zero exit status and its message (a missing
// service, a broken data file). The frame loop turns it into a quit request.
#include <stdexcept>
#include <string>

namespace Engine::Core {

class FatalError : public std::runtime_error {
public:
    explicit FatalError(const std::string& message, int exitStatus = 1)
        : std::runtime_error(message), status(exitStatus) {}
    int ExitStatus() const { return status; }

private:
    int status;
};

}  // namespace Engine::Core

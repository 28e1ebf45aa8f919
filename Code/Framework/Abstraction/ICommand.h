#pragma once
#include <string_view>

namespace Framework::Abstraction {

// A command that can run (no implementer in the game; kept for tools).
class ICommand {
public:
    static constexpr std::string_view TypeName = "ICommand";
    virtual ~ICommand() = default;
    virtual bool CanExecute() const = 0;
    virtual void Execute() = 0;
};

}  // namespace Framework::Abstraction

#pragma once
#include <string_view>

namespace Framework::Abstraction {

// Hands out a model (no implementer in the game; kept for tools).
template <class T>
class IModelProvider {
public:
    static constexpr std::string_view TypeName = "IModelProvider";
    virtual ~IModelProvider() = default;
    virtual T* GetModel() = 0;
};

}  // namespace Framework::Abstraction

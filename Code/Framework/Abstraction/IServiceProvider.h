#pragma once
// What the service lookup asks of a component: which contract it provides and the object it
// hands out for it. Implemented once, by BaseComponent<T>.
#include <string_view>

namespace Framework::Abstraction {

class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;
    // The TypeName of the provided contract.
    virtual std::string_view ProvidedContract() const = 0;
    // The handed-out object as a pointer to the contract type, or null.
    virtual void* ProvidedModel() = 0;
};

}  // namespace Framework::Abstraction

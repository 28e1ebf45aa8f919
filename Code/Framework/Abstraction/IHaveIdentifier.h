#pragma once
#include <string_view>

#include "Framework/Abstraction/IIdentifier.h"

namespace Framework::Abstraction {

// Anything that carries an identifier. Interfaces that extend it do so virtually, so a class
// implementing several of them holds one.
class IHaveIdentifier {
public:
    static constexpr std::string_view TypeName = "IHaveIdentifier";
    virtual ~IHaveIdentifier() = default;
    virtual const IIdentifier& Identifier() const = 0;
};

}  // namespace Framework::Abstraction

/*
 * Represents the absence of an identifier by one shared object, which equals whatever has hash 0
 * or empty text.
 */
#pragma once
// The one empty identifier: id "" and hash 0.
#include "Framework/Abstraction/IIdentifier.h"

namespace Framework::Core {

class NoIdentifier final : public Abstraction::IIdentifier {
public:
    static NoIdentifier& Instance();
    const std::string& Id() const override;
    int32_t Hash() const override { return 0; }
    // A default-constructed Identifier matches too, as its hash is still 0.
    bool Equals(const Abstraction::IIdentifier& other) const override { return other.Hash() == 0; }
    bool Equals(std::string_view str) const override { return str.empty(); }
    bool Equals(int32_t num) const override { return num == 0; }

private:
    NoIdentifier() = default;
};

}  // namespace Framework::Core

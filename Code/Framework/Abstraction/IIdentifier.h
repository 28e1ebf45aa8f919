#pragma once
// A string id with its 32-bit hash (the hash keys save records).
#include <cstdint>
#include <string>
#include <string_view>

namespace Framework::Abstraction {

class IIdentifier {
public:
    static constexpr std::string_view TypeName = "IIdentifier";
    virtual ~IIdentifier() = default;
    virtual const std::string& Id() const = 0;
    virtual int32_t Hash() const = 0;
    virtual bool Equals(const IIdentifier& other) const = 0;
    virtual bool Equals(std::string_view str) const = 0;
    virtual bool Equals(int32_t num) const = 0;
};

}  // namespace Framework::Abstraction

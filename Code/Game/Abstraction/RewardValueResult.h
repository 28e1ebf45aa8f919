#pragma once
// What a reward factor came to: the resource to credit (which may differ from the one asked
// for) and the amount.
#include <cstdint>
#include <string_view>

namespace Game::Abstraction {

class IResource;

struct RewardValueResult {
public:
    static constexpr std::string_view TypeName = "RewardValueResult";

    RewardValueResult() = default;
    RewardValueResult(IResource* resource, uint64_t value) : resource(resource), value(value) {}

    IResource* Resource() const { return resource; }
    uint64_t Value() const { return value; }

private:
    IResource* resource = nullptr;
    uint64_t value = 0;
};

}  // namespace Game::Abstraction

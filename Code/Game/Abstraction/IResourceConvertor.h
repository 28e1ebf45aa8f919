#pragma once
// Conversion of gems into the resources a failed charge lacked.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/IResource.h"

namespace Game::Abstraction {

class IResourceConvertor {
public:
    static constexpr std::string_view TypeName = "IResourceConvertor";
    virtual ~IResourceConvertor() = default;
    // The source text of the shortfall.
    virtual Engine::Core::Event<const std::string&>& ConversionStarted() = 0;
    virtual Engine::Core::Event<bool>& ConversionEnded() = 0;
    virtual void PerformResourceConversion() = 0;
    virtual void EndConversion() = 0;
    virtual const std::vector<std::pair<IResource*, uint64_t>>& ResourcesToConvert() const = 0;
    virtual uint64_t ConversionCost() const = 0;
    virtual IResource* ConversionCostResource() const = 0;
};

}  // namespace Game::Abstraction

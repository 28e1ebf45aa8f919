#pragma once
// Income per minute per resource, measured over the last closed window of play.
#include <cstdint>
#include <string_view>

#include "Game/Abstraction/IResource.h"

namespace Game::Abstraction::Station {

class IStationStatistics {
public:
    static constexpr std::string_view TypeName = "IStationStatistics";
    virtual ~IStationStatistics() = default;
    virtual uint64_t GetIncomePerMinute(IResource* resource) = 0;
};

}  // namespace Game::Abstraction::Station

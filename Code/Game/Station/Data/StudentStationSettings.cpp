/*
 * Picks a processing time from a list, holding the index within its bounds.
 */
#include "Game/Station/Data/StudentStationSettings.h"

#include <algorithm>

namespace Game::Station::Data {

float StudentStationSettings::TimeAt(const std::vector<ProcessingTimeEntry>& list, int32_t index) {
    // Must come first: an empty list would make last -1, an invalid range for clamp.
    if (list.empty()) return 0;
    const auto last = static_cast<int32_t>(list.size()) - 1;
    // With three entries, index -1 reads entry 0 and index 7 reads entry 2.
    return list[static_cast<size_t>(std::clamp(index, 0, last))].time;
}

}  // namespace Game::Station::Data

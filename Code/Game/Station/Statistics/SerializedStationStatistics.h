#pragma once
// The income statistics' save record: the income per minute of each resource, the ticks left
// in the open window and each tracked station's income in it.
#include <cstdint>
#include <string>

#include "Engine/Storage/JsonRecord.h"
#include "Engine/Storage/OrderedMap.h"

namespace Game::Station::Statistics {

struct SerializedStationStatistics {
    Engine::Storage::OrderedMap<std::string, uint64_t> totals;
    float remainingSeconds = 0;
    Engine::Storage::OrderedMap<std::string, uint64_t> currentIncomes;

    template <class V>
    void Save(V& v) {
        v("totals", totals)("remainingSeconds", remainingSeconds)("currentIncomes", currentIncomes);
    }
};

}  // namespace Game::Station::Statistics

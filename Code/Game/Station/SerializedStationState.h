#pragma once
// The save record of one station state, under the station's name: keyed numbers that the base
// and each kind write ("seats", "seat_cooldown_{i}", "seat_success_{i}", "time_level.{i}", and
// the kinds' own), all as floats, in the order they were written.
#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Storage/JsonRecord.h"
#include "Engine/Storage/OrderedMap.h"

namespace Game::Station {

struct SerializedStationState {
    std::string name;
    int32_t hash = 0;
    Engine::Storage::OrderedMap<std::string, float> data;
    bool isStationCompleted = false;

    template <class V>
    void Save(V& v) {
        v("name", name)("hash", hash)("data", data)("isStationCompleted", isStationCompleted);
    }

    void Set(const std::string& key, float value) { data.insert_or_assign(key, value); }
    std::optional<float> Get(const std::string& key) const {
        const auto it = data.find(key);
        if (it == data.end()) return std::nullopt;
        return it->second;
    }
};

}  // namespace Game::Station

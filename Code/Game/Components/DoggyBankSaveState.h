#pragma once
// The doggy bank's save record "DoggyBank". The capacity is not saved: it follows the level.
#include <cstdint>
#include <string>

#include "Engine/Storage/JsonRecord.h"

namespace Game::Components {

struct DoggyBankSaveState {
    uint16_t level = 1;
    uint16_t subLevel = 0;
    uint64_t bankBalance = 0;

    template <class V>
    void Save(V& v) {
        v("level", level)("subLevel", subLevel)("bankBalance", bankBalance);
    }
};

// The record's text forms, found by the save service through argument-dependent lookup.
inline std::string ToSaveJson(const DoggyBankSaveState& s) {
    return Engine::Storage::ToSaveJson(s);
}
inline bool FromSaveJson(const std::string& json, DoggyBankSaveState& out) {
    return Engine::Storage::FromSaveJson(json, out);
}

}  // namespace Game::Components

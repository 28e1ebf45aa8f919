#pragma once
// The student types' save record: one entry per type, keyed by its identifier's hash.
#include <cstdint>
#include <vector>

namespace Game::Student {

struct SerializedStudentType {
    int32_t hash = 0;
    float xp = 0;
    uint32_t level = 0;
    uint32_t counter = 0;
    std::vector<bool> claimedRewards;

    template <class V>
    void Save(V& v) {
        v("hash", hash)("xp", xp)("level", level)("counter", counter)("claimedRewards", claimedRewards);
    }
};

struct StudentTypeManagerState {
    std::vector<SerializedStudentType> studentTypes;

    template <class V>
    void Save(V& v) {
        v("studentTypes", studentTypes);
    }
};

}  // namespace Game::Student

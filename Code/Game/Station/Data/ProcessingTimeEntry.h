#pragma once
// One processing time (a lesson's length) in seconds of game time.
namespace Game::Station::Data {

struct ProcessingTimeEntry {
    float time = 0;

    template <class V>
    void Fields(V& v) {
        v.Required("time", time);
    }
    float Value() const { return time; }
};

}  // namespace Game::Station::Data

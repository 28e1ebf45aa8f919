#pragma once
// How far the way from launch to a running game has come, for one process: the start-up's
// percentages, then the game initialisation's, until the game is initialised. Headless runs
// watch it to stop a start-up that makes no progress instead of hanging.
#include <cstdint>

namespace Game::Core {

class StartupProgress {
public:
    static StartupProgress& Get();

    void Report(int32_t percent) {
        last = percent;
        ++reports;
    }
    void Complete() {
        Report(100);
        complete = true;
    }

    int32_t Percent() const { return last; }
    // Changes whenever a percentage is reported, even the same one again.
    uint64_t Reports() const { return reports; }
    bool IsComplete() const { return complete; }

private:
    int32_t last = 0;
    uint64_t reports = 0;
    bool complete = false;
};

}  // namespace Game::Core

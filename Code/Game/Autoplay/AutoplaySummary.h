#pragma once
// What an autoplay run did, in numbers a test can assert and a person can read. Game times are
// seconds since the game finished its initialisation (the autoplay's start).
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Game::Autoplay {

struct MainRoomProgress {
    std::string name;
    // Unlocked before the autoplay started (the Registration Desk, or a restored save).
    bool unlockedAtStart = false;
    std::optional<double> unlockedAt;
    std::optional<double> completedAt;
};

struct StationTuition {
    std::string name;
    uint64_t gold = 0;
    // Students who passed here (StudentFinished with the seat's IsSuccess).
    uint64_t passes = 0;
};

// Dog mess in the run: made (each mess once it shows), cleaned by a tap and by the robot, and
// the students who gave up in disgust.
struct MessSummary {
    uint64_t made = 0;
    uint64_t cleanedByTap = 0;
    uint64_t cleanedByRobot = 0;
    uint64_t disgustedGiveUps = 0;
};

struct AutoplaySummary {
    double gameSeconds = 0;
    uint64_t frames = 0;
    double wallSeconds = 0;

    uint64_t studentsSpawned = 0;
    // Released at the exit, for any reason.
    uint64_t studentsLeft = 0;
    // Released after passing the last main room (the final exam).
    uint64_t studentsGraduated = 0;
    double averageStudents = 0;
    uint64_t peakStudents = 0;

    // Every credit of the tuition resource, and every charge of it.
    uint64_t goldEarned = 0;
    uint64_t goldSpent = 0;
    uint64_t purchases = 0;
    // Gold earned in each whole game hour of the run, and in the hour under way at its end.
    std::vector<uint64_t> goldEarnedPerHour;
    std::optional<double> firstPurchaseAt;
    // The longest stretch without a purchase: between two purchases, from the start to the
    // first, or from the last to the end of the run.
    double longestWait = 0;
    double longestWaitEndsAt = 0;

    // Main rooms first, then side rooms, in the station manager's order.
    std::vector<StationTuition> tuition;
    std::vector<MainRoomProgress> mainRooms;
    MessSummary mess;

    // The save file's writes in the run; none when the back end keeps no file.
    std::optional<std::string> saves;

    uint64_t TuitionOf(const std::string& station) const;
};

// The summary as a few lines of text.
void WriteSummary(std::ostream& out, const AutoplaySummary& summary);

}  // namespace Game::Autoplay

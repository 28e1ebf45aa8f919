/*
 * Answers one lookup in a run's figures and prints them all as text for a person to read. The
 * writer only formats: apart from the speed and the change from seconds to minutes, it computes
 * nothing, so the order of rooms and stations is the order they were recorded in.
 */
#include "Game/Autoplay/AutoplaySummary.h"

#include <fmt/format.h>

namespace Game::Autoplay {

// Searches by exact name. The result is 0 both for a station that earned nothing and for a name
// that is not in the list.
uint64_t AutoplaySummary::TuitionOf(const std::string& station) const {
    for (const auto& t : tuition)
        if (t.name == station) return t.gold;
    return 0;
}

namespace {
// Takes seconds and gives minutes with one decimal: 90 becomes "1.5". A time that never came is
// "-", which keeps it apart from 0.0.
std::string Minute(const std::optional<double>& seconds) {
    return seconds ? fmt::format("{:.1f}", *seconds / 60) : std::string("-");
}
}  // namespace

void WriteSummary(std::ostream& out, const AutoplaySummary& s) {
    // 3,600 game seconds in 12 s of wall-clock time give 300. A summary without wall time prints 0
    // and avoids the division by zero.
    const double speed = s.wallSeconds > 0 ? s.gameSeconds / s.wallSeconds : 0;
    out << fmt::format("Autoplay: {:.1f} game minutes ({} frames) in {:.1f} s of wall-clock time ({:.0f} game s per s)\n",
                       s.gameSeconds / 60, s.frames, s.wallSeconds, speed);
    out << fmt::format("Students: {} spawned, {} graduated, {} left in all; {:.1f} in the academy on average, {} at most\n",
                       s.studentsSpawned, s.studentsGraduated, s.studentsLeft, s.averageStudents, s.peakStudents);
    out << fmt::format("Gold: {} earned, {} spent on {} purchases\n", s.goldEarned, s.goldSpent, s.purchases);
    if (!s.goldEarnedPerHour.empty()) {
        out << "Gold earned per game hour:";
        for (const auto g : s.goldEarnedPerHour) out << ' ' << g;
        out << '\n';
    }
    out << fmt::format("First purchase at game second {}; longest wait between purchases {:.1f} game s (ending at "
                       "game minute {:.1f})\n",
                       s.firstPurchaseAt ? fmt::format("{:.1f}", *s.firstPurchaseAt) : std::string("-"), s.longestWait,
                       s.longestWaitEndsAt / 60);
    out << "Tuition per station (gold, passes):\n";
    for (const auto& t : s.tuition) out << fmt::format("  {:<24} {:>14} {:>8}\n", t.name, t.gold, t.passes);
    out << "Main rooms (game minute unlocked, completed):\n";
    for (size_t i = 0; i < s.mainRooms.size(); ++i) {
        const auto& r = s.mainRooms[i];
        // The start flag wins over any recorded unlock time. Rooms are numbered from 0.
        out << fmt::format("  {:>2} {:<24} {:>8} {:>8}\n", i, r.name, r.unlockedAtStart ? "start" : Minute(r.unlockedAt),
                           Minute(r.completedAt));
    }
    out << fmt::format("Dog mess: {} made, {} cleaned by tap, {} by the robot; {} students gave up in disgust\n",
                       s.mess.made, s.mess.cleanedByTap, s.mess.cleanedByRobot, s.mess.disgustedGiveUps);
    if (s.saves) out << "Saves: " << *s.saves << '\n';
}

}  // namespace Game::Autoplay

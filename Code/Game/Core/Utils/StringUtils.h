#pragma once
// Texts shown to players and texts the bank records: money with K/M/B/T suffixes, store
// prices, and the reasons of station purchases and tuition.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Decimal.h"
#include "Engine/Core/TimeSpan.h"

namespace Game::Core::Utils {

class StringUtils {
public:
    StringUtils() = delete;

    // Below 100,000 the grouped whole number ("N0"); above, the value divided (as a 32-bit
    // float) and formatted with format, then a suffix. The float and 64-bit forms go up to "T",
    // the 32-bit forms up to "B". Every negative value takes "N0". format is one that
    // NumberFormat knows ("N1", "0.#", ...); another throws std::invalid_argument.
    static std::string FormatCurrency(float value, std::string_view format);
    static std::string FormatCurrency(uint64_t value, std::string_view format);
    static std::string FormatCurrency(uint32_t value, std::string_view format);
    static std::string FormatCurrency(int32_t value, std::string_view format);

    // A store price: "N2", a space, the currency ticker ("4.99 USD").
    static std::string FormatStoreCurrency(const Engine::Core::Decimal& value, std::string_view ticker);

    // A countdown's "mm\:ss": the span's minutes and seconds, two digits each, whole hours left
    // out (1 h 2 min 5 s reads 02:05). A negative span reads 00:00: a late tick can leave a
    // remainder below zero, which digit by digit would come out as "0-1".
    static std::string FormatMinutesSeconds(Engine::Core::TimeSpan span);

    // Bank reasons: a station's (or upgrade's) name followed by a fixed suffix.
    static std::string GetTuitionString(std::string_view id) { return Join(id, "_Tuition"); }
    static std::string GetLevelUpReasonString(std::string_view id) { return Join(id, "_LevelUp"); }
    static std::string GetUpgradeTimeString(std::string_view id) { return Join(id, "_TimeUpgrade"); }
    static std::string GetUpgradeSeatString(std::string_view id) { return Join(id, "_SeatUpgrade"); }
    static std::string GetUpgradeTeacherString(std::string_view id) { return Join(id, "_TeacherUpgrade"); }
    static std::string GetUnlockBoosterString(std::string_view id) { return Join(id, "_BoosterUnlock"); }

private:
    static std::string Join(std::string_view id, std::string_view suffix) {
        std::string out;
        out.reserve(id.size() + suffix.size());
        out.append(id).append(suffix);
        return out;
    }
};

}  // namespace Game::Core::Utils

/*
 * Gives read access to a coupon's bonus and end time; nothing here tells whether it has expired,
 * so callers compare EndTime themselves.
 */
#pragma once
// A store coupon.
#include <string_view>

#include "Engine/Core/DateTime.h"

namespace Game::Abstraction {

class IStoreCoupon {
public:
    static constexpr std::string_view TypeName = "IStoreCoupon";
    virtual ~IStoreCoupon() = default;
    virtual float BonusPercent() const = 0;
    virtual Engine::Core::DateTime EndTime() const = 0;
};

}  // namespace Game::Abstraction

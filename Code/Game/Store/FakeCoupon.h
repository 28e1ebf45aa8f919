#pragma once
// A coupon made by the developer test hook; nothing in the game hands out coupons.
#include "Game/Abstraction/IStoreCoupon.h"

namespace Game::Store {

class FakeCoupon final : public Abstraction::IStoreCoupon {
public:
    explicit FakeCoupon(float bonusPercent) : bonusPercent(bonusPercent) {}
    float BonusPercent() const override { return bonusPercent; }
    Engine::Core::DateTime EndTime() const override { return endTime; }

private:
    float bonusPercent;
    Engine::Core::DateTime endTime;
};

}  // namespace Game::Store

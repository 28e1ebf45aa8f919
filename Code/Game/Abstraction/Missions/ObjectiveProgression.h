#pragma once
// The progress of a mission objective, as shown to the player.
namespace Game::Abstraction::Missions {

struct ObjectiveProgression {
    float current = 0;
    float target = 0;
    // A fraction, 1 meaning complete; not clamped.
    float completionPercentage = 0;
    bool isCompleted = false;
    // True for an objective to reach a target, false for one to stay below it.
    bool greaterThan = false;

    ObjectiveProgression() = default;
    // The divisions are not guarded: a zero divisor gives an infinite or NaN percentage. The
    // value is only displayed, never stored.
    ObjectiveProgression(float current, float target, bool greaterThan)
        : current(current),
          target(target),
          completionPercentage(greaterThan ? current / target : target / current),
          isCompleted(greaterThan ? target > 0 && current >= target : current < target),
          greaterThan(greaterThan) {}
};

}  // namespace Game::Abstraction::Missions

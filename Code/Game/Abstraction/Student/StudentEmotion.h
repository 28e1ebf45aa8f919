#pragma once
#include <cstdint>

namespace Game::Abstraction::Student {

// The kinds of emotion bubble; each names the bubble's icon.
enum class StudentEmotion : int32_t {
    Happy = 0,
    Sad = 1,
    Angry = 2,
    Alert = 3,
    Embarrassed = 4,
    Stinky = 5,
    Attention = 6,
    Cry = 7,
    Dazed = 8,
    Laugh = 9,
    Heart = 10,
    Smile = 11,
    Star = 12,
    Poop = 13,
    Like = 14,
    Dislike = 15,
    Tired = 16,
};

}  // namespace Game::Abstraction::Student

#pragma once
// Maps a tween's linear progress t in [0, 1] to its eased progress. Every curve starts at 0 and
// ends at 1; back, elastic and bounce leave [0, 1] on the way. With c1 = 1.70158, c3 = c1 + 1,
// c2 = c1 * 1.525 and c4 = 2π/3:
//   Linear       t
//   InSine       1 − cos(tπ/2)            OutSine   sin(tπ/2)        InOutSine  −(cos(πt) − 1)/2
//   InQuad       t²                       OutQuad   1 − (1 − t)²
//   InOutQuad    t < ½ ? 2t² : 1 − (2 − 2t)²/2
//   InCubic      t³                       OutCubic  1 − (1 − t)³
//   InOutCubic   t < ½ ? 4t³ : 1 − (2 − 2t)³/2
//   InExpo       t = 0 ? 0 : 2^(10t − 10)  OutExpo   t = 1 ? 1 : 1 − 2^(−10t)
//   InOutExpo    0, 1 at the ends; t < ½ ? 2^(20t − 10)/2 : (2 − 2^(10 − 20t))/2
//   InBack       c3·t³ − c1·t²            OutBack   1 + c3(t − 1)³ + c1(t − 1)²
//   InOutBack    t < ½ ? (2t)²((c2 + 1)2t − c2)/2 : ((2t − 2)²((c2 + 1)(2t − 2) + c2) + 2)/2
//   OutElastic   0, 1 at the ends; 2^(−10t)·sin((10t − 0.75)·c4) + 1
//   OutBounce    with n = 7.5625, d = 2.75: n·t² below 1/d, then n(t − 1.5/d)² + 0.75 below 2/d,
//                n(t − 2.25/d)² + 0.9375 below 2.5/d, else n(t − 2.625/d)² + 0.984375
//   InBounce     1 − OutBounce(1 − t)
//   InOutBounce  t < ½ ? (1 − OutBounce(1 − 2t))/2 : (1 + OutBounce(2t − 1))/2
#include "Engine/Tween/Ease.h"

namespace Engine::Tween {

class Easing {
public:
    // t outside [0, 1] is clamped first.
    static float Evaluate(Ease ease, float t);
};

}  // namespace Engine::Tween

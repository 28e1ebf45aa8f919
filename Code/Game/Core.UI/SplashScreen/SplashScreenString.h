#pragma once
// One hint of the loading splash: shown while the progress is at most its loadingProgression.
#include <cstdint>
#include <string>

namespace Game::Core::UI::SplashScreen {

struct SplashScreenString {
    template <class V>
    void Fields(V& v) {
        v("text", text)("loadingProgression", loadingProgression);
    }

    const std::string& Text() const { return text; }
    int32_t Progression() const { return loadingProgression; }

    std::string text;
    int32_t loadingProgression = 0;
};

}  // namespace Game::Core::UI::SplashScreen

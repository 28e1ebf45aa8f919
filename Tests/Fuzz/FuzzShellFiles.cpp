// The UI shell's own data files are outside input: a document's panel settings and the
// splash's hints either read or are refused with a message naming the file; they never crash.
// What reads is checked against the rules the readers promise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Engine/UI/UiDocument.h"
#include "Game/Core.UI/SplashScreen/SplashScreen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    Engine::UI::PanelSettingsFile panel;
    if (Engine::UI::UiDocument::ReadPanelSettings(text, "UI/Panels/Fuzz.json", panel, error)) {
        if (!(panel.settings.referenceWidth > 0) || !(panel.settings.referenceHeight > 0)) std::abort();
    } else if (error.rfind("UI/Panels/Fuzz.json: ", 0) != 0) {
        std::abort();
    }
    std::vector<Game::Core::UI::SplashScreen::SplashScreenString> hints;
    error.clear();
    if (Game::Core::UI::SplashScreen::SplashScreen::ReadHints(text, "UI/Hints.json", hints, error)) {
        for (size_t i = 1; i < hints.size(); ++i)
            if (hints[i].loadingProgression < hints[i - 1].loadingProgression) std::abort();
        if (!hints.empty() && hints.back().loadingProgression < 100) std::abort();
    } else if (error.rfind("UI/Hints.json", 0) != 0) {
        std::abort();
    }
    return 0;
}

#pragma once
// The full-screen loading splash with a document of its own: a progress bar with a percentage
// and a hint. In the start-up scene it follows the start-up's progress; in the game scene it
// shows 55 at once and follows the game's initialisation; at 100 it fades out over a second of
// game time and its object goes a second later. The hints are one list, read in one pass over
// both scenes: the position in it lives as long as the process.
//
// The title keeps to one line at any window size: when the screen is too narrow for it at its
// sheet's font size, its font shrinks until it fits (worked out afresh from the sheet's size at
// every change of its box, so the fit never feeds on itself).
//
// The hints are the `strings` of the scene data, or else those of `hintsFile` below Data/UI:
//   [{"text": "...", "loadingProgression": 20}, ...]   (ascending; the last at least 100)
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/UI/UiDocument.h"
#include "Engine/UI/UiEvent.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Core.UI/SplashScreen/SplashScreenString.h"

namespace Engine::UI {
class Label;
class ProgressBar;
class Element;
}  // namespace Engine::UI

namespace Game::Core::UI::SplashScreen {

class SplashScreen final : public Framework::Core::BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v("document", document)("strings", strings)("hintsFile", hintsFile);
    }

    // Reads a hints file; false with a message naming the file and the entry.
    static bool ReadHints(const std::string& text, const std::string& label, std::vector<SplashScreenString>& out,
                          std::string& error);

    // For splashes made in code: the hints, before the component is created.
    void SetStrings(std::vector<SplashScreenString> hints) { strings = std::move(hints); }
    void SetHintsFile(std::string path) { hintsFile = std::move(path); }
    void SetProgress(int32_t percent);
    const SplashScreenString* CurrentHint() const;
    // The position in the hint list, shared by every splash of the application.
    static int32_t HintIndex();
    static void ResetHintIndex();
    bool IsFading() const { return fading; }
    const std::vector<SplashScreenString>& Strings() const { return strings; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Engine::Core::Routine FadeOut();
    void FitTitle();

    Engine::UI::UiDocument* document = nullptr;
    std::vector<SplashScreenString> strings;
    std::string hintsFile;
    Engine::UI::Element* root = nullptr;
    Engine::UI::Label* hintText = nullptr;
    Engine::UI::Label* titleText = nullptr;
    Engine::UI::CallbackId titleFit{};
    float titleFontSize = 0;  // the sheet's, read at the first fit
    Engine::UI::ProgressBar* progressBar = nullptr;
    bool fading = false;
    Engine::Core::Connection progression;
};

}  // namespace Game::Core::UI::SplashScreen

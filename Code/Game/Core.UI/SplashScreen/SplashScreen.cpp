/*
 * Shows loading progress and hints, driven by SetProgress, which the start-up service or else the
 * game manager calls through a connected event. OnCreated reads the hints and finds the elements
 * before it connects, because SetProgress uses both. The hint position is global to the
 * application, so a second splash goes on where the first stopped unless ResetHintIndex is called.
 * Progress of 100 or more starts FadeOut once, and that ends by destroying the object.
 */
#include "Game/Core.UI/SplashScreen/SplashScreen.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Engine/Core/Application.h"
#include "Engine/Core/FatalError.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/ProgressBar.h"
#include "Engine/UI/TextElement.h"
#include "Engine/UI/UiContext.h"
#include "Engine/UI/UiRuntime.h"
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/IStartup.h"

namespace Game::Core::UI::SplashScreen {

namespace {
struct HintPosition {
    int32_t index = 0;
};
HintPosition& Position() {
    return Engine::Core::Application::Current().Global<HintPosition>();
}
}  // namespace

int32_t SplashScreen::HintIndex() {
    return Position().index;
}
void SplashScreen::ResetHintIndex() {
    Position().index = 0;
}

// The output is cleared first; on failure it may hold the hints read before the bad one. An empty
// list is accepted.
bool SplashScreen::ReadHints(const std::string& text, const std::string& label, std::vector<SplashScreenString>& out,
                             std::string& error) {
    out.clear();
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // catches.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        error = label + ": expected a list of hints";
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& h = j[i];
        const std::string where = label + ": hint " + std::to_string(i);
        // The type tests come before the reads, since get on a wrong type throws. The number is
        // read as 64 bits so that 5000000000, say, is refused before it is narrowed to 32.
        if (!h.is_object() || !h.contains("text") || !h["text"].is_string() || !h.contains("loadingProgression") ||
            !h["loadingProgression"].is_number_integer() || h["loadingProgression"].get<int64_t>() < 0 ||
            h["loadingProgression"].get<int64_t>() > 100000) {
            error = where + ": expected {\"text\": ..., \"loadingProgression\": a whole number of percent}";
            return false;
        }
        SplashScreenString s;
        s.text = h["text"].get<std::string>();
        s.loadingProgression = h["loadingProgression"].get<int32_t>();
        // Equal neighbours pass: 20, 20, 100 is fine, while 20, 60, 40 fails at hint 2, counted
        // from zero.
        if (!out.empty() && s.loadingProgression < out.back().loadingProgression) {
            error = where + ": loadingProgression must not fall below the hint before it";
            return false;
        }
        out.push_back(std::move(s));
    }
    if (!out.empty() && out.back().loadingProgression < 100) {
        error = label + ": the last hint's loadingProgression must be at least 100";
        return false;
    }
    return true;
}

const SplashScreenString* SplashScreen::CurrentHint() const {
    if (strings.empty()) return nullptr;
    // The shared position may come from a longer list: 7 with three hints gives the last, 2. The
    // empty list has already returned, as clamp needs its upper bound not below its lower.
    const auto i = std::clamp<int32_t>(HintIndex(), 0, static_cast<int32_t>(strings.size()) - 1);
    return &strings[static_cast<size_t>(i)];
}

void SplashScreen::OnCreated() {
    if (strings.empty() && !hintsFile.empty()) {
        auto& runtime = Engine::UI::UiRuntime::Current();
        const std::string label = "UI/" + hintsFile;
        std::ifstream in(runtime.UiRoot() / hintsFile, std::ios::binary);
        if (!in) throw Engine::Core::FatalError(label + ": cannot be read (the hints of the splash)");
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        if (!ReadHints(text.str(), label, strings, error)) throw Engine::Core::FatalError(error);
    }
    if (!document) document = GetComponent<Engine::UI::UiDocument>();
    if (document) {
        Engine::UI::Element& top = document->RootVisualElement();
        root = top.Q("root");
        hintText = top.Q<Engine::UI::Label>("hint_text");
        progressBar = top.Q<Engine::UI::ProgressBar>("progress_bar");
        titleText = top.Q<Engine::UI::Label>("title_text");
        if (titleText)
            titleFit =
                titleText->RegisterCallback(Engine::UI::EventType::GeometryChanged, [this](auto&) { FitTitle(); });
    }
    // The start-up service wins if both exist; the return keeps the game manager from driving the
    // same bar.
    if (auto* startup = Resolve<Abstraction::IStartup>()) {
        progression = startup->ProgressionChanged().Connect([this](int32_t p) { SetProgress(p); });
        return;
    }
    auto* game = Resolve<Abstraction::IGameManager>();
    if (!game) return;
    // Set before connecting, so a later report from the game replaces it.
    SetProgress(55);
    progression = game->InitializationProgressionChanged().Connect([this](int32_t p) { SetProgress(p); });
}

void SplashScreen::OnDestroyed() {
    // The connection and the title callback both capture this, so they go before the component
    // does.
    progression.Disconnect();
    if (titleText) titleText->UnregisterCallback(titleFit);
}

// Measures the title on one line at the sheet's size and scales by box over text width. At size
// 40, a text 500 wide in a box of 400 gets floor(40 * 400 / 500) = 32; once the box is 600 it
// returns to 40.
void SplashScreen::FitTitle() {
    Engine::UI::Document* doc = titleText->GetDocument();
    if (!doc) return;
    Engine::UI::TextStyle style = titleText->MakeTextStyle();
    // Kept from the first fit, before any SetFontSize; read later, it would be the shrunken size.
    if (titleFontSize <= 0) titleFontSize = style.size;
    style.size = titleFontSize;
    style.wrap = false;
    const float outline = 2 * std::max(0.0f, style.outlineWidth);
    const float width = doc->Context().Text().Measure(titleText->Text(), style).x + outline;
    const float box = titleText->ContentRect().width;
    float size = titleFontSize;
    // A box with no width yet leaves the size alone, and the result never drops below 1.
    if (width > box && box > 0) size = std::max(1.0f, std::floor(titleFontSize * box / width));
    // Setting the size can change the box and call this again; an unchanged size ends that round.
    if (size != titleText->Resolved().fontSize) titleText->Style().SetFontSize(size);
}

void SplashScreen::SetProgress(int32_t p) {
    int32_t& index = Position().index;
    const auto last = static_cast<int32_t>(strings.size()) - 1;
    // An empty list makes last -1, and the index then stays at 0. With hints at 20, 60 and 100,
    // progress 20 keeps the first, 21 moves to the second and 61 to the third. Falling progress
    // does not move back.
    if (index > last) index = std::max(last, 0);
    // A list whose last hint ends below the progress keeps showing its last hint.
    while (index < last && strings[static_cast<size_t>(index)].loadingProgression < p) ++index;
    if (const SplashScreenString* hint = CurrentHint(); hint && hintText) hintText->SetText(hint->text);
    if (progressBar) {
        progressBar->SetTitle(std::to_string(p) + "%");
        progressBar->SetValue(static_cast<float>(p));
    }
    // The flag keeps a repeated 100 from starting a second fade.
    if (p >= 100 && !fading) {
        fading = true;
        StartRoutine(FadeOut());
    }
}

// Runs once a frame, taking off the frame's time: at 0.02 s a frame, about 50 frames. Without a
// target it still counts down, so the object is destroyed all the same.
Engine::Core::Routine SplashScreen::FadeOut() {
    Engine::UI::Element* target = root ? root : (document ? &document->RootVisualElement() : nullptr);
    float opacity = 1;
    if (target) target->Style().SetOpacity(opacity);
    for (;;) {
        if (opacity <= 0) {
            Invoke([this] { GetScene().Destroy(Object()); }, 1.0f);
            co_return;
        }
        opacity -= Engine::Core::Application::Current().GetTime().deltaTime;
        if (target) target->Style().SetOpacity(opacity);
        co_await Engine::Core::NextFrame{};
    }
}

}  // namespace Game::Core::UI::SplashScreen

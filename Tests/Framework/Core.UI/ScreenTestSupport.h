/*
 * The screen's overridden steps and, once Watch() has been called, its events go into one log, so
 * a test can compare their order as a single sequence. Watch() has to come before Initialize, or
 * the first events are missed. The audio recorder is a component that offers the audio interface,
 * so a screen in the same scene reaches it without being given a pointer. Requests arrive there as
 * short strings in the order they were made. The dialog layout supplies the close button that the
 * screen looks up in one step and connects in the next.
 */
#pragma once
// A screen for tests that writes each step the screen base calls into a log, with the events
// it raises, and a recording audio service.
#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/Button.h"
#include "Framework/Abstraction/IAudioManager.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core/BaseComponent.h"
#include "UiShellFixture.h"

namespace ShellTest {

class LoggingScreen : public Framework::Core::UI::Documents::MenuComponent {
public:
    // Shared, so a test can read it after the screen has gone.
    std::shared_ptr<std::vector<std::string>> shared = std::make_shared<std::vector<std::string>>();
    // Refers to the vector that shared holds, so it must be declared after shared, and shared must
    // not be pointed at another vector. A test that outlives the screen copies shared, not this
    // reference.
    std::vector<std::string>& log = *shared;
    Engine::UI::Button* closeButton = nullptr;

    void Watch() {
        ScreenStarted().Subscribe([this](const std::string& s) { log.push_back("started:" + s); });
        ScreenEnded().Subscribe([this](const std::string& s) { log.push_back("ended:" + s); });
        Initialized().Subscribe([this] { log.push_back("initialized"); });
    }

protected:
    void SetScreenElements() override {
        log.push_back("elements");
        closeButton = Root()->Q<Engine::UI::Button>("close_button");
    }
    void RegisterButtonCallbacks() override {
        log.push_back("buttons");
        // The pointer is null when the layout has no button of that name, as with the tab bar's
        // layout, so a screen without one is still set up.
        if (closeButton) closeButton->Clicked().Subscribe([this] { HideScreen("CloseButton"); });
    }
    void InitializeExtra() override { log.push_back("extra"); }
    void RegisterEventsInternal() override { log.push_back("register"); }
    void ClearEventsInternal() override { log.push_back("clear"); }
    // The visibility is written at the moment of the call, which shows whether the base refreshes
    // before or after it displays the screen.
    void Refresh() override { log.push_back(std::string("refresh:") + (IsVisible() ? "visible" : "hidden")); }
};

// What reached the audio service, as "ui:Toggle", "sfx:1@0", "muteSfx:1,0".
class RecordingAudio : public Framework::Core::BaseComponent<Framework::Abstraction::IAudioManager>,
                       public Framework::Abstraction::IAudioManager {
public:
    std::vector<std::string> calls;
    void PlaySfx(Framework::Abstraction::ISoundClip*) override { calls.push_back("sfx:clip"); }
    void PlaySfx(Framework::Abstraction::SfxEnum s, float safety) override {
        // Both values become whole numbers, so a safety of 0.5 would be logged as 0.
        calls.push_back("sfx:" + std::to_string(static_cast<int>(s)) + "@" + std::to_string(static_cast<int>(safety)));
    }
    void PlayUiSfx(Framework::Abstraction::ISoundClip*) override { calls.push_back("ui:clip"); }
    void PlayUiSfx(Framework::Abstraction::UiSfxEnum s) override {
        calls.push_back("ui:" + std::to_string(static_cast<int>(s)));
    }
    void PlayUiSfx(Framework::Abstraction::UiSfxEnum s, float) override { PlayUiSfx(s); }
    // Music calls and the master, music and UI mutes leave no entry, so an empty calls list says
    // nothing about them.
    void PlayMusic(Framework::Abstraction::ISoundClip*) override {}
    void StartMusic() override {}
    void StopMusic() override {}
    void MuteMasterTrack(bool, bool) override {}
    void MuteMusicTrack(bool, bool) override {}
    void MuteSfxTrack(bool mute, bool instant) override {
        calls.push_back("muteSfx:" + std::to_string(mute) + "," + std::to_string(instant));
    }
    void MuteUiTrack(bool, bool) override {}
};

// The window spans 100 to 980 across and 400 to 1000 down, so a tap at (50, 50) misses it and can
// only meet the dim.
inline const char* DialogXml() {
    return R"(<Layout>
  <VisualElement name="dim" class="dialog__dim"/>
  <VisualElement name="window" class="window" style="position: absolute; left: 100px; top: 400px; width: 880px; height: 600px">
    <Label name="title" class="window__title" text="Hello"/>
    <Button name="close_button" class="close-button" text="X"/>
  </VisualElement>
</Layout>)";
}

}  // namespace ShellTest

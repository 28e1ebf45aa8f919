#pragma once
// The local stand-in of the phone's rewarded-ad mediation service: start with a start-finished
// callback, load, ready and show per ad unit, and every rewarded-ad callback in the order the
// service gives them (displayed, reward received, revenue paid, hidden), always on the main
// thread from the application's routine phase. One per application (Get()).
//
// A shown ad is a full-screen overlay with a countdown and a close button: the window draws
// it (DrawOverlay) and hands it the pointer while it is up (PointerPressed). Without a window
// the ad closes itself once its time has run, so headless runs need nobody to press anything.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Platform/AdMediationSettings.h"
#include "Engine/Render/DrawList.h"

namespace Engine::Platform {

// What the service knows of one impression.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string placement;  // the placement name passed to a show; empty when none
    double revenue = 0;     // US dollars
    std::string adFormat;
};

struct AdError {
    int32_t code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int32_t amount = 0;
};

// What the start-finished callback delivers.
struct MediationConfiguration {
    bool success = false;
    std::string countryCode;
};

class AdMediation {
public:
    static AdMediation& Get();

    void Configure(AdMediationSettings s) { settings = std::move(s); }
    const AdMediationSettings& Settings() const { return settings; }
    // In the window a finished ad waits for its close button; headless it closes itself.
    void SetInteractive(bool on) { interactive = on; }

    Core::Event<const MediationConfiguration&>& StartFinished() { return startFinished; }
    Core::Event<const std::string&, const AdInfo&>& RewardedAdLoaded() { return loaded; }
    Core::Event<const std::string&, const AdError&>& RewardedAdLoadFailed() { return loadFailed; }
    Core::Event<const std::string&, const AdInfo&>& RewardedAdDisplayed() { return displayed; }
    Core::Event<const std::string&, const AdInfo&>& RewardedAdClicked() { return clicked; }
    Core::Event<const std::string&, const AdInfo&>& RewardedAdHidden() { return hidden; }
    Core::Event<const std::string&, const AdError&, const AdInfo&>& RewardedAdDisplayFailed() { return displayFailed; }
    Core::Event<const std::string&, const AdReward&, const AdInfo&>& RewardedAdReceivedReward() { return rewarded; }
    Core::Event<const std::string&, const AdInfo&>& RewardedAdRevenuePaid() { return revenuePaid; }

    void SetUserId(const std::string& id) { userId = id; }
    const std::string& UserId() const { return userId; }
    void SetAgeRestrictedUser(bool restricted) { ageRestricted = restricted; }
    std::optional<bool> AgeRestrictedUser() const { return ageRestricted; }

    // Starts the service; StartFinished follows on the next frame unless told never to answer.
    void Initialize();
    bool IsInitialized() const { return started; }
    int32_t InitializeCalls() const { return initializeCalls; }

    // Asks for an ad of the unit; RewardedAdLoaded or RewardedAdLoadFailed follows after the
    // configured time. A request while one of that unit is pending is ignored.
    void LoadRewardedAd(const std::string& adUnit);
    bool IsRewardedAdReady(const std::string& adUnit) const;
    // Shows the loaded ad of the unit (it is used up). Without one, or when told to fail,
    // RewardedAdDisplayFailed follows on the next frame.
    void ShowRewardedAd(const std::string& adUnit, const std::string& placement = {});
    int32_t LoadRequests(const std::string& adUnit) const;

    bool IsShowing() const { return showing.has_value(); }
    // Seconds left on the shown ad's countdown (0 when none is shown or it has run).
    double RemainingSeconds() const;
    // Closes the shown ad; before its countdown has run it grants nothing.
    void Close();
    // A tap on the shown ad itself.
    void Click();

    // The overlay of a shown ad for a screen of that size: a dark cover, the countdown as a
    // shrinking bar along the top and the close button in the top-right corner.
    void DrawOverlay(Render::DrawList& list, float width, float height) const;
    // A press while an ad is up: the close button closes it, anywhere else is a tap on the
    // ad. True when the press was the ad's (always, while one is up).
    bool PointerPressed(float x, float y, float width, float height);

private:
    struct UnitState {
        int32_t requests = 0;
        bool loading = false;
        bool ready = false;
    };
    struct Showing {
        std::string adUnit;
        AdInfo info;
        double endsAt = 0;
        bool closeRequested = false;
        bool rewarded = false;
    };
    static constexpr float CloseButtonSize = 56.0f;

    Core::Routine AnswerStart();
    Core::Routine AnswerLoad(std::string adUnit, bool fail, std::string message);
    Core::Routine FailDisplay(std::string adUnit, std::string message, AdInfo info);
    Core::Routine RunShow();
    AdInfo InfoFor(const std::string& adUnit, const std::string& placement) const;
    bool IsKnownUnit(const std::string& adUnit) const;

    AdMediationSettings settings;
    bool interactive = false;
    std::string userId;
    std::optional<bool> ageRestricted;
    bool started = false;
    int32_t initializeCalls = 0;
    std::unordered_map<std::string, UnitState> units;
    std::optional<Showing> showing;

    Core::Event<const MediationConfiguration&> startFinished;
    Core::Event<const std::string&, const AdInfo&> loaded;
    Core::Event<const std::string&, const AdError&> loadFailed;
    Core::Event<const std::string&, const AdInfo&> displayed;
    Core::Event<const std::string&, const AdInfo&> clicked;
    Core::Event<const std::string&, const AdInfo&> hidden;
    Core::Event<const std::string&, const AdError&, const AdInfo&> displayFailed;
    Core::Event<const std::string&, const AdReward&, const AdInfo&> rewarded;
    Core::Event<const std::string&, const AdInfo&> revenuePaid;
};

}  // namespace Engine::Platform

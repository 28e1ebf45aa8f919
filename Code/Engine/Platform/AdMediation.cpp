/*
 * Plays a rewarded-ad service with routines: a start, load or show request returns at once, and a
 * scheduled routine raises its events a frame or more later. Per-unit state lives in units, while
 * showing holds the single ad that is up. A load must succeed before a show, which uses the ad up;
 * RunShow then carries it from displayed to hidden, watching the flag that Close sets.
 */
#include "Engine/Platform/AdMediation.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/TextEncoding.h"

namespace Engine::Platform {

using Core::Application;
using Core::Log;
using Core::NextFrame;
using Core::Routine;
using Core::WaitRealSeconds;
using Core::WaitUntil;

namespace {
// The service's own error codes, as a caller may log them.
constexpr int32_t NoFillCode = 204;
constexpr int32_t UnknownUnitCode = -5603;
constexpr int32_t DisplayErrorCode = -23;

void Schedule(Routine r) {
    Application::Current().Routines().Start(nullptr, std::move(r));
}
}  // namespace

AdMediation& AdMediation::Get() {
    return Application::Current().Global<AdMediation>();
}

void AdMediation::Initialize() {
    ++initializeCalls;
    Log::Info("Ad mediation: starting for user '{}'", Storage::ForLog(userId));
    if (!settings.answerStart) return;  // told to stay silent: the callback never comes
    Schedule(AnswerStart());
}

Routine AdMediation::AnswerStart() {
    co_await NextFrame{};
    // Set before the event, so listeners already find IsInitialized() true, whatever success flag
    // they receive.
    started = true;
    MediationConfiguration config{settings.startSucceeds, "ZZ"};
    startFinished.Raise(config);
}

bool AdMediation::IsKnownUnit(const std::string& adUnit) const {
    return settings.adUnits.empty() ||
           std::find(settings.adUnits.begin(), settings.adUnits.end(), adUnit) != settings.adUnits.end();
}

void AdMediation::LoadRewardedAd(const std::string& adUnit) {
    UnitState& unit = units[adUnit];
    // An ignored request isn't counted, so it doesn't use up one of the configured failures.
    if (unit.loading) return;
    ++unit.requests;
    unit.loading = true;
    if (!IsKnownUnit(adUnit)) {
        Schedule(AnswerLoad(adUnit, true, "Unknown ad unit " + adUnit));
        return;
    }
    // requests already includes this one: with failLoads 3, requests 1 to 3 fail and the fourth
    // succeeds.
    const bool fail = unit.requests <= settings.failLoads;
    Schedule(AnswerLoad(adUnit, fail, settings.loadFailMessage));
}

// Takes its strings by value, since the caller's may be gone when the routine resumes.
Routine AdMediation::AnswerLoad(std::string adUnit, bool fail, std::string message) {
    // At least a frame: the service never answers inside the call.
    if (settings.loadSeconds > 0)
        co_await WaitRealSeconds{settings.loadSeconds};
    else
        co_await NextFrame{};
    UnitState& unit = units[adUnit];
    // Cleared before the events, so a listener can request the next load from inside its callback.
    unit.loading = false;
    if (fail) {
        unit.ready = false;
        const int32_t code = IsKnownUnit(adUnit) ? NoFillCode : UnknownUnitCode;
        loadFailed.Raise(adUnit, AdError{code, message});
        co_return;
    }
    unit.ready = true;
    loaded.Raise(adUnit, InfoFor(adUnit, {}));
}

bool AdMediation::IsRewardedAdReady(const std::string& adUnit) const {
    auto it = units.find(adUnit);
    // Uses find so that asking creates no entry; while an ad is up, no unit counts as ready.
    return it != units.end() && it->second.ready && !showing;
}

int32_t AdMediation::LoadRequests(const std::string& adUnit) const {
    auto it = units.find(adUnit);
    return it == units.end() ? 0 : it->second.requests;
}

AdInfo AdMediation::InfoFor(const std::string& adUnit, const std::string& placement) const {
    return AdInfo{adUnit, settings.networkName, placement, settings.revenue, settings.adFormat};
}

void AdMediation::ShowRewardedAd(const std::string& adUnit, const std::string& placement) {
    AdInfo info = InfoFor(adUnit, placement);
    if (showing) {
        Schedule(FailDisplay(adUnit, "Another ad is showing", info));
        return;
    }
    UnitState& unit = units[adUnit];
    if (!unit.ready) {
        Schedule(FailDisplay(adUnit, "No ad is ready for " + adUnit, info));
        return;
    }
    unit.ready = false;  // a shown ad is used up
    // Checked after the ad is used up, so a refused display also needs a new load.
    if (settings.failDisplay) {
        Schedule(FailDisplay(adUnit, settings.displayFailMessage, info));
        return;
    }
    // Set before the routine first runs, so a second show in the same frame is refused. endsAt
    // stays 0 until the ad is displayed.
    showing = Showing{adUnit, info, 0, false, false};
    Schedule(RunShow());
}

Routine AdMediation::FailDisplay(std::string adUnit, std::string message, AdInfo info) {
    co_await NextFrame{};
    displayFailed.Raise(adUnit, AdError{DisplayErrorCode, message}, info);
}

Routine AdMediation::RunShow() {
    co_await NextFrame{};
    // Copied because showing is reset before hidden is raised with them.
    const std::string adUnit = showing->adUnit;
    const AdInfo info = showing->info;
    showing->endsAt = Core::CurrentRealTime() + settings.showSeconds;
    displayed.Raise(adUnit, info);
    // The tiny tolerance keeps rounding in the clock from costing an extra frame at the end.
    while (showing && !showing->closeRequested && Core::CurrentRealTime() + 1e-9 < showing->endsAt)
        co_await NextFrame{};
    // An early close skips the reward and revenue events and goes straight to hidden.
    if (showing && !showing->closeRequested) {
        showing->rewarded = true;
        rewarded.Raise(adUnit, AdReward{"reward", 1}, info);
        revenuePaid.Raise(adUnit, info);
        if (interactive)
            co_await WaitUntil{[this] { return !showing || showing->closeRequested; }};
        else
            co_await NextFrame{};
    }
    // Reset first, so a listener of hidden sees no ad up and may show another.
    showing.reset();
    hidden.Raise(adUnit, info);
}

double AdMediation::RemainingSeconds() const {
    // Before the countdown has begun, the full duration is reported.
    if (!showing || showing->endsAt == 0) return showing ? settings.showSeconds : 0;
    return std::max(0.0, showing->endsAt - Core::CurrentRealTime());
}

void AdMediation::Close() {
    // Only a flag: RunShow notices it when it next resumes, then raises hidden.
    if (showing) showing->closeRequested = true;
}

void AdMediation::Click() {
    if (showing) clicked.Raise(showing->adUnit, showing->info);
}

void AdMediation::DrawOverlay(Render::DrawList& list, float width, float height) const {
    if (!showing) return;
    list.SetState(Render::NoTexture, {});
    list.AddRect(0, 0, width, height, Core::Color{0.05f, 0.05f, 0.08f, 0.92f});
    // Avoids dividing by zero. With 5 seconds configured and 2 left, the bar covers 0.4 of the
    // width.
    const double total = settings.showSeconds > 0 ? settings.showSeconds : 1;
    const float share = static_cast<float>(std::clamp(RemainingSeconds() / total, 0.0, 1.0));
    list.AddRect(0, 0, width * share, 8, Core::Color{1, 0.8f, 0.2f, 1});
    // Grey until the reward is granted, though a press on the grey button still closes the ad.
    const bool closable = showing->rewarded;
    const Core::Color button = closable ? Core::Color{1, 1, 1, 1} : Core::Color{0.5f, 0.5f, 0.5f, 1};
    const float x = width - CloseButtonSize - 16;
    list.AddRect(x, 24, CloseButtonSize, CloseButtonSize, button);
}

bool AdMediation::PointerPressed(float x, float y, float width, float height) {
    (void)height;
    if (!showing) return false;
    // Must match the button in DrawOverlay: at width 450 it spans x 378 to 434 and y 24 to 80.
    const float bx = width - CloseButtonSize - 16;
    if (x >= bx && x <= bx + CloseButtonSize && y >= 24 && y <= 24 + CloseButtonSize)
        Close();
    else
        Click();
    return true;
}

}  // namespace Engine::Platform

/*
 * Fills three seat rows, two information labels and a rush button from one station and keeps them
 * current while shown. SetScreenElements makes the parts, LoadRows binds the rows, and loadedRows
 * records how many hold the station. Event registration and the per-frame progress routine go only
 * as far as that count. Station events update the labels between full refreshes.
 */
#include "Game/Station/UI/ProcessingStationMenu.h"

#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Core/Utils/NumberFormat.h"
#include "Game/Core/Utils/StringUtils.h"

namespace Game::Station::UI {

using Framework::Core::UI::Documents::SimpleLabel;
using Framework::Core::UI::Documents::UiExtensions;

// An entry beyond labelData leaves the label without a title or icon from the data.
std::unique_ptr<SimpleLabel> ProcessingStationMenu::MakeLabel(const char* name, size_t entry) {
    Engine::UI::Element* element = Required(name);
    // The label looks its parts up quietly; a layout without them is refused here.
    Required("icon", element);
    Required<Engine::UI::TextElement>("title_text", element);
    Required<Engine::UI::TextElement>("content_text", element);
    auto label = std::make_unique<SimpleLabel>(this, element, "icon", "title_text", "content_text");
    label->Initialize();
    if (entry < labelData.size()) {
        label->SetTitle(labelData[entry].title);
        label->SetIcon(labelData[entry].icon);
    }
    return label;
}

void ProcessingStationMenu::SetScreenElements() {
    StationUiBase::SetScreenElements();
    titleElement = Required<Engine::UI::TextElement>("tab_1_text");
    rewardInfo = MakeLabel("reward_info", 0);
    studentRushButton = std::make_unique<StudentRushButton>(this, Required("student_rush"));
    studentRushButton->Initialize();
    timeInfo = MakeLabel("time_info", 1);
    for (int i = 0; i < SeatRows; ++i) {
        const std::string name = "upgrade_" + std::to_string(i + 1);
        seatUi[static_cast<size_t>(i)] = std::make_unique<ProcessingStationSeatUi>(this, Required(name), i);
        seatUi[static_cast<size_t>(i)]->Initialize();
    }
    navigationUI = std::make_unique<StationNavigationUI>(this, Required("navigation"));
    navigationUI->Initialize();
}

void ProcessingStationMenu::RegisterButtonCallbacks() { StationUiBase::RegisterButtonCallbacks(); }

void ProcessingStationMenu::LoadExtraState(ProcessingStationState& state) {
    LoadRows(state);
    // The same station loaded again while shown keeps the menu's subscriptions; the rows, which
    // dropped theirs to load, follow the station again.
    if (EventsRegistered())
        for (int i = 0; i < loadedRows; ++i) seatUi[static_cast<size_t>(i)]->RegisterEvents();
}

// Rows 0 to loadedRows - 1 hold the current station, and the count rises only after a row has
// loaded. If the second row throws, the count stays at 1 and the second and third rows are
// unloaded and hidden.
void ProcessingStationMenu::LoadRows(ProcessingStationState& state) {
    loadedRows = 0;
    for (int i = 0; i < SeatRows; ++i) {
        auto& row = *seatUi[static_cast<size_t>(i)];
        try {
            row.LoadData(&state);
            row.SetVisible(true);
            ++loadedRows;
        } catch (const std::exception& e) {
            bool anyNull = false;
            for (const auto& r : seatUi) anyNull = anyNull || !r;
            Engine::Core::Log::Error("Error while loading state for {0} UI. Message:{1}, StackTrace:{2}, Any Seat UI Null:{3}",
                                     state.Name(), e.what(),
                                     "ProcessingStationMenu.LoadExtraState > ProcessingStationSeatUi.LoadData(seat " +
                                         std::to_string(i + 1) + ")",
                                     anyNull ? "true" : "false");
            // This row and the ones after it would show, and buy for, the station loaded before.
            for (int j = i; j < SeatRows; ++j) {
                seatUi[static_cast<size_t>(j)]->Unload();
                seatUi[static_cast<size_t>(j)]->SetVisible(false);
            }
            return;
        }
    }
}

// Adds up the rates of the unlocked seats, which are the first UnlockedSeats() indices. Seats
// taking 20 and 30 seconds give 3 + 2 = 5 students a minute. Times must be above zero, as each one
// is a divisor.
std::string ProcessingStationMenu::ThroughputText(ProcessingStationState& state) {
    float perMinute = 0;
    for (int32_t i = 0; i < state.UnlockedSeats(); ++i) perMinute += 60.0f / state.GetProcessingTime(i, false);
    return Core::Utils::NumberFormat::Format(perMinute, "N1") + "/m";
}

// A station without a reward hides the whole label instead of showing a zero amount.
void ProcessingStationMenu::SetReward(uint64_t reward) {
    UiExtensions::SetVisible(rewardInfo->Root(), reward != 0);
    if (reward != 0) rewardInfo->SetContent(Core::Utils::StringUtils::FormatCurrency(reward, "N2"));
}

void ProcessingStationMenu::Refresh() {
    if (!stationState) return;
    titleElement->SetText(stationState->Name());
    timeInfo->SetContent(ThroughputText(*stationState));
    SetReward(stationState->RewardAmount());
}

void ProcessingStationMenu::ShowScreen(const std::string& source) {
    StationUiBase::ShowScreen(source);
    // Visibility is tested after the base call, as the routine would end at once in a hidden menu.
    // The IsRunning test keeps a second call from starting another loop beside the first.
    if (!updateSeatRoutine.IsRunning() && IsVisible()) updateSeatRoutine = StartRoutine(UpdateSeats());
    const bool rush = stationState && stationState->FullData() && stationState->FullData()->HaveStudentRush();
    studentRushButton->SetVisible(rush);
    studentRushButton->Refresh();
}

void ProcessingStationMenu::UpdateSeatProgress() {
    for (int i = 0; i < loadedRows; ++i) seatUi[static_cast<size_t>(i)]->UpdateProgress();
}

// Visibility is tested again before each frame's work, so the loop stops on the first frame after
// the menu hides. The handle is then reset for the next ShowScreen.
Engine::Core::Routine ProcessingStationMenu::UpdateSeats() {
    while (IsVisible()) {
        UpdateSeatProgress();
        co_await Engine::Core::NextFrame{};
    }
    updateSeatRoutine.Reset();
}

void ProcessingStationMenu::RegisterEventsInternal() {
    // Dropping the old connections first keeps a repeated call from doubling the handlers and ties
    // them to the current station.
    events.Clear();
    if (stationState) {
        events += stationState->ProcessingTimeChanged().Connect(
            [this](float, int32_t) { timeInfo->SetContent(ThroughputText(*stationState)); });
        events += stationState->RewardStat().ValueChanged().Connect([this](uint64_t reward) { SetReward(reward); });
    }
    // Rows that hold no station (after a failed load) follow nothing.
    for (int i = 0; i < loadedRows; ++i) seatUi[static_cast<size_t>(i)]->RegisterEvents();
    studentRushButton->RegisterEvents();
}

void ProcessingStationMenu::ClearEventsInternal() {
    events.Clear();
    // Clears all the rows, not just loadedRows of them, since that count may have changed after
    // the rows were registered.
    for (const auto& row : seatUi) row->ClearEvents();
    studentRushButton->ClearEvents();
}

}  // namespace Game::Station::UI

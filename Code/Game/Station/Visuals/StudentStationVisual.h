/*
 * Builds a station's pictures once the station is initialized, then switches them on and off from
 * its events. OnCreated waits for that moment, and Initialize subscribes to the state, copies the
 * seat template once per group and adds the carpet. Afterwards SeatUnlocked reveals a single
 * picture, while StateChanged recomputes them all. The order of seatVisuals is the order of the
 * groups, and both handlers index by it.
 */
#pragma once
// The pictures of a station: a one-way view of it. Its drawings show only while the station is
// unlocked, one seat picture per seat (or per group of seats that unlock together) shows once
// bought, an optional carpet lies at the start of the queue, and a student leaving a main room
// that expels failures gets a bubble telling how it went. Nothing here is saved: after a
// restore the station raises its events again.
#include <stdexcept>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/World/Grid.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Feedback/IStudentEmotionFeedbackManager.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Abstraction/Station/IQueueSettings.h"
#include "Game/Abstraction/Station/IStudentStationData.h"
#include "Game/Abstraction/Station/IStudentStationSettings.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Student/StudentEmotion.h"
#include "Game/Abstraction/Student/StudentSubState.h"
#include "Game/Station/StudentStationBase.h"
#include "Game/Station/Visuals/QueueCarpet.h"
#include "Game/Station/Visuals/StudentSeatVisual.h"

namespace Game::Station::Visuals {

// The bubble of a student leaving with that sub-state; out of range is an error.
Abstraction::Student::StudentEmotion FinishEmotion(Abstraction::Student::StudentSubState subState);

// T is the station type and must offer StudentFinished, IsInitialized, Initialized and State.
// Rooms with pictures of their own can derive from this and override the virtual steps.
template <class T>
class StudentStationVisualBase : public Framework::Core::BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v("parent", parent)("visualsTransform", visualsTransform)("seatVisual", seatVisual)(
            "seatVisualOffset", seatVisualOffset)("addQueueCarpet", addQueueCarpet)("carpetTemplate",
                                                                                    carpetTemplate);
    }

    const std::vector<StudentSeatVisual*>& SeatVisuals() const { return seatVisuals; }
    QueueCarpet* Carpet() const { return carpet; }
    T* Station() const { return parent; }
    StudentSeatVisual* SeatTemplate() const { return seatVisual; }

protected:
    void OnCreated() override {
        studentEmotionFeedback = Resolve<Abstraction::Feedback::IStudentEmotionFeedbackManager>();
        if (!parent) return;
        subscriptions += parent->StudentFinished().Connect(
            [this](Abstraction::Station::IStudentStation*, Abstraction::Student::IStudent* s) { OnStudentFinished(s); });
        // The station may be initialized before or after this component is created; both orders
        // lead to Initialize.
        if (parent->IsInitialized())
            Initialize();
        else
            subscriptions += parent->Initialized().Connect([this] { Initialize(); });
    }
    // The handlers capture this, so they must be disconnected before the component goes away.
    void OnDestroyed() override { subscriptions.Clear(); }

    virtual void Initialize() {
        auto* state = State();
        if (!state) return;
        subscriptions += state->StateChanged().Connect([this] { StateOnStateChanged(); });
        subscriptions += state->StationUnlocked().Connect(
            [this](Abstraction::Station::IStudentStationState*) { SetVisualsActive(true); });
        if (seatVisual)
            subscriptions += state->SeatUnlocked().Connect([this](int32_t count) { OnStateOnSeatUnlocked(count); });
        // Must come before CreateSeatVisuals, which places each picture by this manager's grid.
        mapManager = Resolve<Abstraction::IMapManager>();
        CreateSeatVisuals();
        if (addQueueCarpet && carpetTemplate && visualsTransform) {
            // The copy is made a child of visualsTransform, so it is hidden and shown together
            // with the other drawings.
            auto& copy = GetScene().Instantiate(carpetTemplate->Object(), &visualsTransform->Object());
            carpet = copy.template GetComponent<QueueCarpet>();
            if (carpet) carpet->Initialize(GetMainQueueSettings());
        }
        shouldShowEmotion = state->IsMainRoom() && state->Settings() && state->Settings()->KickStudentOnFail();
        // Only the locked case needs a call; an unlocked station's drawings stay as they are.
        // Later changes come through the subscriptions above.
        if (!state->IsUnlocked()) SetVisualsActive(false);
    }

    // Null when the state or its data is missing, and the carpet is then initialized with that
    // null.
    virtual Abstraction::Station::IQueueSettings* GetMainQueueSettings() {
        auto* data = State() ? State()->BaseData() : nullptr;
        return data ? data->QueueInfo() : nullptr;
    }

    // count: the unlocked seats now, a whole number of groups.
    virtual void OnStateOnSeatUnlocked(int32_t count) {
        // With groups of 2, a count of 4 gives 4 / 2 - 1 = 1, the second picture. A count of 0
        // gives -1 and is dropped below, as is an index past the last picture.
        const int32_t index = count / std::max(seatMultiplier, 1) - 1;
        if (index < 0 || index >= static_cast<int32_t>(seatVisuals.size())) return;
        seatVisuals[index]->Object().SetActive(true);
    }

    // Unlike the single seat handler, this can also hide pictures. With 4 seats unlocked in groups
    // of 2, shown is 2, so indexes 0 and 1 are active and the rest are not. While the station is
    // locked, the seat pictures are left untouched.
    virtual void StateOnStateChanged() {
        auto* state = State();
        if (!state) return;
        SetVisualsActive(state->IsUnlocked());
        if (!state->IsUnlocked()) return;
        const int32_t shown = state->UnlockedSeats() / std::max(Multiplier(), 1);
        for (size_t i = 0; i < seatVisuals.size(); ++i)
            seatVisuals[i]->Object().SetActive(static_cast<int32_t>(i) < shown);
    }

    virtual void SetVisualsActive(bool active) {
        if (visualsTransform) visualsTransform->Object().SetActive(active);
    }

    // Null without a parent, and possibly null with one, so code that can run before Initialize
    // has passed its own check must test it.
    Abstraction::Station::IStudentStationState* State() const { return parent ? parent->State() : nullptr; }

    T* parent = nullptr;
    Engine::Core::Transform* visualsTransform = nullptr;
    StudentSeatVisual* seatVisual = nullptr;
    Engine::Core::Vec3Int seatVisualOffset{};
    bool addQueueCarpet = false;
    QueueCarpet* carpetTemplate = nullptr;
    std::vector<StudentSeatVisual*> seatVisuals;
    Abstraction::Feedback::IStudentEmotionFeedbackManager* studentEmotionFeedback = nullptr;
    Abstraction::IMapManager* mapManager = nullptr;
    // The group size read when the seat pictures are made; it stays 1 without a seat template.
    // Divisions by it clamp it to at least 1, so a 0 in the data cannot divide by zero.
    int32_t seatMultiplier = 1;
    // Worked out once in Initialize; a later change of the station's settings does not reach it.
    bool shouldShowEmotion = false;

private:
    int32_t Multiplier() const {
        auto* data = State() ? State()->BaseData() : nullptr;
        return data ? data->SeatMultiplier() : 1;
    }

    void CreateSeatVisuals() {
        if (!seatVisual) return;
        seatMultiplier = Multiplier();
        // State() needs no test here, because Initialize is the only caller and has already
        // returned on null.
        const int32_t seats = static_cast<int32_t>(State()->SeatInfo().size());
        // With 5 seats in groups of 2, the loop starts groups at 0, 2 and 4 with 1, 1 and 0
        // secondaries, which makes three pictures.
        const int32_t step = seatMultiplier > 1 ? seatMultiplier : 1;
        // A group past the last seat is cut there.
        for (int32_t i = 0; i < seats; i += step) CreateSeatVisual(i, std::min(step, seats - i) - 1);
    }

    // index is the group's main seat in the station's list, and secondaries is how many of the
    // seats right after it share the picture.
    void CreateSeatVisual(int32_t index, int32_t secondaries) {
        const auto& seats = State()->SeatInfo();
        auto* seat = seats[index];
        auto* container = visualsTransform ? &visualsTransform->Object() : &Object();
        auto* visual = GetScene().Instantiate(seatVisual->Object(), container).template GetComponent<StudentSeatVisual>();
        if (!visual) return;
        auto& t = visual->GetTransform();
        // Only x and y come from the seat's cell; the copy keeps its own z. Without a grid the
        // whole position stays as instantiated.
        if (mapManager && mapManager->Grid()) {
            const auto at = mapManager->Grid()->GetCellCenterWorld(seat->GridPosition() + seatVisualOffset);
            t.SetPosition(Engine::Core::Vec3{at.x, at.y, t.Position().z});
        }
        // This component is passed along so that the picture can resolve the pool manager through
        // it.
        visual->Initialize(seat, this);
        seatVisuals.push_back(visual);
        // Only the main seat decides whether the group's picture starts out visible.
        visual->Object().SetActive(seat->Enabled());
        if (secondaries > 0)
            visual->AddSecondarySeats(std::span(seats).subspan(static_cast<size_t>(index) + 1,
                                                               static_cast<size_t>(secondaries)));
    }

    void OnStudentFinished(Abstraction::Student::IStudent* student) {
        // Leaving before FinishEmotion also means that a room without bubbles never meets its
        // exception for an unknown sub-state.
        if (!shouldShowEmotion || !student) return;
        const auto emotion = FinishEmotion(student->SubState());
        if (studentEmotionFeedback) studentEmotionFeedback->Show(student->Transform(), emotion, 0);
    }

    QueueCarpet* carpet = nullptr;
    Engine::Core::Connections subscriptions;
};

// Adds nothing to the base; it gives the plain station's pictures a concrete type.
class StudentStationVisual : public StudentStationVisualBase<StudentStationBase> {};

}  // namespace Game::Station::Visuals

#pragma once
// The construction site beside a station: a container (props and the sign with the unlock
// price) shown while the station is locked and hidden for good once it is unlocked, by its
// first seat purchase or by the restore of a save in which it was. The sign calls TryUnlock
// when tapped, and waits for Initialized before it shows the price.
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Transform.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Station/StudentStationBase.h"

namespace Game::Station {

class StationUnderConstruction final : public Engine::Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("mainContainer", mainContainer)("station", station);
    }

    // Raised with the station's state once the container is shown for a locked station.
    Engine::Core::Event<Abstraction::Station::IStudentStationState*>& Initialized() { return initialized; }

    // A locked station buys its first seat (which unlocks it and charges its price); nothing
    // for an unlocked one. The bank's answer is not passed on.
    void TryUnlock();

    bool IsShown() const;
    StudentStationBase* Station() const { return station; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnStationInitialized();
    void Show(bool shown);

    Engine::Core::Transform* mainContainer = nullptr;
    StudentStationBase* station = nullptr;
    Engine::Core::Event<Abstraction::Station::IStudentStationState*> initialized;
    Engine::Core::Connection stationInitialized;
    Engine::Core::Connections stateSubscriptions;
};

}  // namespace Game::Station

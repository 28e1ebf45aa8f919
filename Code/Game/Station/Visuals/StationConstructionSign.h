#pragma once
// The sign on a locked station's construction site: the price of its first seat (which is what
// unlocking it costs), red while the player cannot pay, following the bank; a tap buys it.
// Three looks: points missing (the point requirement in red with the point icon), the cost
// (centred, red or default by the balance) and free (" FREE", no icon); it never goes back to
// points missing.
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"
#include "Framework/Core/BaseComponent.h"
#include "Engine/Core/Event.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/WorldText.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Station/Progression/SeatUnlockLevel.h"
#include "Game/Station/StationUnderConstruction.h"

namespace Game::Station::Visuals {

class StationConstructionSign final : public Framework::Core::BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v("underConstruction", underConstruction)("text", text)("iconRenderer", iconRenderer)(
            "defaultTextColor", defaultTextColor)("redTextColor", redTextColor);
    }
    template <class V>
    static void Methods(V& v) {
        v("Click", &StationConstructionSign::Click);
    }

    void Click();
    bool HavePoints() const { return havePoints; }
    StationUnderConstruction* UnderConstruction() const { return underConstruction; }
    bool HaveGold() const { return haveGold; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnSiteInitialized(Abstraction::Station::IStudentStationState* state);
    void OnTransaction(const Abstraction::BankTransaction& transaction, uint64_t newBalance);
    void OnDataLoaded();
    void ShowCost();
    void SetColor(bool affordable);
    void SetIcon(Abstraction::IResource* resource);
    uint64_t Balance(Abstraction::IResource* resource) const;
    void Drop();

    StationUnderConstruction* underConstruction = nullptr;
    Engine::Render::WorldText* text = nullptr;
    Engine::Render::SpriteRenderer* iconRenderer = nullptr;
    Engine::Core::Color defaultTextColor{1, 1, 1, 1};
    Engine::Core::Color redTextColor{1, 0, 0, 1};
    Abstraction::Station::IStudentStationState* stationState = nullptr;
    Progression::SeatUnlockLevel levelData;
    Abstraction::IBank* bank = nullptr;
    bool havePoints = true;
    bool haveGold = false;
    Engine::Core::Connection siteInitialized;
    Engine::Core::Connection tapped;
    Engine::Core::Connections subscriptions;
};

}  // namespace Game::Station::Visuals

/*
 * Combines a station's changing progress with access to its fixed definition. The Try methods
 * request a seat or a faster processing time and return whether it worked, while the events let
 * listeners follow changes. BaseData, Settings and PathSettings lead to the definition, the rules
 * and the cell paths.
 */
#pragma once
// A station's progression state.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Abstraction/IHaveIdentifier.h"
#include "Game/Abstraction/IResource.h"

namespace Game::Abstraction::Station {

class IStudentSeatInfo;
class IStudentStationData;
class IStudentStationPathSettings;
class IStudentStationSettings;

// Inherited virtually, as the classroom and generation states do in turn, so a class that combines
// several of these interfaces still has one identifier base.
class IStudentStationState : public virtual Framework::Abstraction::IHaveIdentifier {
public:
    static constexpr std::string_view TypeName = "IStudentStationState";
    virtual Engine::Core::Event<>& StateChanged() = 0;
    // This state.
    virtual Engine::Core::Event<IStudentStationState*>& StationUnlocked() = 0;
    // This state.
    virtual Engine::Core::Event<IStudentStationState*>& StationCompleted() = 0;
    // The seat index.
    virtual Engine::Core::Event<int32_t>& SeatUnlocked() = 0;
    // The new processing time and the seat index.
    virtual Engine::Core::Event<float, int32_t>& ProcessingTimeChanged() = 0;
    // Takes no seat index, so the caller cannot choose the seat; SeatUnlocked reports which one it
    // was.
    virtual bool TryUnlockSeat() = 0;
    virtual bool TryUpgradeProcessingTime(int32_t seatIndex) = 0;
    virtual float GetProcessingTime(int32_t seatIndex, bool withReduction) = 0;
    virtual int32_t GetProcessingTimeUpgradeLevel(int32_t seatIndex) = 0;
    virtual bool IsProcessingTimeMaxLevel(int32_t seatIndex) = 0;
    // Rolls the pass of one student.
    virtual bool DidStudentPass() = 0;
    virtual IStudentStationData* BaseData() const = 0;
    virtual int32_t UnlockedSeats() const = 0;
    // A percentage.
    virtual int32_t SuccessChance() const = 0;
    virtual uint64_t RewardAmount() const = 0;
    virtual IResource* RewardResource() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual IStudentStationSettings* Settings() const = 0;
    virtual IStudentStationPathSettings* PathSettings() const = 0;
    // Exposes seats through their info view; inserting students and enabling seats belong to
    // IStudentSeat.
    virtual const std::vector<IStudentSeatInfo*>& SeatInfo() const = 0;
    virtual bool IsQueueFull() const = 0;
    virtual int32_t Index() const = 0;
    virtual bool IsMainRoom() const = 0;
    virtual float Xp() const = 0;
    virtual bool IsStationCompleted() const = 0;
};

}  // namespace Game::Abstraction::Station

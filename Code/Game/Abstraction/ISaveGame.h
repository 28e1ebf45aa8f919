#pragma once
// The save service: initialise with the user id, load, save now or after a delay, save or
// restore one component's record by id, restore all records in priority order, pause saving,
// reset, last save date and play time.
#include <string>
#include <string_view>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/TimeSpan.h"

namespace Game::Abstraction {

class ISaveGame {
public:
    static constexpr std::string_view TypeName = "ISaveGame";
    virtual ~ISaveGame() = default;
    virtual void Initialize(const std::string& userId) = 0;
    // Sets the countdown to the next automatic save to delay seconds, whatever was left.
    virtual void SaveGame(float delay) = 0;
    virtual Engine::Core::Routine SaveGame() = 0;
    virtual Engine::Core::Routine LoadGame() = 0;

    // Records travel as JSON text. The text form of a record type T is its customisation
    // point: the free functions
    //     std::string ToSaveJson(const T&);
    //     bool FromSaveJson(const std::string& json, T& out);
    // found by argument-dependent lookup, so they belong in T's namespace. (A fundamental type
    // has no namespace: its overloads must be declared before this header is included.)
    template <class T>
    bool SaveState(const std::string& id, const T& state) {
        return SaveStateJson(id, ToSaveJson(state));
    }
    // res is T's default value unless the record is present and readable.
    template <class T>
    bool RestoreState(const std::string& id, T& res) {
        res = T{};
        std::string json;
        if (!RestoreStateJson(id, json)) return false;
        if (FromSaveJson(json, res)) return true;
        res = T{};
        return false;
    }
    // Stores json under id, replacing an older record of that id.
    virtual bool SaveStateJson(const std::string& id, const std::string& json) = 0;
    // The text of record id; false when there is none.
    virtual bool RestoreStateJson(const std::string& id, std::string& json) = 0;

    virtual void RestoreAllState() = 0;
    // Saving stays held while any caller holds it; callers are counted by name.
    virtual void PauseSaveGame(bool isPaused, const std::string& caller) = 0;
    virtual Engine::Core::Routine ResetSave() = 0;
    virtual Engine::Core::DateTime LastSaveDate() const = 0;
    virtual Engine::Core::TimeSpan PlayTime() const = 0;
};

}  // namespace Game::Abstraction

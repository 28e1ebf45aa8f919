#pragma once
// A classroom's pictures: beside the seats of every station, the furniture that grows with the
// class level (ten lists by major level, the room's own props and its seats'), the booster in
// its cell, and the teacher: a placeholder until one is hired, then the walking teacher, both
// made from the teacher's templates. A major level-up during play shows the new props with the
// unlock effect, brings the camera to them and plays the level-up sound; a restored classroom
// gets its props and booster from StateChanged, without effects.
#include <array>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"
#include "Framework/Abstraction/IAudioManager.h"
#include "Framework/Core/Audio/SFX.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Station/State/ClassroomState.h"
#include "Game/Station/Visuals/BoosterVisual.h"
#include "Game/Station/Visuals/ClassroomPropVisual.h"
#include "Game/Station/Visuals/StudentStationVisual.h"
#include "Game/Station/Visuals/TeacherVisual.h"

namespace Game::Station::Visuals {

class ClassroomVisual final : public StudentStationVisual {
public:
    // Major levels 1 to 10 have props; a classroom past the tenth shows all ten lists.
    static constexpr int32_t PropLevels = 10;
    static constexpr float FocusZoom = 2.0f;
    static constexpr const char* WrongState = "The state script of the parent station is not of type ClassroomState.";

    // The room's props of one major level.
    struct PropProgression {
        std::vector<ClassroomPropVisual*> props;
        template <class V>
        void Fields(V& v) {
            v("props", props);
        }
        const std::vector<ClassroomPropVisual*>& Props() const { return props; }
    };

    template <class V>
    void Fields(V& v) {
        StudentStationVisual::Fields(v);
        v("teacherPositions", teacherPositions)("propProgression", propProgression)("upgradeSfx", upgradeSfx);
    }

    // Appends props to list index (called by the seat pictures); an index past the tenth list
    // is left out.
    void AddPropObjects(const std::vector<ClassroomPropVisual*>& props, int32_t index);

    State::ClassroomState* ClassroomState() const { return classroomState; }
    BoosterVisual* Booster() const { return boosterVisual; }
    const std::array<std::vector<ClassroomPropVisual*>, PropLevels>& Props() const { return props; }
    const std::vector<Engine::Core::Vec3>& TeacherPositions() const { return teacherPositions; }
    const std::vector<PropProgression>& PropProgressions() const { return propProgression; }
    const StudentSeatVisual* SeatTemplate() const { return seatVisual; }
    // The major level whose props show, -1 before the first.
    int32_t ShownMajorLevel() const { return majorLevel; }

protected:
    void Initialize() override;
    void StateOnStateChanged() override;
    void SetVisualsActive(bool active) override;
    void OnDestroyed() override;

private:
    void UpdateProps(bool fromStart, bool playVfx);
    void OnLevelChanged(int32_t level, bool isMajor);
    void OnBoosterUnlocked();
    void OnTeacherUnlocked(bool isGameStart);
    void CreateBooster();
    void CreateTeacherPlaceholder();
    void StartTeacher();
    Engine::Core::SceneObject* Container();

    std::vector<Engine::Core::Vec3> teacherPositions;
    std::vector<PropProgression> propProgression;
    Framework::Core::Audio::SFX upgradeSfx;
    State::ClassroomState* classroomState = nullptr;
    BoosterVisual* boosterVisual = nullptr;
    Abstraction::ICamera* cameraController = nullptr;
    Framework::Abstraction::IAudioManager* audioManager = nullptr;
    std::array<std::vector<ClassroomPropVisual*>, PropLevels> props;
    int32_t majorLevel = -1;
    bool teacherShown = false;
    TeacherVisual* pendingTeacher = nullptr;
    Engine::Core::Connections classroomSubscriptions;
};

}  // namespace Game::Station::Visuals

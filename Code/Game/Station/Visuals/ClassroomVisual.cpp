/*
 * Builds and updates what a classroom shows beyond its seats: props, booster and teacher.
 * Initialize fills the prop lists, subscribes to the classroom state and creates the booster and
 * either the teacher or a placeholder; later events react to unlocks and level changes. Within
 * this class UpdateProps turns the major level into visible props, with majorLevel remembering the
 * last one handled. A teacher is made in two steps, with pendingTeacher holding it until its
 * component is created.
 */
#include "Game/Station/Visuals/ClassroomVisual.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Game/Station/Visuals/TeacherVisual.h"
#include "Game/Station/Visuals/TeacherVisualInactive.h"

namespace Game::Station::Visuals {

using Engine::Core::Vec3;

void ClassroomVisual::Initialize() {
    auto* state = dynamic_cast<State::ClassroomState*>(State());
    if (!state) {
        Engine::Core::Log::Error(WrongState);
        return;
    }
    cameraController = Resolve<Abstraction::ICamera>();
    classroomState = state;
    // Each list is assigned afresh, which would wipe props added earlier, so this must run before
    // seat pictures call AddPropObjects. classroomState must be set by then too, because they read
    // it.
    for (size_t i = 0; i < props.size(); ++i) props[i] = i < propProgression.size() ? propProgression[i].props : std::vector<ClassroomPropVisual*>{};
    StudentStationVisual::Initialize();
    classroomSubscriptions += state->BoosterUnlocked().Connect([this] { OnBoosterUnlocked(); });
    classroomSubscriptions += state->TeacherUnlocked().Connect([this](bool isGameStart) { OnTeacherUnlocked(isGameStart); });
    classroomSubscriptions += state->LevelChanged().Connect([this](int32_t level, bool isMajor) { OnLevelChanged(level, isMajor); });
    CreateBooster();
    // A teacher hired before the pictures exist is drawn at once; otherwise the placeholder
    // waits for the hire.
    if (state->IsTeacherUnlocked())
        OnTeacherUnlocked(true);
    else
        CreateTeacherPlaceholder();
    UpdateProps(true, false);
    audioManager = Resolve<Framework::Abstraction::IAudioManager>();
}

void ClassroomVisual::OnDestroyed() {
    classroomSubscriptions.Clear();
    StudentStationVisual::OnDestroyed();
}

Engine::Core::SceneObject* ClassroomVisual::Container() {
    return visualsTransform ? &visualsTransform->Object() : &Object();
}

void ClassroomVisual::AddPropObjects(const std::vector<ClassroomPropVisual*>& more, int32_t index) {
    if (index < 0 || index >= PropLevels) return;
    auto& list = props[static_cast<size_t>(index)];
    list.insert(list.end(), more.begin(), more.end());
}

void ClassroomVisual::UpdateProps(bool fromStart, bool playVfx) {
    if (!classroomState) return;
    const int32_t m = classroomState->MajorLevel();
    // majorLevel starts at -1, so the first call gets through; after that, repeated state changes
    // at the same level touch no prop and replay no effect.
    if (m == majorLevel) return;
    majorLevel = m;
    // A step from 3 to 4 gives start 3, so list 3 appears and the later ones stay hidden; with
    // fromStart, lists 0 to 3 are shown.
    const int32_t start = fromStart ? 0 : std::max(m - 1, 0);
    // Past the tenth major level every list shows; no list beyond it is read.
    for (int32_t i = std::min(start, PropLevels); i < PropLevels; ++i)
        for (auto* prop : props[static_cast<size_t>(i)])
            if (prop) prop->SetActive(i < m, playVfx);
    if (!playVfx || !cameraController) return;
    // The new props, or the room itself when the level has none of its own.
    Vec3 at = parent ? parent->GetTransform().Position() : Vec3{};
    // At major level 11 start is 10, past the last list, so the camera goes to the room.
    if (start < PropLevels && !props[static_cast<size_t>(start)].empty() && props[static_cast<size_t>(start)].front())
        at = props[static_cast<size_t>(start)].front()->GetTransform().Position();
    cameraController->Focus(at - Vec3{0, 1, 0}, FocusZoom, false);
}

void ClassroomVisual::OnLevelChanged(int32_t, bool isMajor) {
    if (!isMajor) return;
    UpdateProps(false, true);
    upgradeSfx.PlaySfx(audioManager);
}

void ClassroomVisual::StateOnStateChanged() {
    StudentStationVisual::StateOnStateChanged();
    // Still null when Initialize has rejected the station's state.
    if (!classroomState) return;
    if (classroomState->IsBoosterUnlocked() && boosterVisual) boosterVisual->SetActive(true, false);
    UpdateProps(true, false);
}

void ClassroomVisual::OnBoosterUnlocked() {
    if (boosterVisual) boosterVisual->SetActive(true, true);
}

void ClassroomVisual::CreateBooster() {
    auto* data = classroomState->FullData();
    auto* booster = data ? data->StationBooster() : nullptr;
    auto* look = booster ? booster->Visual() : nullptr;
    if (!look) return;
    // The cell's origin corner, where the booster's picture has its foot.
    Vec3 at = GetTransform().Position();
    // Without a grid the booster stands at the room's own position.
    if (mapManager && mapManager->Grid()) at = mapManager->Grid()->CellToWorld(booster->Position());
    auto& copy = look->Instantiate(GetScene(), Container(), at);
    boosterVisual = copy.GetComponent<BoosterVisual>();
    if (!boosterVisual) {
        Engine::Core::Log::Warning("The booster picture of '{}' has no BoosterVisual: the booster is not shown",
                                   data->Name());
        // boosterVisual stays null, and the unlock handlers skip a null booster.
        GetScene().Destroy(copy);
        return;
    }
    boosterVisual->Initialize(Resolve<Abstraction::Station::IStudentStationUiManager>(), data->Name());
}

void ClassroomVisual::CreateTeacherPlaceholder() {
    auto* data = classroomState->FullData();
    auto* teacher = data ? data->TeacherTemplate() : nullptr;
    auto* look = teacher ? teacher->VisualsInactive() : nullptr;
    if (!look) return;
    // The first teacher position, or the room's own when none are set; the hired teacher is made
    // at the same spot.
    const Vec3 at = teacherPositions.empty() ? GetTransform().Position() : teacherPositions.front();
    auto& copy = look->Instantiate(GetScene(), Container(), at);
    if (auto* placeholder = copy.GetComponent<TeacherVisualInactive>()) placeholder->Initialize(classroomState);
}

void ClassroomVisual::OnTeacherUnlocked(bool) {
    // The classroom raises the hire once; a restore that finds the teacher drawn already is the same hire.
    if (teacherShown) return;
    // Set even if no picture is found below, so the hire is handled once.
    teacherShown = true;
    auto* data = classroomState->FullData();
    auto* hired = classroomState->Teacher();
    // The hired teacher's own template wins; the class data's template stands in when there is
    // none.
    const auto* look = hired && hired->Template() ? hired->Template()->Visuals()
                                                  : (data && data->TeacherTemplate() ? data->TeacherTemplate()->Visuals() : nullptr);
    if (!look) return;
    const Vec3 at = teacherPositions.empty() ? GetTransform().Position() : teacherPositions.front();
    pendingTeacher = look->Instantiate(GetScene(), Container(), at).GetComponent<TeacherVisual>();
    StartTeacher();
}

void ClassroomVisual::SetVisualsActive(bool active) {
    StudentStationVisual::SetVisualsActive(active);
    // Showing the room may be what lets a waiting teacher start, so it is tried again here.
    StartTeacher();
}

void ClassroomVisual::StartTeacher() {
    // A restore raises the hire before it shows the room: a teacher made in the hidden room is
    // created, and can walk, only once the room shows.
    if (!pendingTeacher || !pendingTeacher->IsCreated()) return;
    auto* teacher = pendingTeacher;
    // Cleared first, so a later SetVisualsActive can't initialize the same teacher twice.
    pendingTeacher = nullptr;
    if (auto* hired = classroomState->Teacher()) teacher->SetActor(hired);
    teacher->Initialize(teacherPositions, classroomState->FullData());
}

}  // namespace Game::Station::Visuals

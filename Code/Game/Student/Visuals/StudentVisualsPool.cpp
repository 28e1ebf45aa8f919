/*
 * Connects to the student manager on the first run and from then on turns its spawn and release
 * events into taking a picture from the pool and giving it back, with activeVisuals as the link
 * between the two.
 */
#include "Game/Student/Visuals/StudentVisualsPool.h"

#include "Game/Student/Student.h"

namespace Game::Student::Visuals {

namespace {
void SetStudentTransform(Abstraction::Student::IStudent* student, Engine::Core::Transform* transform) {
    // Only the concrete Student accepts a transform; another implementation of the interface is
    // passed over.
    if (auto* s = dynamic_cast<Student*>(student)) s->SetTransform(transform);
}
}  // namespace

StudentVisuals* StudentVisualsPool::VisualOf(int32_t studentId) const {
    auto it = activeVisuals.find(studentId);
    return it == activeVisuals.end() ? nullptr : it->second;
}

void StudentVisualsPool::OnFirstRun() {
    Abstraction::Student::IStudentManager* students = studentManager;
    if (!students) students = Resolve<Abstraction::Student::IStudentManager>();
    if (!students) {
        Engine::Core::Log::Error("{} on '{}' has no student manager", Name(), ObjectName());
        return;
    }
    connections += students->StudentSpawned().Connect([this](auto* s) { StudentSpawned(s); });
    connections += students->StudentReleased().Connect([this](auto* s) { StudentReleased(s); });
}

void StudentVisualsPool::StudentSpawned(Abstraction::Student::IStudent* student) {
    // Checked before Get, because emplace would not record a second picture for the same id and
    // nothing could then give it back.
    if (!student || activeVisuals.contains(student->StudentId())) return;
    StudentVisuals* visual = Get();
    if (!visual) return;
    visual->SetActor(student);
    SetStudentTransform(student, &visual->GetTransform());
    visual->UpdateWorldPosition(student->Position());
    activeVisuals.emplace(student->StudentId(), visual);
}

void StudentVisualsPool::StudentReleased(Abstraction::Student::IStudent* student) {
    if (!student) return;
    SetStudentTransform(student, nullptr);
    auto it = activeVisuals.find(student->StudentId());
    if (it == activeVisuals.end()) return;
    StudentVisuals* visual = it->second;
    // Erased before the release, so VisualOf no longer hands out a picture that is going back to
    // the pool.
    activeVisuals.erase(it);
    Release(visual);
}

void StudentVisualsPool::OnRelease(StudentVisuals* element) {
    // Cleared first, so the student's connections are dropped and a running mess is ended before
    // the base class takes the picture.
    element->Clear();
    ObjectPoolBase::OnRelease(element);
}

}  // namespace Game::Student::Visuals

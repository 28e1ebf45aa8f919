#pragma once
// Gives every spawned (or restored) student a picture from the pool, records it under the
// student's id and takes it back when the student is released. A student that already has a
// picture keeps it; a release without a recorded picture only clears the student's transform.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "Engine/Core/Event.h"
#include "Framework/Core/ObjectPoolBase.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Student/StudentManager.h"
#include "Game/Student/Visuals/StudentVisuals.h"

namespace Game::Student::Visuals {

class StudentVisualsPool final : public Framework::Core::ObjectPoolBase<StudentVisuals> {
public:
    static constexpr const char* PoolName = "student_visuals_pool";

    template <class V>
    void Fields(V& v) {
        ObjectPoolBase::Fields(v);
        v("studentManager", studentManager);
    }

    std::string Name() const override { return PoolName; }
    // The picture bound to a student, or none.
    StudentVisuals* VisualOf(int32_t studentId) const;
    size_t ActiveCount() const { return activeVisuals.size(); }
    int32_t MaxSize() const { return maxSize; }

protected:
    void OnFirstRun() override;
    void OnDestroyed() override {
        connections.Clear();
        ObjectPoolBase::OnDestroyed();
    }
    void OnRelease(StudentVisuals* element) override;

private:
    void StudentSpawned(Abstraction::Student::IStudent* student);
    void StudentReleased(Abstraction::Student::IStudent* student);

    // The scene's student manager; without one set, the service found in the scene.
    StudentManager* studentManager = nullptr;
    std::unordered_map<int32_t, StudentVisuals*> activeVisuals;
    Engine::Core::Connections connections;
};

}  // namespace Game::Student::Visuals

#pragma once
// A classroom's seat: a StudentSeat that may make its student lazy or hyped when it sits down.
// The condition comes from the student's message when it has one (a restored or re-seated
// student: "hyped", "lazy", anything else ordinary); otherwise, while lazy students are on, a
// lazy roll (or the lazy service's forced one) and, failing that, a hype roll; with lazy
// students off nobody is either. A lazy student whose message is cleared (the slap) starts its
// lesson again at the normal speed with a new roll.
#include <cstdint>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/ILazyStudentHelper.h"
#include "Game/Abstraction/IStat.h"
#include "Game/Station/Seats/ClassroomSeatState.h"
#include "Game/Station/Seats/StudentSeat.h"

namespace Game::Station::Seats {

class ClassroomSeat final : public Abstraction::Station::IStudentSeat {
public:
    ClassroomSeat(std::unique_ptr<StudentSeat> seat, Abstraction::IStat<float>* lazyChance,
                  Abstraction::IStat<float>* hypeChance, Abstraction::ILazyStudentHelper* lazyStudentHelper);
    ClassroomSeat(const ClassroomSeat&) = delete;
    ClassroomSeat& operator=(const ClassroomSeat&) = delete;

    Engine::Core::Event<Abstraction::Student::IStudent*, float, float>& StudentStarted() override {
        return studentStarted;
    }
    Engine::Core::Event<Abstraction::Student::IStudent*>& StudentFinished() override { return studentFinished; }
    // The student and whether its lesson is a new one (not a restored one).
    Engine::Core::Event<Abstraction::Student::IStudent*, bool>& StudentBecameLazy() { return studentBecameLazy; }
    Engine::Core::Event<Abstraction::Student::IStudent*, bool>& StudentBecameHyped() { return studentBecameHyped; }
    Engine::Core::Event<Abstraction::Student::IStudent*>& LazyStudentSlapped() { return lazyStudentSlapped; }

    void InsertStudent(Abstraction::Student::IStudent* student, float processingTime, bool addDestination) override;
    bool CheckStudent(Abstraction::Student::IStudent*& student) override;
    void CheckCooldown() override { instance->CheckCooldown(); }
    void RestoreCooldown(float cd) override { instance->RestoreCooldown(cd); }
    void RestoreIsSuccess(bool isSuccess) override { instance->RestoreIsSuccess(isSuccess); }
    bool Release(Abstraction::Student::IStudent* student) { return instance->Release(student); }

    Abstraction::Station::SeatState State() const override { return instance->State(); }
    bool Enabled() const override { return instance->Enabled(); }
    void SetEnabled(bool value) override { instance->SetEnabled(value); }
    Engine::Core::Vec3Int GridPosition() const override { return instance->GridPosition(); }
    Engine::Core::Vec3 WorldPosition() const override { return instance->WorldPosition(); }
    float Progress() const override { return instance->Progress(); }
    // Lazy lessons fail and hyped ones pass, whatever was rolled.
    bool IsSuccess() const override;
    bool IsPaused() const override { return instance->IsPaused(); }
    void SetIsPaused(bool value) override { instance->SetIsPaused(value); }
    Engine::Core::Vec3 SeatDirection() const override { return instance->SeatDirection(); }
    void SetSeatDirection(Engine::Core::Vec3 value) override { instance->SetSeatDirection(value); }
    float RemainingCooldown() const override { return instance->RemainingCooldown(); }
    Abstraction::Student::IStudent* CurrentStudent() const override { return instance->CurrentStudent(); }

    ClassroomSeatState Condition() const { return classroomSeatState; }
    StudentSeat& Seat() const { return *instance; }

private:
    void Decide(Abstraction::Student::IStudent* student);
    static float Factor(ClassroomSeatState condition);

    std::unique_ptr<StudentSeat> instance;
    Abstraction::IStat<float>* lazyChance;
    Abstraction::IStat<float>* hypeChance;
    Abstraction::ILazyStudentHelper* lazyStudentHelper;
    ClassroomSeatState classroomSeatState = ClassroomSeatState::Default;
    float cachedTime = 0;
    Engine::Core::Event<Abstraction::Student::IStudent*, float, float> studentStarted;
    Engine::Core::Event<Abstraction::Student::IStudent*> studentFinished;
    Engine::Core::Event<Abstraction::Student::IStudent*, bool> studentBecameLazy;
    Engine::Core::Event<Abstraction::Student::IStudent*, bool> studentBecameHyped;
    Engine::Core::Event<Abstraction::Student::IStudent*> lazyStudentSlapped;
    Engine::Core::Connections subscriptions;
};

}  // namespace Game::Station::Seats

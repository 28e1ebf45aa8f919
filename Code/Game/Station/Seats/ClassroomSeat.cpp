/*
 * Wraps a StudentSeat and gives each lesson a condition that changes its length and its outcome.
 * InsertStudent has Decide choose the condition, then passes the scaled time to the inner seat.
 * The inner seat's events are raised again from here, with an extra one first for a hyped or lazy
 * start. The condition is also written into the student's message, which carries it into a later
 * insert and lets CheckStudent notice that a lazy student was woken.
 */
#include "Game/Station/Seats/ClassroomSeat.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/Application.h"
#include "Game/Core/Constants.h"

namespace Game::Station::Seats {

using Abstraction::Student::IStudent;
using Core::Constants;

ClassroomSeat::ClassroomSeat(std::unique_ptr<StudentSeat> seat, Abstraction::IStat<float>* lazy,
                             Abstraction::IStat<float>* hype, Abstraction::ILazyStudentHelper* helper)
    : instance(std::move(seat)), lazyChance(lazy), hypeChance(hype), lazyStudentHelper(helper) {
    subscriptions += instance->StudentStarted().Connect([this](IStudent* s, float time, float end) {
        // A remaining time of exactly 0 is reported as a fresh start; CheckStudent zeroes it
        // before restarting a lesson for that reason.
        const bool fresh = s->RemainingTime() == 0;
        switch (classroomSeatState) {
            case ClassroomSeatState::Hype:
                studentBecameHyped.Raise(s, fresh);
                break;
            case ClassroomSeatState::Lazy:
                studentBecameLazy.Raise(s, fresh);
                break;
            case ClassroomSeatState::Default:
                break;
            default:
                throw std::out_of_range("classroom seat state " +
                                        std::to_string(static_cast<int32_t>(classroomSeatState)));
        }
        studentStarted.Raise(s, time, end);
    });
    subscriptions += instance->StudentFinished().Connect([this](IStudent* s) {
        // Cleared so that the student's next Decide rolls anew. classroomSeatState stays, so
        // IsSuccess still answers for this lesson.
        s->SetSubStateMessage(std::string());
        studentFinished.Raise(s);
    });
}

// Multiplies the lesson time: 60 becomes 120 when lazy and 30 when hyped.
float ClassroomSeat::Factor(ClassroomSeatState condition) {
    switch (condition) {
        case ClassroomSeatState::Lazy:
            return 2.0f;
        case ClassroomSeatState::Hype:
            return 0.5f;
        default:
            return 1.0f;
    }
}

// A message already present settles the condition without a roll. Otherwise lazy is tried before
// hype: with chances 10 and 20, a roll of 7 gives lazy, while 35 followed by 15 gives hype. Hype
// is also skipped when the helper is missing or laziness is disabled.
void ClassroomSeat::Decide(IStudent* student) {
    const std::string& message = student->SubStateMessage();
    if (!message.empty()) {
        classroomSeatState = message == Constants::MessageHyped  ? ClassroomSeatState::Hype
                             : message == Constants::MessageLazy ? ClassroomSeatState::Lazy
                                                                 : ClassroomSeatState::Default;
        return;
    }
    classroomSeatState = ClassroomSeatState::Default;
    if (lazyStudentHelper && lazyStudentHelper->IsLazyEnabled()) {
        auto& random = Engine::Core::Application::Current().Random();
        // Without this test a roll of exactly 0 would pass at chance 0. It also means a forced
        // lazy student needs a chance above 0.
        if (lazyChance && lazyChance->Value() > 0) {
            const float r = random.Range(0.0f, 100.0f);
            const bool forced = lazyStudentHelper->IsStudentLazy();
            if (r <= lazyChance->Value() || forced) {
                classroomSeatState = ClassroomSeatState::Lazy;
                student->SetSubStateMessage(Constants::MessageLazy);
                return;
            }
        }
        if (hypeChance && hypeChance->Value() > 0) {
            const float r2 = random.Range(0.0f, 100.0f);
            if (r2 <= hypeChance->Value()) {
                classroomSeatState = ClassroomSeatState::Hype;
                student->SetSubStateMessage(Constants::MessageHyped);
                return;
            }
        }
    }
    student->SetSubStateMessage(std::string());
}

void ClassroomSeat::InsertStudent(IStudent* student, float processingTime, bool addDestination) {
    Decide(student);
    // The unscaled time is kept, so that a woken student restarts with 60 and not the lazy 120.
    cachedTime = processingTime;
    instance->InsertStudent(student, processingTime * Factor(classroomSeatState), addDestination);
}

bool ClassroomSeat::CheckStudent(IStudent*& student) {
    IStudent* current = instance->CurrentStudent();
    if (classroomSeatState == ClassroomSeatState::Lazy && current && current->SubStateMessage().empty()) {
        // Slapped awake: the lesson starts again at the normal speed, with a new roll.
        classroomSeatState = ClassroomSeatState::Default;
        current->SetRemainingTime(0);
        // This goes to the inner seat directly, bypassing Decide, so the student cannot turn lazy
        // again on the restart.
        instance->InsertStudent(current, cachedTime, false);
        lazyStudentSlapped.Raise(current);
        student = nullptr;
        return false;
    }
    return instance->CheckStudent(student);
}

bool ClassroomSeat::IsSuccess() const {
    switch (classroomSeatState) {
        case ClassroomSeatState::Lazy:
            return false;
        case ClassroomSeatState::Hype:
            return true;
        default:
            return instance->IsSuccess();
    }
}

}  // namespace Game::Station::Seats

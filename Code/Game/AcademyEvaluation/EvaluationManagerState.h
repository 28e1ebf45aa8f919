#pragma once
// The evaluation's save record "EvaluationManager": the review counts of the whole game and
// the recent reviews, oldest first.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Storage/JsonRecord.h"
#include "Game/Abstraction/StudentReview.h"

namespace Game::AcademyEvaluation {

// One review as it is saved (the shared review record's members, by the same names).
struct SavedReview {
    int32_t studentId = 0;
    uint32_t rank = 0;
    Abstraction::Student::StudentSubState studentSubState = Abstraction::Student::StudentSubState::Default;
    std::string message;

    SavedReview() = default;
    explicit SavedReview(const Abstraction::StudentReview& r)
        : studentId(r.studentId), rank(r.rank), studentSubState(r.studentSubState), message(r.message) {}
    Abstraction::StudentReview ToReview() const { return {studentId, rank, studentSubState, message}; }

    template <class V>
    void Save(V& v) {
        v("studentId", studentId)("rank", rank)("studentSubState", studentSubState)("message", message);
    }
};

struct EvaluationManagerState {
    uint64_t positiveReviews = 0;
    uint64_t negativeReviews = 0;
    std::vector<SavedReview> reviewHistory;

    template <class V>
    void Save(V& v) {
        v("positiveReviews", positiveReviews)("negativeReviews", negativeReviews)("reviewHistory", reviewHistory);
    }
};

// The record's text forms, found by the save service through argument-dependent lookup.
inline std::string ToSaveJson(const EvaluationManagerState& s) {
    return Engine::Storage::ToSaveJson(s);
}
inline bool FromSaveJson(const std::string& json, EvaluationManagerState& out) {
    return Engine::Storage::FromSaveJson(json, out);
}

}  // namespace Game::AcademyEvaluation

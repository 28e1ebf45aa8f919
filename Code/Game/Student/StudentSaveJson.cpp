/*
 * Turns the three student save records into JSON text and back. Writing goes straight to the
 * storage layer; the three readers share one helper, which passes the record to fill through and
 * turns a parse failure into a logged warning and a false result.
 */
#include "Game/Student/StudentSaveJson.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/JsonRecord.h"
#include "Game/Student/StudentRecordForms.h"

namespace Game::Student {

namespace {

template <class T>
bool Read(const std::string& json, T& out, const char* what) {
    std::string error;
    if (Engine::Storage::FromSaveJson(json, out, &error)) return true;
    // The label passed by the caller tells the log which record failed.
    Engine::Core::Log::Warning("The saved {} could not be read: {}", what, error);
    return false;
}

}  // namespace

std::string ToSaveJson(const StudentManagerState& state) {
    return Engine::Storage::ToSaveJson(state);
}
bool FromSaveJson(const std::string& json, StudentManagerState& out) {
    return Read(json, out, "students");
}
std::string ToSaveJson(const StudentSpawnSaveData& state) {
    return Engine::Storage::ToSaveJson(state);
}
bool FromSaveJson(const std::string& json, StudentSpawnSaveData& out) {
    return Read(json, out, "enrolment");
}
std::string ToSaveJson(const StudentTypeManagerState& state) {
    return Engine::Storage::ToSaveJson(state);
}
bool FromSaveJson(const std::string& json, StudentTypeManagerState& out) {
    return Read(json, out, "student types");
}

}  // namespace Game::Student

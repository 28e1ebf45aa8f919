#pragma once
// The JSON texts of the students' save records, found by the save service's SaveState and
// RestoreState through argument-dependent lookup.
#include <string>

#include "Game/Student/StudentManagerState.h"
#include "Game/Student/StudentSpawnSaveData.h"
#include "Game/Student/StudentTypeManagerState.h"

namespace Game::Student {

std::string ToSaveJson(const StudentManagerState& state);
bool FromSaveJson(const std::string& json, StudentManagerState& out);
std::string ToSaveJson(const StudentSpawnSaveData& state);
bool FromSaveJson(const std::string& json, StudentSpawnSaveData& out);
std::string ToSaveJson(const StudentTypeManagerState& state);
bool FromSaveJson(const std::string& json, StudentTypeManagerState& out);

}  // namespace Game::Student

#pragma once
// The students' data checks: the spawn and exit paths, the enrolment tuning and its four
// promotions, the student types and the gameplay values the students read.
#include <string>
#include <vector>

#include "Game/Core/Data/GameplayData.h"
#include "Game/DataCheck/DataChecker.h"
#include "Game/Student/StudentSpawnData.h"
#include "Game/Student/StudentTypeData.h"

namespace Game::Student::Dog {
class DogVisual;
}
namespace Game::Student::Visuals {
class StudentVisualsPool;
}

namespace Game::Student {

void RegisterStudentChecks(DataCheck::DataChecker& checker);

// The rules on their own (each returns its violations).
std::vector<std::string> CheckEnrolment(const StudentSpawnData& data);
// mainRooms: the number of main rooms, which the last type's rank must reach.
std::vector<std::string> CheckStudentTypes(const std::vector<StudentTypeData*>& types, size_t mainRooms);
// Every type names the look its students wear.
std::vector<std::string> CheckStudentLooks(const std::vector<StudentTypeData*>& types);
// The pictures' pool holds a picture for every student there may be; the dog's thresholds
// ascend from the rank at which dogs start to make mess.
std::vector<std::string> CheckStudentVisuals(const Visuals::StudentVisualsPool* pool, const Dog::DogVisual* dog,
                                             int32_t maxStudentAmount);
std::vector<std::string> CheckGameplay(const Core::Data::GameplayData& gameplay);

}  // namespace Game::Student

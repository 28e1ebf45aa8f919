// A student's record is streamed straight into the save's text; it must be exactly the text of
// its tree, for walking and finished paths, routes with and without steps, and texts that need
// escaping.
#include <gtest/gtest.h>

#include "Engine/Storage/JsonRecord.h"
#include "Game/Student/StudentManagerState.h"

using namespace Game::Student;

TEST(StudentRecordText, TheStreamedTextIsTheTextOfItsTree) {
    StudentManagerState state;
    state.remainingTime = 1.25f;
    SerializedStudent walking;
    walking.id = 7;
    walking.rank = 3;
    walking.position = Framework::Abstraction::SerializedVector3({1.5f, -2.25f, 0.1f});
    walking.destinations = {{1, 2, 0}, {-3, 4, 0}};
    walking.path.currentCell = {1, 2, 0};
    walking.path.targetCell = {5, 2, 0};
    walking.path.pathCells = std::vector<Engine::Core::Vec3Int>{{1, 2, 0}, {2, 2, 0}, {5, 2, 0}};
    walking.path.index = 1;
    walking.path.movementVector = Framework::Abstraction::SerializedVector3({0.70710677f, -0.70710677f, 0});
    walking.remainingTime = 3.5f;
    walking.dog = {0.125f, 4, {}};
    walking.directions.index = 2;
    walking.directions.currentStation = "Classroom \"1\"\n\xc3\xa9";
    walking.directions.destinations = {{"Classroom 2", "", {{9, 9, 0}}}, {"Mid Exam", "Classroom 3", {}}};
    walking.subStateMessage = "tab\there";
    SerializedStudent finished;
    finished.path.isFinished = true;  // no cells: null in the save
    finished.directions.isFinished = true;
    state.students = {walking, finished};
    for (const auto charset : {Engine::Storage::JsonCharset::Utf8, Engine::Storage::JsonCharset::Ascii}) {
        Engine::Storage::JsonOptions options;
        options.charset = charset;
        std::string tree;
        Engine::Storage::DumpJson(Engine::Storage::ToJson(state, options), tree, charset);
        EXPECT_EQ(Engine::Storage::ToSaveJson(state, options), tree);
    }
}

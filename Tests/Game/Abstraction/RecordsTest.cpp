// The small records with behaviour: reviews, dialog texts, the save document's record list and
// the matrix save form.
#include <gtest/gtest.h>

#include <string>

#include "Framework/Abstraction/SerializedMatrix4X4.h"
#include "Game/Abstraction/NotificationDialogText.h"
#include "Game/Abstraction/SaveGameData.h"
#include "Game/Abstraction/StudentReview.h"

namespace Game::Abstraction {
namespace {

using Student::StudentSubState;

TEST(StudentReviewTest, OnlyDefaultAndFinishedArePositive) {
    const struct {
        StudentSubState subState;
        bool positive;
    } cases[] = {{StudentSubState::Default, true},
                 {StudentSubState::Finished, true},
                 {StudentSubState::Fail, false},
                 {StudentSubState::GiveUp, false}};
    for (const auto& c : cases) {
        StudentReview review;
        review.studentSubState = c.subState;
        EXPECT_EQ(review.IsPositive(), c.positive) << static_cast<int>(c.subState);
    }
}

TEST(NotificationDialogTextTest, ToStringJoinsTheTwoTextsWithOneSpace) {
    EXPECT_EQ((NotificationDialogText{"Free crates are waiting.", "Turn on reminders?"}).ToString(),
              "Free crates are waiting. Turn on reminders?");
    EXPECT_EQ(NotificationDialogText{}.ToString(), " ");
}

// The save text lists records in the order they were first added.
TEST(SaveGameDataTest, RecordsKeepTheirFirstInsertionOrder) {
    SaveGameData document;
    document.SetRecord("Bank", "1");
    document.SetRecord("AdGold", "2");
    document.SetRecord("Bank", "3");
    ASSERT_EQ(document.data.size(), 2u);
    EXPECT_EQ(document.data[0].first, "Bank");
    EXPECT_EQ(document.data[0].second, "3");
    EXPECT_EQ(document.data[1].first, "AdGold");
    ASSERT_NE(document.FindRecord("AdGold"), nullptr);
    EXPECT_EQ(*document.FindRecord("AdGold"), "2");
    // Record ids are matched exactly, case included.
    EXPECT_EQ(document.FindRecord("bank"), nullptr);
}

TEST(SerializedMatrix4X4Test, StoresColumnsAndRebuildsTheMatrix) {
    const auto matrix = Engine::Core::Matrix4x4::TRS({3, 4, 5}, 30, {2, 2, 1});
    const Framework::Abstraction::SerializedMatrix4X4 saved(matrix);
    // The translation sits in the fourth column.
    EXPECT_EQ(saved.d[0], 3);
    EXPECT_EQ(saved.d[1], 4);
    EXPECT_EQ(saved.d[2], 5);
    EXPECT_EQ(saved.d[3], 1);
    EXPECT_EQ(saved.a[0], matrix.m[0][0]);
    EXPECT_EQ(saved.a[1], matrix.m[0][1]);
    EXPECT_TRUE(saved.Deserialize() == matrix);
}

}  // namespace
}  // namespace Game::Abstraction

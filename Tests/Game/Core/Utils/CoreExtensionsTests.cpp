/*
 * Checks how a TransactionSource becomes text: the values 0 to 4 give their names, and values
 * outside that range throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Game/Core/Utils/CoreExtensions.h"

namespace {

using Game::Abstraction::TransactionSource;
using Game::Core::Utils::CoreExtensions;

TEST(CoreExtensions, NamesEveryTransactionSource) {
    const char* names[] = {"Shop", "Core", "MiniGames", "Modals", "SideFeatures"};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(CoreExtensions::ToStringOptimized(static_cast<TransactionSource>(i)), names[i]);
}

TEST(CoreExtensions, UndefinedSourceIsAnOutOfRangeErrorNamingSource) {
    for (int32_t value : {-1, 5, 1000}) {
        // A plain try block instead of EXPECT_THROW, because the message is checked too and must
        // contain "source".
        try {
            CoreExtensions::ToStringOptimized(static_cast<TransactionSource>(value));
            ADD_FAILURE() << value << " was named";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("source"), std::string::npos) << e.what();
        }
    }
}

}  // namespace

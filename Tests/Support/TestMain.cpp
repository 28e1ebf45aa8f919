#include <gtest/gtest.h>

#include "Engine/Core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the log through LogCapture; the console only shows errors.
    Engine::Core::Log::SetConsoleLevel(Engine::Core::LogLevel::Error);
    if (std::getenv("ACADEMY_TEST_QUIET")) Engine::Core::Log::SetConsoleEnabled(false);
    return RUN_ALL_TESTS();
}

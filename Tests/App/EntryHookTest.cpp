#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "App/EntryHook.h"
#include "App/GameApplication.h"
#include "Engine/core/Log.h"

namespace {

// The hook makes the process's one application for good, so it runs in a child process of its own.
TEST(EntryHookDeathTest, CreatesTheOneGameApplicationAndSaysSoOnTheMainTag) {
    EXPECT_EXIT(
        {
            std::string logged;
            engine::setVerboseLogging(true);
            engine::setLogSink([&](engine::LogLevel level, std::string_view tag, std::string_view line) {
                if (level == engine::LogLevel::Debug && tag == "main") logged = line;
            });
            aurelvane_native_init(nullptr, nullptr);
            const bool made = dynamic_cast<GameApplication*>(engine::Application::getInstance()) != nullptr;
            std::exit(made && logged.find("aurelvane_native_init") != std::string::npos ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace

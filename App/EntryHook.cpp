#include "App/EntryHook.h"

#include "App/GameApplication.h"
#include "Engine/core/Log.h"

extern "C" void aurelvane_native_init(void*, void*) {
    engine::logWith(engine::LogLevel::Debug, "main", "aurelvane_native_init");
    // The one application lives for the whole process; the engine finds it through Application::getInstance.
    new GameApplication();
}

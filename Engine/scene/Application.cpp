/*
 * Tracks the live application through a non-owning pointer, set during construction and cleared on
 * destruction.
 */
#include "Engine/scene/Application.h"

#include "Engine/core/Log.h"

namespace engine {
namespace {
Application* theApplication = nullptr;
}

Application::Application() {
    ENGINE_ASSERT(!theApplication, "there is already an application");
    theApplication = this;
}

Application::~Application() {
    // Destroying an application that a later one has displaced leaves the later one registered.
    if (theApplication == this) theApplication = nullptr;
}

Application* Application::getInstance() { return theApplication; }

}  // namespace engine

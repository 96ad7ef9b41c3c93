#pragma once
// The native entry hook: what a host calls once, after it has made the engine's view, to create the game.

extern "C" {
/// Creates the one GameApplication. The two arguments are the host's environment and calling object; the game
/// uses neither.
void aurelvane_native_init(void* environment, void* caller);
}

#pragma once
// The sounds a button makes when pressed, alike on every screen.

/// The click of an ordinary button.
void playClick();
/// The dull click of a button that refuses the press.
void playDisabledClick();

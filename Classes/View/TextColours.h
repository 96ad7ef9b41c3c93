#pragma once
// Text colours that several screens share.

#include "Engine/core/Color.h"

/// The grey of the texts on the dark boards of the menu's panels and question boxes.
inline constexpr engine::Color3B TEXT_GREY{166, 166, 166};

#pragma once
// The "C" locale as a handle, so that reading numbers never follows the
// process locale (the GUI toolkit switches it to the user's on start-up).

#include <locale.h>

namespace NumberHelpers::Detail {

// Created once, never freed: it lives as long as the program.
locale_t CLocale();

}  // namespace NumberHelpers::Detail

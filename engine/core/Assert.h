#pragma once
// The first of two error tiers. WB_ASSERT(condition, message) states what the engine's own code
// must never do: a mistake of the programmer, checked in debug and sanitizer builds, where it stops
// the program with the file, the line and the message (a test that runs into it fails); release
// builds leave it out and carry on past it. Anything that data, stored values or the platform can
// cause is the second tier: logged and carried on from (engine/core/Lookup.h).
#include "engine/core/Sanitizers.h"

#if !defined(NDEBUG) || WB_ADDRESS_SANITIZER
#define WB_ASSERTS_ON 1
#else
#define WB_ASSERTS_ON 0
#endif

namespace engine {
[[noreturn]] void AssertionFailed(const char* condition, const char* message, const char* file, int line);
}  // namespace engine

#if WB_ASSERTS_ON
#define WB_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0) : ::engine::AssertionFailed(#condition, message, __FILE__, __LINE__))
#else
#define WB_ASSERT(condition, message) static_cast<void>(sizeof((condition) ? 1 : 0))
#endif

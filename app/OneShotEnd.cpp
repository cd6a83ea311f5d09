/*
 * Closes the store, flushes the output, then leaves through _Exit, which runs no destructors; an
 * address sanitizer build just returns the code.
 */
#include "app/OneShotEnd.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#if defined(__SANITIZE_ADDRESS__)
#define WB_TEAR_DOWN_AT_EXIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WB_TEAR_DOWN_AT_EXIT 1
#endif
#endif

int EndOneShot(GameSession& session, int code) {
#ifdef WB_TEAR_DOWN_AT_EXIT
    (void)session;
    return code;
#else
    session.CloseStore();
    // _Exit may drop buffered output.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(code);
#endif
}

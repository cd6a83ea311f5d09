#pragma once
// Which sanitizer a translation unit is built with, the same way for GCC and Clang: GCC defines
// __SANITIZE_ADDRESS__, Clang answers __has_feature(address_sanitizer) instead. Code tests
// WB_ADDRESS_SANITIZER (0 or 1), never the compilers' own spellings. The sanitizer builds pair it
// with the undefined-behaviour sanitizer, which neither compiler announces.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WB_CLANG_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(WB_CLANG_ADDRESS_SANITIZER)
#define WB_ADDRESS_SANITIZER 1
#else
#define WB_ADDRESS_SANITIZER 0
#endif

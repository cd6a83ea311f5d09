#include "app/SystemLanguage.h"

#include <cstdlib>
#include <utility>

std::string SystemLanguageFromLocale() {
    // The order the C library's message catalogues follow; LANGUAGE lists languages by
    // preference, separated by colons, and its first is the one asked for.
    const char* vars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::string locale;
    for (const char* v : vars)
        if (const char* value = std::getenv(v); value && *value) {
            locale = value;
            locale = locale.substr(0, locale.find(':'));
            if (!locale.empty()) break;
        }
    if (locale.empty() || locale == "C" || locale == "POSIX") return "English";
    std::string iso = locale.substr(0, locale.find_first_of("_.@"));
    static const std::pair<const char*, const char*> kNames[] = {
        {"en", "English"}, {"ru", "Russian"}, {"es", "Spanish"},  {"pt", "Portuguese"}, {"de", "German"},
        {"fr", "French"},  {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"zh", "Chinese"},
    };
    for (const auto& [code, name] : kNames)
        if (iso == code) return name;
    return "Unknown";
}

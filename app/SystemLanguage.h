#pragma once
// The system language by its English name, as the phone reports it, from the POSIX locale.
#include <string>

std::string SystemLanguageFromLocale();

#pragma once
// Text settings of the build read from a JSON configuration file in assets/ (service ids, links).
#include <initializer_list>
#include <string>

namespace engine {
class DebugLog;
}

struct ConfigString {
    const char* key;
    std::string* value;
};

// Each key present in the object `section` of the file (empty: the file's top level) replaces
// its value. A missing file or section changes nothing; a malformed one changes nothing either and logs one
// error line naming the file, for `who`.
void ReadConfigStrings(const std::string& path, const std::string& section,
                       std::initializer_list<ConfigString> settings, engine::DebugLog& log,
                       const std::string& who);

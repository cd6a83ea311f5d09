#include "engine/scene/internal/DataSite.h"

#include "engine/scene/SceneLoader.h"
#include "engine/scene/internal/JsonText.h"
#include "engine/scene/internal/SourceFile.h"

namespace engine::scenedata {

namespace {
// Keys and names come from the data and may hold a line break; the error stays one line.
std::string OneLine(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (static_cast<unsigned char>(c) >= 0x20) {
            out += c;
        } else {
            const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 0xf];
            out += hex[c & 0xf];
        }
    }
    return out;
}
}  // namespace

DataSite DataSite::Root(const SourceFile& f) {
    DataSite s;
    s.file = &f;
    return s;
}

DataSite DataSite::Key(std::string_view key) const {
    DataSite s = *this;
    s.pointer += PointerToken(key);
    s.field = key;
    return s;
}

DataSite DataSite::Index(std::size_t i) const {
    DataSite s = *this;
    s.pointer += "/" + std::to_string(i);
    return s;
}

DataSite DataSite::Owned(std::string newOwner) const {
    DataSite s = *this;
    s.owner = std::move(newOwner);
    s.component.clear();
    s.field.clear();
    return s;
}

void DataSite::Fail(const std::string& what) const {
    std::optional<TextPosition> at;
    if (file)
        if (auto offset = LocateValue(file->text, pointer)) at = PositionAt(file->text, *offset);
    std::string who = owner;
    if (!component.empty()) who += (who.empty() ? "" : ", ") + std::string("component '") + component + "'";
    if (!field.empty()) who += (who.empty() ? "" : ", ") + std::string("field '") + field + "'";
    std::string line = who.empty() ? what : who + ": " + what;
    if (!pointer.empty()) line += " (at " + pointer + ")";
    FailInFile(file ? file->displayPath : std::string("<scene>"), at, line);
}

void FailInFile(const std::string& displayPath, std::optional<TextPosition> at, const std::string& what) {
    // A fault with no place of its own (a file that cannot be read) stands at the file's start.
    const TextPosition position = at.value_or(TextPosition{});
    std::string line =
        displayPath + ":" + std::to_string(position.line) + ":" + std::to_string(position.column);
    throw SceneLoadError(OneLine(line + ": " + what));
}

}  // namespace engine::scenedata

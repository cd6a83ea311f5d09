#include "engine/scene/internal/DataSite.h"

#include <vector>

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

// The key or index as it is: escaped into a pointer token only for an error.
struct DataSite::Step {
    std::shared_ptr<const Step> up;
    std::string key;
    std::size_t index = 0;  // when there is no key
    bool isKey = false;

    std::string Token() const { return isKey ? PointerToken(key) : "/" + std::to_string(index); }
};

DataSite DataSite::Root(const SourceFile& f) {
    DataSite s;
    s.file = &f;
    return s;
}

DataSite DataSite::Under(Step step) const {
    DataSite s = *this;
    step.up = place_;
    s.place_ = std::make_shared<const Step>(std::move(step));
    return s;
}

DataSite DataSite::Key(std::string_view key) const {
    DataSite s = Under(Step{{}, std::string(key), 0, true});
    s.field = key;
    return s;
}

DataSite DataSite::Index(std::size_t i) const {
    return Under(Step{{}, {}, i, false});
}

DataSite DataSite::Owned(std::string newOwner) const {
    DataSite s = *this;
    s.owner = std::make_shared<const std::string>(std::move(newOwner));
    s.component.clear();
    s.field.clear();
    return s;
}

std::string DataSite::Pointer() const {
    std::vector<const Step*> steps;
    for (const Step* step = place_.get(); step; step = step->up.get()) steps.push_back(step);
    std::string out;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) out += (*step)->Token();
    return out;
}

void DataSite::Fail(const std::string& what) const {
    const std::string pointer = Pointer();
    std::optional<TextPosition> at;
    if (file)
        if (auto offset = LocateValue(file->text, pointer)) at = PositionAt(file->text, *offset);
    std::string who = owner ? *owner : std::string();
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

/*
 * Turns the sprite and material lists of a resources block into values and adds them to a
 * Resources. ReadResources checks the block and calls ReadList once per kind; ReadList names each
 * entry, refuses a repeated name, lets the kind's reader fill in the value and adds it. Since
 * names are looked up in the same Resources that receives the entries, a repeat is found both
 * within one list and against anything added earlier. The DataSite handed down grows with each
 * step, so that a fault can tell where it stands.
 */
#include "engine/scene/internal/ResourceReader.h"

#include "engine/core/Resources.h"

namespace engine::scenedata {

namespace {

std::string ReadName(const Json& entry, const DataSite& site) {
    std::string name = ReadString(RequireKey(entry, site, "name"), site.Key("name"));
    if (name.empty()) site.Key("name").Fail("a resource name must not be empty");
    return name;
}

Sprite ReadSprite(const Json& entry, const DataSite& site) {
    // "name" is listed although no branch below reads it, as ReadName has already taken it. A new
    // key needs both a place in this list and a branch: listed without one, it would be passed
    // over in silence.
    CheckKeys(entry, site,
              {"name", "shape", "color", "borderColor", "cornerRadius", "borderWidth", "glyph", "glyphColor",
               "segments", "segmentCount"});
    Sprite s;
    // Visits only the keys the entry has, so a key left out keeps the default of Sprite.
    for (const auto& [key, v] : entry.items()) {
        DataSite at = site.Key(key);
        if (key == "shape") {
            s.shape = ReadString(v, at);
            // The comparison is exact: "Rect" is refused just as an unknown word is.
            if (s.shape != "rect" && s.shape != "rounded" && s.shape != "circle" && s.shape != "icon" &&
                s.shape != "segments")
                at.Fail("expected one of rect, rounded, circle, icon, segments");
        } else if (key == "color") {
            s.color = ReadColor(v, at);
        } else if (key == "borderColor") {
            s.borderColor = ReadColor(v, at);
        } else if (key == "cornerRadius") {
            s.cornerRadius = static_cast<float>(ReadNumber(v, at));
        } else if (key == "borderWidth") {
            s.borderWidth = static_cast<float>(ReadNumber(v, at));
        } else if (key == "glyph") {
            s.glyph = ReadString(v, at);
        } else if (key == "glyphColor") {
            s.glyphColor = ReadColor(v, at);
        } else if (key == "segments") {
            s.segments = ReadInt(v, at);
        } else if (key == "segmentCount") {
            s.segmentCount = ReadInt(v, at);
        }
    }
    return s;
}

Material ReadMaterial(const Json& entry, const DataSite& site) {
    CheckKeys(entry, site, {"name", "color", "emission", "smoothness", "joints"});
    Material m;
    for (const auto& [key, v] : entry.items()) {
        DataSite at = site.Key(key);
        if (key == "color")
            m.color = ReadColor(v, at);
        else if (key == "emission")
            m.emission = ReadColor(v, at);
        else if (key == "smoothness")
            m.smoothness = static_cast<float>(ReadNumber(v, at));
        else if (key == "joints")
            m.joints = ReadBool(v, at);
    }
    return m;
}

// Reads one list of resources; `read` fills everything but the name, which is checked here.
template <class T, class ReadFn, class FindFn>
void ReadList(const Json& block, const DataSite& site, const char* key, const char* what, ReadFn read,
              FindFn find, Resources& into) {
    auto list = block.find(key);
    // A missing list counts as an empty one; a block may hold sprites, materials, both or neither.
    if (list == block.end()) return;
    DataSite listSite = site.Key(key);
    ExpectArray(*list, listSite);
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        DataSite entrySite = listSite.Index(i);
        ExpectObject(entry, entrySite);
        std::string name = ReadName(entry, entrySite);
        // From here on faults name the resource, for example "sprite 'wall'", instead of only its
        // place in the list. The name has to be read first, with the plain site.
        DataSite owned = entrySite.Owned(std::string(what) + " '" + name + "'");
        if (find(name)) owned.Key("name").Fail(std::string("another ") + what + " has this name");
        T value = read(entry, owned);
        value.name = name;
        into.Add(std::move(value));
    }
}

}  // namespace

void ReadResources(const Json& block, const DataSite& site, Resources& into) {
    ExpectObject(block, site);
    DataSite at = site;
    // Cleared on a copy: the sites derived below start without a field, while the caller's site
    // keeps its own.
    at.field.clear();
    CheckKeys(block, at, {"sprites", "materials"});
    // Each kind has its own lookup, so a sprite and a material may share a name.
    ReadList<Sprite>(
        block, at, "sprites", "sprite", ReadSprite,
        [&](const std::string& n) { return into.FindSprite(n) != nullptr; }, into);
    ReadList<Material>(
        block, at, "materials", "material", ReadMaterial,
        [&](const std::string& n) { return into.FindMaterial(n) != nullptr; }, into);
}

}  // namespace engine::scenedata

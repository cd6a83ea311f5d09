/*
 * Builds a scene from a root JSON file and the files it includes. Both entry points end in
 * LoadRecorded, which checks that the scene is fresh, reads and checks the includes, and then has
 * one SceneBuilder take the definitions, the objects and finally the field values, in that order.
 * The parsed files and the builder's plans are left in SceneRecording::Data, from which a
 * recording can build the objects again. The plans refer into the parsed files, so the two must be
 * kept together.
 */
#include "engine/scene/SceneLoader.h"

#include <filesystem>
#include <unordered_set>

#include "engine/core/Scene.h"
#include "engine/scene/internal/RecordedLoad.h"
#include "engine/scene/internal/ResourceReader.h"

namespace engine {

namespace scenedata {

namespace {

std::string JoinPath(const std::string& dir, const std::string& relative) {
    return (std::filesystem::path(dir) / relative).string();
}

// Included paths stay inside the assets folder and have one spelling each, so "twice" is exact.
bool IsPlainRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        // With no slash left, the step runs to the end of the path. The loop's <= gives a trailing
        // slash one more, empty step: "a/" yields "a" and then "", which is refused, while "a"
        // ends after one step.
        std::size_t end = std::min(path.find('/', start), path.size());
        std::string_view step(path.data() + start, end - start);
        if (step.empty() || step == "." || step == "..") return false;
        start = end + 1;
    }
    return true;
}

std::vector<IncludedFile> ReadIncludes(const SourceFile& root, const std::string& assetsDir) {
    std::vector<IncludedFile> out;
    auto list = root.root.find("include");
    if (list == root.root.end()) return out;
    DataSite listSite = DataSite::Root(root).Key("include");
    ExpectArray(*list, listSite);
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        DataSite site = listSite.Index(i);
        const Json* fileValue = &entry;
        DataSite fileSite = site;
        IncludedFile inc;
        if (entry.is_object()) {
            site.field.clear();
            CheckKeys(entry, site, {"file", "parent"});
            fileValue = &RequireKey(entry, site, "file");
            fileSite = site.Key("file");
            if (auto p = entry.find("parent"); p != entry.end()) {
                // Points into the root's JSON, which must stay in place until LoadRecorded has
                // resolved the parent.
                inc.parent = &*p;
                inc.parentSite = site.Key("parent");
            }
        } else if (!entry.is_string()) {
            site.Fail("expected a file name or { \"file\": ..., \"parent\": ... }");
        }
        std::string relative = ReadString(*fileValue, fileSite);
        if (!IsPlainRelativePath(relative))
            fileSite.Fail("expected a relative path without '.', '..' or '\\'");
        if (!seen.insert(relative).second) fileSite.Fail("'" + relative + "' is included twice");
        std::string path = JoinPath(assetsDir, relative);
        std::error_code ec;
        // The error_code form returns false where the other would throw, so a path that cannot be
        // examined also fails with its position in the data.
        if (!std::filesystem::is_regular_file(path, ec)) fileSite.Fail("cannot open the file '" + path + "'");
        inc.file = ReadRegularSourceFile(path);
        out.push_back(std::move(inc));
    }
    return out;
}

void AddDefinitions(const SourceFile& f, Scene& scene, SceneBuilder& builder) {
    AddResources(f, scene);
    if (auto t = f.root.find("templates"); t != f.root.end())
        builder.AddTemplates(*t, DataSite::Root(f).Key("templates"));
}

void AddObjects(const SourceFile& f, SceneBuilder& builder, GameObject* parent) {
    if (auto o = f.root.find("objects"); o != f.root.end())
        builder.AddObjects(*o, DataSite::Root(f).Key("objects"), parent);
}

}  // namespace

void AddResources(const SourceFile& f, Scene& scene) {
    if (auto r = f.root.find("resources"); r != f.root.end())
        ReadResources(*r, DataSite::Root(f).Key("resources"), scene.resources());
}

void ExpectFreshScene(const Scene& scene) {
    if (!scene.objects().empty() || scene.begun())
        throw std::invalid_argument("LoadScene needs a fresh scene: no object yet and not begun");
}

void LoadRecorded(Scene& scene, const std::string& assetsDir, SceneRecording::Data& data) {
    ExpectFreshScene(scene);
    const SourceFile& root = data.root;
    ExpectObject(root.root, DataSite::Root(root));
    CheckKeys(root.root, DataSite::Root(root), {"resources", "templates", "objects", "include"});
    // Every include is read, and its top-level keys are checked below, before anything is added to
    // the scene.
    data.included = ReadIncludes(root, assetsDir);
    for (const IncludedFile& inc : data.included) {
        ExpectObject(inc.file.root, DataSite::Root(inc.file));
        // "include" is not among the keys here: only the root may include, so includes cannot nest
        // or form a cycle.
        CheckKeys(inc.file.root, DataSite::Root(inc.file), {"resources", "templates", "objects"});
    }

    // Definitions of every file come first, so any file may use a template of any other.
    SceneBuilder builder(scene);
    AddDefinitions(root, scene, builder);
    for (const IncludedFile& inc : data.included) AddDefinitions(inc.file, scene, builder);

    AddObjects(root, builder, nullptr);
    // A parent is resolved when its file's turn comes, after the objects of the root and of the
    // earlier includes have been added. Without one, the file's objects get a null parent, as the
    // root's do.
    for (const IncludedFile& inc : data.included)
        AddObjects(inc.file, builder, inc.parent ? &builder.Resolve(*inc.parent, inc.parentSite) : nullptr);
    builder.ApplyFields();
    // Replay accepts only a scene that uses this same registry object.
    data.registry = &scene.registry();
    data.objects = builder.TakePlans();
}

}  // namespace scenedata

void LoadScene(Scene& scene, const std::string& assetsDir, const std::string& file) {
    // The returned recording is dropped; only the filled scene is wanted.
    SceneRecording::Load(scene, assetsDir, file);
}

void LoadSceneText(Scene& scene, const std::string& assetsDir, const std::string& displayName,
                   std::string text) {
    // Lives only for this call, so a load from text leaves nothing to replay.
    SceneRecording::Data data;
    data.root = scenedata::ParseSourceFile(displayName, std::move(text));
    scenedata::LoadRecorded(scene, assetsDir, data);
}

}  // namespace engine

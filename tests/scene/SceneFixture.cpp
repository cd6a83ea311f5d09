/*
 * Gives scene-loading tests their own folder, component registry and loader calls. The constructor
 * creates the folder and registers the kinds, Write fills in files, and Load or LoadError reads
 * scene.json from there into a new Scene. Load reports a loader error as a test failure, while
 * LoadError hands its text back for comparison.
 */
#include "SceneFixture.h"

#include <stdlib.h>

#include <fstream>

#include "engine/physics/MakePhysicsWorld.h"
#include "engine/ui/UiKinds.h"

namespace scenetest {

using namespace engine;

SceneLoadTest::SceneLoadTest() {
    // mkdtemp replaces the X's in the string's own buffer, so the pattern must be writable. On
    // failure dir_ stays empty, which the next check reports.
    std::string pattern = (std::filesystem::temp_directory_path() / "wb-scene-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
    EXPECT_FALSE(dir_.empty()) << "no temporary folder";

    // These strings are the kind and field names that scene files must use.
    registry_.Register<Target>("Target").Field("hits", &Target::hits);
    registry_.Register<Everything>("Everything")
        .Field("flag", &Everything::flag)
        .Field("count", &Everything::count)
        .Field("speed", &Everything::speed)
        .Field("label", &Everything::label)
        .Field("offset", &Everything::offset)
        .Field("tint", &Everything::tint)
        .Field("area", &Everything::area)
        .Field("table", &Everything::table)
        .Field("path", &Everything::path)
        .Field("icon", &Everything::icon)
        .Field("look", &Everything::look)
        .Field("other", &Everything::other)
        .Field("target", &Everything::target);
    RegisterUiKinds(registry_);  // the button, whose handler must be one the registry knows
    registry_.Register<Body>("Body")
        .Field("mass", &Body::mass)
        .Field("drag", &Body::drag)
        .Field("kinematic", &Body::kinematic);
}

SceneLoadTest::~SceneLoadTest() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
}

void SceneLoadTest::Write(const std::string& relative, const std::string& text) const {
    std::filesystem::path p = std::filesystem::path(dir_) / relative;
    std::filesystem::create_directories(p.parent_path());
    // Binary mode keeps bytes as given, so reported columns match. The temporary stream closes at
    // the end of the statement, before a load can read the file.
    std::ofstream(p, std::ios::binary) << text;
}

std::unique_ptr<Scene> SceneLoadTest::Load() {
    auto scene = std::make_unique<Scene>(registry_, Platform{}, MakePhysicsWorld);
    try {
        LoadScene(*scene, dir_);
    } catch (const SceneLoadError& e) {
        ADD_FAILURE() << e.what();
    }
    // After an error the scene is still returned, never null, holding whatever was loaded so far.
    return scene;
}

std::string SceneLoadTest::LoadError() {
    Scene scene(registry_, Platform{}, MakePhysicsWorld);
    try {
        LoadScene(scene, dir_);
    } catch (const SceneLoadError& e) {
        std::string line = e.what();
        // The folder can occur twice in one message, as when an included file cannot be opened.
        for (auto at = line.find(dir_); at != std::string::npos; at = line.find(dir_))
            line.replace(at, dir_.size(), "{dir}");
        return line;
    }
    return "loaded";
}

}  // namespace scenetest

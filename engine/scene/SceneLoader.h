#pragma once
// Loads the scene from its JSON data (the format is in docs/scene-format.md): resources,
// templates, objects with their transforms and components, and every included file.
#include <stdexcept>
#include <string>

namespace engine {

class Scene;

// One line: "<file>:<line>:<column>: object '<path>', component '<Kind>', field '<key>': <what>
// (at <JSON pointer>)", the parts that do not apply left out; the position is always there.
class SceneLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loads assetsDir/file and the files it includes into `scene`, which must be fresh (no object, not
// begun; otherwise std::invalid_argument). Throws SceneLoadError at the first fault; the scene then
// holds part of the data and must be thrown away.
void LoadScene(Scene& scene, const std::string& assetsDir, const std::string& file = "scene.json");

// The same for a root file given as text, shown as `displayName` in errors; includes are read
// from assetsDir.
void LoadSceneText(Scene& scene, const std::string& assetsDir, const std::string& displayName,
                   std::string text);

}  // namespace engine

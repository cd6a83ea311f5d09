#pragma once
// A load of the scene data kept, so that the same scene can be built again into a fresh scene
// without reading, parsing or checking the files: the solver builds every attempt's scene from one.
#include <memory>
#include <string>

namespace engine {

class Scene;

class SceneRecording {
public:
    SceneRecording();
    ~SceneRecording();
    SceneRecording(const SceneRecording&);
    SceneRecording& operator=(const SceneRecording&);

    // Loads as LoadScene does, with the same faults, and keeps what it read and built.
    static SceneRecording Load(Scene& scene, const std::string& assetsDir,
                               const std::string& file = "scene.json");

    // Whether there is a load to build again.
    bool empty() const { return !data_; }
    // Builds into `scene` the resources, objects, components and fields of the recorded load, in
    // its order, so that the scene is what loading the files into it gives. `scene` must be fresh
    // (otherwise std::invalid_argument) and use the registry of the recorded scene.
    void Replay(Scene& scene) const;

    struct Data;

private:
    std::shared_ptr<const Data> data_;
};

}  // namespace engine

/*
 * Loads a scene while keeping what is needed to build it again. Load stores the parsed files and
 * the builder's plans; Replay takes the resources from the kept JSON, rebuilds the objects from
 * the plans and applies their fields, without going through the includes or templates again. A
 * default-constructed recording holds no data and cannot be replayed.
 */
#include "engine/scene/SceneRecording.h"

#include <filesystem>

#include "engine/core/Assert.h"
#include "engine/core/Scene.h"
#include "engine/scene/internal/RecordedLoad.h"

namespace engine {

SceneRecording::SceneRecording() = default;
SceneRecording::~SceneRecording() = default;
SceneRecording::SceneRecording(const SceneRecording&) = default;
SceneRecording& SceneRecording::operator=(const SceneRecording&) = default;

SceneRecording SceneRecording::Load(Scene& scene, const std::string& assetsDir, const std::string& file) {
    // The plans point into the parsed files and name them in their sites: the data is built where
    // it stays.
    auto data = std::make_shared<Data>();
    data->root = scenedata::ReadSourceFile((std::filesystem::path(assetsDir) / file).string());
    scenedata::LoadRecorded(scene, assetsDir, *data);
    SceneRecording recording;
    // Moves the pointer and not the Data, so addresses inside it stay valid.
    recording.data_ = std::move(data);
    return recording;
}

void SceneRecording::Replay(Scene& scene) const {
    WB_ASSERT(data_, "an empty recording has nothing to build");
    scenedata::ExpectFreshScene(scene);
    WB_ASSERT(&scene.registry() == data_->registry, "the plans name the kinds of the recorded registry");
    // Resources go in before the objects, the root's before the includes', as in LoadRecorded.
    scenedata::AddResources(data_->root, scene);
    for (const scenedata::IncludedFile& inc : data_->included) scenedata::AddResources(inc.file, scene);
    scenedata::SceneBuilder builder(scene);
    builder.Rebuild(data_->objects);
    builder.ApplyFields();
}

}  // namespace engine

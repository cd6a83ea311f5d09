#pragma once
// What a recorded load keeps: the files as parsed (the plans point into them) and the objects
// in the order they were built. Internal to the scene loader.
#include <deque>
#include <vector>

#include "engine/scene/SceneRecording.h"
#include "engine/scene/internal/DataSite.h"
#include "engine/scene/internal/SceneBuilder.h"
#include "engine/scene/internal/SourceFile.h"

namespace engine {

class ComponentRegistry;

namespace scenedata {

struct IncludedFile {
    SourceFile file;
    const Json* parent = nullptr;  // an object reference, when the file's objects go under one
    DataSite parentSite;
};

// Loads data.root and the files it includes into `scene`, keeping the files and the plans in
// `data`, which must not move while the scene loads.
void LoadRecorded(Scene& scene, const std::string& assetsDir, SceneRecording::Data& data);

// Adds a file's resources to the scene's.
void AddResources(const SourceFile& f, Scene& scene);

// std::invalid_argument unless the scene has no object and has not begun.
void ExpectFreshScene(const Scene& scene);

}  // namespace scenedata

struct SceneRecording::Data {
    const ComponentRegistry* registry = nullptr;
    scenedata::SourceFile root;
    std::vector<scenedata::IncludedFile> included;
    std::deque<scenedata::PlannedObject> objects;
};

}  // namespace engine

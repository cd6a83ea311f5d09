/*
 * Loads a session once in the constructor, without beginning play, and answers questions about its
 * objects through the component registry and the canvas lookup.
 */
#include "ShippedScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenGeometry.h"
#include "support/InMemoryOptions.h"

namespace assets_test {

// registry_ is taken from session_, so session_ has to stay declared before it in the class.
ShippedScene::ShippedScene() : session_(InMemoryOptions(), false), registry_(&session_.scene().registry()) {
    session_.Load();
}

bool ShippedScene::Has(const engine::GameObject& o, const std::string& kind) const {
    const auto* k = registry_->FindKind(kind);
    return k && k->find(o);
}

std::vector<std::string> ShippedScene::WallNames() {
    std::vector<std::string> names;
    for (int n = 1; n <= 100; ++n) names.push_back("lvl" + std::to_string(n));
    for (int n = 1; n <= 5; ++n) names.push_back("extralvl" + std::to_string(n));
    return names;
}

bool ShippedScene::IsUi(const engine::GameObject& o) {
    return engine::OwningCanvas(o) != nullptr;
}

}  // namespace assets_test

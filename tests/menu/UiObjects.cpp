#include "menu/UiObjects.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace menutest {

engine::GameObject& AddUi(engine::Scene& scene, const std::string& name, unsigned parts,
                          engine::GameObject* parent) {
    engine::GameObject& o = scene.CreateObject(name, parent);
    if (parts & kImage) o.AddComponent<engine::Image>().SetEnabled(false);
    if (parts & kButton) o.AddComponent<engine::Button>().SetEnabled(false);
    if (parts & kText) o.AddComponent<engine::Text>().SetEnabled(false);
    return o;
}

void AddUi(engine::Scene& scene, std::initializer_list<const char*> names, unsigned parts) {
    for (const char* name : names) AddUi(scene, name, parts);
}

}  // namespace menutest

/*
 * Gives test scenes named objects whose image, button and text start switched off. Both entry
 * points end in AddParts, which reads the part bits and adds what is missing.
 */
#include "menu/UiObjects.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace menutest {

namespace {
// A component that exists already keeps its state, even if it is switched on.
template <class T>
void AddHidden(engine::GameObject& o) {
    if (!o.GetComponent<T>()) o.AddComponent<T>().SetEnabled(false);
}

// Bits combine: kImage | kText is 5, which skips the button.
void AddParts(engine::GameObject& o, unsigned parts) {
    if (parts & kImage) AddHidden<engine::Image>(o);
    if (parts & kButton) AddHidden<engine::Button>(o);
    if (parts & kText) AddHidden<engine::Text>(o);
}
}  // namespace

engine::GameObject& AddUi(engine::Scene& scene, const std::string& name, unsigned parts,
                          engine::GameObject* parent) {
    engine::GameObject& o = scene.CreateObject(name, parent);
    AddParts(o, parts);
    return o;
}

engine::GameObject& EnsureUi(engine::Scene& scene, const std::string& name, unsigned parts) {
    // Looking first avoids a second object of the same name, which AddUi would create.
    engine::GameObject* o = scene.Find(name);
    if (!o) o = &scene.CreateObject(name);
    AddParts(*o, parts);
    return *o;
}

void AddUi(engine::Scene& scene, std::initializer_list<const char*> names, unsigned parts) {
    for (const char* name : names) AddUi(scene, name, parts);
}

}  // namespace menutest

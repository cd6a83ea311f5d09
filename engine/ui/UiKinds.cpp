/*
 * Tells the component registry which class stands behind each kind name and which member each
 * field name sets. The names are strings beside pointers to members, so renaming a member in C++
 * leaves the spelling used in scene data as it was, while changing a string here changes what the
 * data must say. A new field meant for scene data needs its own Field call.
 */
#include "engine/ui/UiKinds.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterUiKinds(ComponentRegistry& registry) {
    registry.Register<RectTransform>("RectTransform")
        .Field("width", &RectTransform::width)
        .Field("height", &RectTransform::height);
    registry.Register<Canvas>("Canvas").Field("sortOrder", &Canvas::sortOrder);
    registry.Register<CanvasScaler>("CanvasScaler")
        .Field("referenceWidth", &CanvasScaler::referenceWidth)
        .Field("referenceHeight", &CanvasScaler::referenceHeight)
        .Field("matchHeight", &CanvasScaler::matchHeight);
    // This kind and RectMask declare no fields: Raycast looks only at whether they are present and
    // enabled.
    registry.Register<GraphicRaycaster>("GraphicRaycaster");
    registry.Register<RectMask>("RectMask");
    registry.Register<Image>("Image")
        .Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("fillAmount", &Image::fillAmount)
        .Field("raycastTarget", &Image::raycastTarget);
    // The align field also takes a table from words to enumerators, so a value added to TextAlign
    // needs a word there as well.
    registry.Register<Text>("Text")
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .Field("bold", &Text::bold)
        .Field("align", &Text::align,
               {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
    // Both onClick and onClickTarget are kept as names; Button::Click looks them up at each tap.
    registry.Register<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Field("onClickTarget", &Button::onClickTarget);
    // The value field is bound to the member and not to SetValue, so a starting value is clamped
    // and shown in the fill by Slider::Awake.
    registry.Register<Slider>("Slider")
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value)
        .Field("fillImage", &Slider::fillImage);
    registry.Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("verticalHandle", &ScrollRect::verticalHandle);
    // The press and scroll state is left out, as it belongs to the touch in progress.
    registry.Register<EventSystem>("EventSystem").Field("dragThreshold", &EventSystem::dragThreshold);
}

}  // namespace engine

#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/ScreenGeometry.h"

namespace engine {

namespace {

// How far the centre of content of size `contentSize` may move from the viewport's centre
// while still covering a viewport of size `viewSize`; negative when it does not cover it.
float Slack(float contentSize, float viewSize) {
    return (contentSize - viewSize) / 2;
}

Vector2 ScaledSize(const GameObject& o) {
    Vector2 size = RectSize(o);
    Vector3 scale = o.transform().localScale();
    return {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
}

}  // namespace

bool ScrollRect::usable() const {
    return content && content->transform().parent() == &viewportObject().transform();
}

void ScrollRect::Start() {
    const std::string who = "UI: scroll rect '" + gameObject().name() + "'";
    if (!content)
        scene().log().LogError(who + " has no content");
    else if (!usable())
        scene().log().LogError(who + ": content '" + content->name() + "' is not a child of viewport '" +
                               viewportObject().name() + "'");
}

void ScrollRect::Drag(Vector2 screenDelta) {
    if (!usable()) return;
    std::optional<Affine2D> toScreen = LocalToScreen(viewportObject());
    std::optional<Affine2D> fromScreen = toScreen ? toScreen->Inverse() : std::nullopt;
    if (!fromScreen) return;
    Vector2 delta = fromScreen->ApplyLinear(screenDelta);
    Vector2 contentSize = ScaledSize(*content);
    Vector2 viewSize = RectSize(viewportObject());
    Vector3 p = content->transform().localPosition();
    auto move = [](float at, float by, float slack) {
        return slack > 0 ? std::clamp(at + by, -slack, slack) : at;
    };
    if (horizontal) p.x = move(p.x, delta.x, Slack(contentSize.x, viewSize.x));
    if (vertical) p.y = move(p.y, delta.y, Slack(contentSize.y, viewSize.y));
    content->transform().SetLocalPosition(p);
}

float ScrollRect::verticalNormalizedPosition() const {
    if (!usable()) return 1;
    float slack = Slack(ScaledSize(*content).y, RectSize(viewportObject()).y);
    if (slack <= 0) return 1;
    return std::clamp((slack - content->transform().localPosition().y) / (2 * slack), 0.0f, 1.0f);
}

}  // namespace engine

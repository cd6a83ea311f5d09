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
    if (verticalScrollbar && verticalHandle &&
        verticalScrollbar->transform().parent() != verticalHandle->transform().parent())
        scene().log().LogError(who + ": handle '" + verticalHandle->name() + "' and scrollbar '" +
                               verticalScrollbar->name() + "' do not share a parent; the handle stays put");
    PlaceHandle();
}

void ScrollRect::Drag(Vector2 screenDelta) {
    if (!usable()) return;
    std::optional<Affine2D> toScreen = LocalToScreen(viewportObject());
    std::optional<Affine2D> fromScreen = toScreen ? toScreen->Inverse() : std::nullopt;
    if (fromScreen) MoveContent(fromScreen->ApplyLinear(screenDelta));
}

void ScrollRect::Scroll(Vector2 notches) {
    // The wheel turned up shows what lies above: the content goes down, as under a finger drawn down.
    MoveContent({notches.x * scrollSensitivity, -notches.y * scrollSensitivity});
}

void ScrollRect::CenterOn(const GameObject& target) {
    if (!usable()) return;
    Vector2 at{0, 0};
    const Transform* t = &target.transform();
    for (; t && t != &content->transform(); t = t->parent()) at = LocalToParent(*t).Apply(at);
    if (!t) return;  // not inside the content
    MoveContent(Vector2{0, 0} - LocalToParent(*t).Apply(at));
}

void ScrollRect::MoveContent(Vector2 delta) {
    if (!usable()) return;
    Vector2 contentSize = ScaledSize(*content);
    Vector2 viewSize = RectSize(viewportObject());
    Vector3 p = content->transform().localPosition();
    auto move = [](float at, float by, float slack) {
        return slack > 0 ? std::clamp(at + by, -slack, slack) : at;
    };
    if (horizontal) p.x = move(p.x, delta.x, Slack(contentSize.x, viewSize.x));
    if (vertical) p.y = move(p.y, delta.y, Slack(contentSize.y, viewSize.y));
    content->transform().SetLocalPosition(p);
    PlaceHandle();
}

void ScrollRect::PlaceHandle() {
    if (!verticalScrollbar || !verticalHandle) return;
    Transform& handle = verticalHandle->transform();
    const Transform& track = verticalScrollbar->transform();
    if (handle.parent() != track.parent()) return;
    float travel = RectSize(*verticalScrollbar).y - RectSize(*verticalHandle).y;
    if (travel <= 0) return;
    // At the top of the content the handle sits at the top of the track, at the bottom at its bottom.
    Vector3 at = handle.localPosition();
    at.y = track.localPosition().y + travel / 2 - (1 - verticalNormalizedPosition()) * travel;
    handle.SetLocalPosition(at);
}

float ScrollRect::verticalNormalizedPosition() const {
    if (!usable()) return 1;
    float slack = Slack(ScaledSize(*content).y, RectSize(viewportObject()).y);
    if (slack <= 0) return 1;
    return std::clamp((slack - content->transform().localPosition().y) / (2 * slack), 0.0f, 1.0f);
}

}  // namespace engine

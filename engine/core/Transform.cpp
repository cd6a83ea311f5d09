/*
 * Keeps a tree of poses in which only local values are stored and world values are worked out on
 * each read by climbing the parents. The world setters convert into the parent's space and end in
 * the local setters, which count the change in version_. Parent and child links mirror each other,
 * so whatever changes one must change the other.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Assert.h"

namespace engine {

Transform::~Transform() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // The children become roots, so their local values are read as world values from here on.
    for (Transform* child : children_) child->parent_ = nullptr;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Touch();
}
void Transform::SetLocalRotation(Quaternion q) {
    // Repeated turns pile up rounding error, so the length is brought back to one at each store; a
    // quaternion of almost no length becomes the identity.
    localRotation_ = q.normalized();
    Touch();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Touch();
}

// Scale first, then rotation, then position. With scale 2, a 90 degree turn about up and position
// (5, 0, 0), local (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), then (5, 0, -2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = rotation() * Vector3::Scale(local, lossyScale());
    return p + position();
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 d = rotation().Inverse() * (world - position());
    Vector3 s = lossyScale();
    // An axis scaled to zero has no inverse; dividing by 1 instead keeps the result finite.
    auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
    return {d.x / safe(s.x), d.y / safe(s.y), d.z / safe(s.z)};
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

Vector3 Transform::lossyScale() const {
    // Scales multiply axis by axis with the rotations between them left out, so the skew of a
    // turned child under an unevenly scaled parent is not represented.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // The offset from the point is turned and added back: orbiting the origin by 90 degrees about
    // up takes (0, 0, 1) to (1, 0, 0).
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::Translate(Vector3 delta, Space space) {
    // The rotation turns delta but no scale is applied, so it is a distance in world units in both
    // spaces.
    if (space == Space::Self)
        SetPosition(position() + rotation() * delta);
    else
        SetPosition(position() + delta);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // The walk starts at newParent itself, so parenting a transform to itself is caught too.
    for (Transform* t = newParent; t; t = t->parent_)
        if (t == this) {
            // A cycle would make every world pose undefined; no data can ask for one.
            WB_ASSERT(false, "a transform cannot become its own ancestor");
            return;
        }
    // The count and the world pose must be read before the links change, while they still go
    // through the old parent.
    const std::uint64_t versionBefore = version();
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    // Position and rotation are restored but the local scale is not, so the world size can change
    // under a scaled parent.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    // version() adds the ancestors' counts: under a parent with smaller ones it could fall back to a
    // value already seen, and physics would miss the move. It goes just past its old value instead.
    const std::uint64_t ancestors = version() - version_;
    // Own count 5, 13 seen before the move and new ancestors adding 4: max(5, 13 - 4) + 1 is 10,
    // so version() reads 14. The inner min keeps the unsigned subtraction from wrapping when the
    // new ancestors alone exceed the old value.
    version_ = std::max(version_, versionBefore - std::min(versionBefore, ancestors)) + 1;
}

std::uint64_t Transform::version() const {
    std::uint64_t v = version_;
    for (Transform* t = parent_; t; t = t->parent_) v += t->version_;
    return v;
}

}  // namespace engine

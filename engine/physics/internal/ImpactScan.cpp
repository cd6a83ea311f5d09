#include "engine/physics/internal/ImpactScan.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/GameObject.h"
#include "engine/physics/ContactImpacts.h"
#include "engine/physics/internal/BulletMath.h"

namespace engine::physics {

namespace {

// A point of contact is judged once, in the sub-step it was found. The mark sits in the point's
// user data, which Bullet reads only for a contact callback, and those are process-wide: this
// engine sets none. Bullet copies the data with the point when it replaces it by a nearer one, so
// a contact that goes on is not judged again.
char judged;

btScalar InverseMass(const btCollisionObject& o) {
    const btRigidBody* body = btRigidBody::upcast(&o);
    return body ? body->getInvMass() : 0;
}

}  // namespace

void ImpactScan::BeforeSubstep(btCollisionWorld& world) {
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    linear_.resize(static_cast<std::size_t>(objects.size()));
    angular_.resize(linear_.size());
    for (int i = 0; i < objects.size(); ++i) {
        const btRigidBody* body = btRigidBody::upcast(objects[i]);
        const bool moving = body && body->isActive();
        linear_[static_cast<std::size_t>(i)] = moving ? body->getLinearVelocity() : btVector3(0, 0, 0);
        angular_[static_cast<std::size_t>(i)] = moving ? body->getAngularVelocity() : btVector3(0, 0, 0);
    }
}

btVector3 ImpactScan::VelocityAt(const btCollisionObject& body, const btVector3& point) const {
    const auto i = static_cast<std::size_t>(body.getWorldArrayIndex());
    // A body that entered the world during the sub-step had no motion before it.
    if (body.getWorldArrayIndex() < 0 || i >= linear_.size()) return {0, 0, 0};
    return linear_[i] + angular_[i].cross(point - body.getWorldTransform().getOrigin());
}

void ImpactScan::AfterSubstep(btCollisionWorld& world, ContactImpacts& impacts) {
    btDispatcher& dispatcher = *world.getDispatcher();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        if (manifold.getNumContacts() == 0) continue;
        const btCollisionObject& a = *manifold.getBody0();
        const btCollisionObject& b = *manifold.getBody1();
        // A sleeping pair has no new points.
        if (!a.isActive() && !b.isActive()) continue;
        const btScalar inverse = InverseMass(a) + InverseMass(b);
        btScalar fastest = 0;
        btVector3 where(0, 0, 0);
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            btManifoldPoint& p = manifold.getContactPoint(i);
            if (p.m_userPersistentData == &judged) continue;
            p.m_userPersistentData = &judged;
            // The normal points from b towards a: a closing pair moves a against it.
            const btVector3 relative =
                VelocityAt(a, p.getPositionWorldOnA()) - VelocityAt(b, p.getPositionWorldOnB());
            const btScalar approach = -relative.dot(p.m_normalWorldOnB);
            if (approach > fastest) {
                fastest = approach;
                where = p.getPositionWorldOnB();
            }
        }
        if (fastest <= 0 || inverse <= 0) continue;
        // The momentum a blow that stops the pair along the normal takes out of it.
        const btScalar impulse = fastest / inverse;
        if (impulse < impacts.minImpulse()) continue;
        auto* one = static_cast<GameObject*>(a.getUserPointer());
        auto* other = static_cast<GameObject*>(b.getUserPointer());
        if (!one || !other) continue;
        if (other->serial() < one->serial()) std::swap(one, other);
        impacts.Add({one, other, static_cast<float>(impulse), FromBullet(where)});
    }
}

}  // namespace engine::physics

#pragma once
// Private to engine/physics: who meets whom. Static colliders meet only dynamic bodies; kinematic
// bodies meet dynamic bodies and triggers; triggers see dynamic and kinematic bodies, as a player
// expects of a trigger volume on the floor (the floor itself never "enters" it).
#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>

namespace engine::physics {

inline constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
inline constexpr int kDynamicMask = btBroadphaseProxy::AllFilter;
inline constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
inline constexpr int kStaticMask = btBroadphaseProxy::DefaultFilter;
inline constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
inline constexpr int kKinematicMask = btBroadphaseProxy::DefaultFilter | btBroadphaseProxy::SensorTrigger;
inline constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
inline constexpr int kTriggerMask = btBroadphaseProxy::DefaultFilter | btBroadphaseProxy::KinematicFilter;
// A body that detects no collisions meets nothing.
inline constexpr int kNothingMask = 0;

}  // namespace engine::physics

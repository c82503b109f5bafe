#pragma once
// Studio vectors and rotations to and from the engine's. The studio's
// quaternion (w, x, y, z) has the opposite sign of w to the engine's, so
// every crossing negates w and copies x, y and z.

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include "runtime/core/MvQuat.h"
#include "runtime/core/MvVec3.h"

MV_NAMESPACE_BEGIN

inline Ogre::Vector3 ToOgreVector3(const MvVec3& v) { return Ogre::Vector3(v.x, v.y, v.z); }
inline Ogre::Quaternion ToOgreQuaternion(const MvQuat& q) { return Ogre::Quaternion(-q.w, q.x, q.y, q.z); }
inline MvVec3 FromOgreVector3(const Ogre::Vector3& v) { return MvVec3(v.x, v.y, v.z); }
inline MvQuat FromOgreQuaternion(const Ogre::Quaternion& q) { return MvQuat(-q.w, q.x, q.y, q.z); }

MV_NAMESPACE_END

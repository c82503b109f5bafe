"""What the current frame shows: the render asset's skeleton (posed or in
its bind pose), the values of the face graph's nodes and the weights of
the bone poses they blend."""

import MvStudio
from MvBone import Bone


class SkeletonBone(Bone):
    """A bone of the render asset's skeleton with its parent's name ('' for
    a root bone)."""

    def __init__(self, name, position, rotation, scale, parent):
        Bone.__init__(self, name, position, rotation, scale)
        self.parent = parent

    def __repr__(self):
        return "SkeletonBone(%r, %r, %r, %r, %r)" % (self.name, self.position, self.rotation, self.scale,
                                                     self.parent)


def _skeleton(rows):
    return [SkeletonBone(*(tuple(bone) + (parent,))) for bone, parent in rows]


def SkeletonBindPose():
    """Returns the render asset's skeleton in its bind pose, in joint order."""
    return _skeleton(MvStudio.getBindPose())


def SkeletonFrame():
    """Returns the render asset's skeleton as the current frame poses it."""
    return _skeleton(MvStudio.getSkeletonFrame())


def BoneFrame():
    """Returns {bone pose node name: weight} of the bone poses the current
    frame blends (those with a weight other than 0)."""
    return dict(MvStudio.getBoneFrame())


def FaceGraphFrame():
    """Returns {node name: value} of every face graph node in the current
    frame."""
    return dict(MvStudio.getFaceGraphFrame())


class AnimationFrame(object):
    """The current frame's face graph values (faceGraph, as FaceGraphFrame())
    and bone pose weights (bones, as BoneFrame()), read together."""

    def __init__(self):
        self.faceGraph = FaceGraphFrame()
        self.bones = BoneFrame()

    def __repr__(self):
        return "AnimationFrame(faceGraph=%r, bones=%r)" % (self.faceGraph, self.bones)

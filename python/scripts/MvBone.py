"""Bones of the loaded actor: the bones of a bone pose and the actor's
reference (rest) pose, as the studio holds them."""

import MvStudio


class Bone(object):
    """A named bone with its transform: position (x, y, z), rotation as a
    quaternion (w, x, y, z) and scale (x, y, z)."""

    def __init__(self, name, position, rotation, scale):
        self.name = name
        self.position = tuple(position)
        self.rotation = tuple(rotation)
        self.scale = tuple(scale)

    def __repr__(self):
        return "Bone(%r, %r, %r, %r)" % (self.name, self.position, self.rotation, self.scale)

    def __eq__(self, other):
        return isinstance(other, Bone) and self.__dict__ == other.__dict__

    def __ne__(self, other):
        return not self == other


def BonePose(bonePoseName):
    """Returns the bones stored in the named bone pose node, in their order."""
    return [Bone(*row) for row in MvStudio.getBonePoseFrame(bonePoseName)]


def RestPose():
    """Returns the bones of the actor's reference pose, in their order."""
    return [Bone(*row) for row in MvStudio.getRestPose()]

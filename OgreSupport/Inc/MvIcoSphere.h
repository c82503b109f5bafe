#pragma once
// A unit sphere made by subdividing an icosahedron: the debug drawer's
// spheres are copies of it, scaled and moved.

#include <OgreVector.h>

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvIcoSphere
{
public:
    using LineIndices = std::pair<int, int>;
    using FaceIndices = std::array<int, 3>;

    // Rebuilds the sphere at the given number of subdivisions (0 is the
    // icosahedron itself).
    void Create(int subdivisions);

    const std::vector<Ogre::Vector3>& GetVertices() const { return m_vertices; }
    // Edges shared by two new faces are listed by both, so some repeat.
    const std::vector<LineIndices>& GetLineIndices() const { return m_lineIndices; }
    const std::vector<FaceIndices>& GetFaces() const { return m_faces; }

private:
    int AddVertex(const Ogre::Vector3& position);
    int GetMiddlePoint(int a, int b);
    void AddLine(int a, int b) { m_lineIndices.emplace_back(a, b); }
    void RemoveLine(int a, int b);
    void AddTriangleLines(const FaceIndices& face);

    std::vector<Ogre::Vector3> m_vertices;
    std::vector<LineIndices> m_lineIndices;
    std::vector<FaceIndices> m_faces;
    // Midpoints already made, by the smaller index shifted left 32 bits or-ed with the larger.
    std::map<int64_t, int> m_middlePointCache;
    int m_nextIndex = 0;
};

MV_NAMESPACE_END

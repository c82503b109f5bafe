/*
 * Builds a unit sphere as triangles plus a separate list of edge lines. Create starts from an
 * icosahedron and splits its faces level by level, replacing the lines of split edges with those
 * of the smaller triangles. Vertices are only appended during a run, so faces, lines and the
 * midpoint cache can refer to them by index.
 */
#include "OgreSupport/Inc/MvIcoSphere.h"

#include <algorithm>
#include <cmath>

MV_NAMESPACE_BEGIN

void MvIcoSphere::Create(int subdivisions)
{
    m_vertices.clear();
    m_lineIndices.clear();
    m_faces.clear();
    // The cache and the index counter must go with the vertices: a midpoint cached by an earlier
    // run would name a wrong vertex.
    m_middlePointCache.clear();
    m_nextIndex = 0;

    // The golden ratio, about 1.618, makes neighbouring corners equally far apart (here 2) before
    // AddVertex pushes them onto the unit sphere.
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    const Ogre::Vector3 corners[12] = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                                       {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (const Ogre::Vector3& corner : corners)
        AddVertex(corner);

    m_faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
               {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
               {3, 8, 9},  {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    m_lineIndices = {{1, 0},  {1, 5},  {1, 7}, {1, 8}, {1, 9}, {2, 3}, {2, 4},  {2, 6},  {2, 10}, {2, 11},
                     {0, 5},  {5, 9},  {9, 8}, {8, 7}, {7, 0}, {10, 11}, {11, 4}, {4, 3},  {3, 6},  {6, 10},
                     {0, 11}, {11, 5}, {5, 4}, {4, 9}, {9, 3}, {3, 8},  {8, 6},  {6, 7},  {7, 10}, {10, 0}};

    // A level turns one face into four: 20, 80, 320. Zero or less keeps the plain icosahedron.
    for (int level = 0; level < subdivisions; ++level)
    {
        std::vector<FaceIndices> finer;
        finer.reserve(m_faces.size() * 4);
        for (const FaceIndices& face : m_faces)
        {
            const int a = face[0];
            const int b = face[1];
            const int c = face[2];
            const int ab = GetMiddlePoint(a, b);
            const int bc = GetMiddlePoint(b, c);
            const int ca = GetMiddlePoint(c, a);
            RemoveLine(a, b);
            RemoveLine(b, c);
            RemoveLine(c, a);
            const FaceIndices corners3[3] = {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}};
            for (const FaceIndices& corner : corners3)
            {
                finer.push_back(corner);
                AddTriangleLines(corner);
            }
            // The middle triangle adds no lines: its three edges already belong to the corner
            // triangles.
            finer.push_back({ab, bc, ca});
        }
        m_faces.swap(finer);
    }
}

int MvIcoSphere::AddVertex(const Ogre::Vector3& position)
{
    m_vertices.push_back(position.normalisedCopy());
    return m_nextIndex++;
}

int MvIcoSphere::GetMiddlePoint(int a, int b)
{
    const int64_t smaller = std::min(a, b);
    const int64_t larger = std::max(a, b);
    // Sorting the ends gives both directions of an edge one key, so neighbouring faces share the
    // midpoint: (5, 1) and (1, 5) both give 4294967301.
    const int64_t key = (smaller << 32) | larger;
    const auto found = m_middlePointCache.find(key);
    if (found != m_middlePointCache.end())
        return found->second;
    const int index = AddVertex((m_vertices[static_cast<size_t>(a)] + m_vertices[static_cast<size_t>(b)]) * 0.5f);
    m_middlePointCache.emplace(key, index);
    return index;
}

// Two faces share an edge and both ask for its removal, so not finding the line is normal.
void MvIcoSphere::RemoveLine(int a, int b)
{
    const auto found = std::find(m_lineIndices.begin(), m_lineIndices.end(), LineIndices(a, b));
    if (found != m_lineIndices.end())
        m_lineIndices.erase(found);
}

void MvIcoSphere::AddTriangleLines(const FaceIndices& face)
{
    AddLine(face[0], face[1]);
    AddLine(face[1], face[2]);
    AddLine(face[2], face[0]);
}

MV_NAMESPACE_END

/*
 * Draws helper shapes over the scene with one Ogre manual object. The Draw calls do not touch that
 * object: they append vertices and indices to four sections, lines and triangles each with and
 * without a depth test. Build then copies the sections into the object, and Clear empties them for
 * the next round. Shapes pile up until Clear is called, and nothing new is visible before Build.
 * Outlines go to the line sections and fills to the triangle sections, where they take the shared
 * fill alpha.
 */
#include "OgreSupport/Inc/MvOgreDebugDrawer.h"

#include <Ogre.h>

// Ogre's Singleton template declares this pointer but leaves each singleton class to define its
// own, once in the program.
template <>
KelbruEnt::Mien::MvOgreDebugDrawer* Ogre::Singleton<KelbruEnt::Mien::MvOgreDebugDrawer>::msSingleton = nullptr;

MV_NAMESPACE_BEGIN

namespace {

// Names both the scene node and the manual object. They are separate name spaces in Ogre, so the
// two do not clash, but a second drawer on the same scene manager would.
constexpr const char* kObjectName = "debug_object";
// This table and the next are read with the section number, so their order must match the Section
// values: the second and fourth entries are the ones without a depth test.
constexpr const char* kSectionMaterials[MvOgreDebugDrawer::kSectionCount] = {
    "debug_draw", "debug_draw_no_depth_test", "debug_draw", "debug_draw_no_depth_test"};
constexpr Ogre::RenderOperation::OperationType kSectionTypes[MvOgreDebugDrawer::kSectionCount] = {
    Ogre::RenderOperation::OT_LINE_LIST, Ogre::RenderOperation::OT_LINE_LIST,
    Ogre::RenderOperation::OT_TRIANGLE_LIST, Ogre::RenderOperation::OT_TRIANGLE_LIST};

Ogre::ColourValue WithAlpha(const Ogre::ColourValue& colour, float alpha)
{
    // Replaces the alpha and does not multiply it, so a half-transparent colour given to an
    // outline comes out opaque.
    return Ogre::ColourValue(colour.r, colour.g, colour.b, alpha);
}

Ogre::Vector3 RingPoint(const Ogre::Vector3& centre, float radius, float y, int k, int segments)
{
    // Points lie in a horizontal plane, starting on the +x side and turning towards +z. With 4
    // segments, k = 1 gives a quarter turn, the point at centre.z + radius. The divisor is why
    // callers reject a count of zero.
    const float angle = Ogre::Math::TWO_PI * static_cast<float>(k) / static_cast<float>(segments);
    return Ogre::Vector3(centre.x + radius * std::cos(angle), y, centre.z + radius * std::sin(angle));
}

void TetrahedronCorners(const Ogre::Vector3& c, float s, Ogre::Vector3 (&corners)[4])
{
    // Corner 0 is the top and corners 1 to 3 form the base, an order the edge and face tables of
    // the tetrahedron builders count on.
    corners[0] = Ogre::Vector3(c.x, c.y + 0.62f * s, c.z);
    corners[1] = Ogre::Vector3(c.x, c.y - 0.2f * s, c.z + 0.289f * s);
    corners[2] = Ogre::Vector3(c.x + 0.5f * s, c.y - 0.2f * s, c.z - 0.577f * s);
    corners[3] = Ogre::Vector3(c.x - 0.5f * s, c.y - 0.2f * s, c.z - 0.577f * s);
}

}  // namespace

// Attaches the manual object to a node of its own under the root and opens the sections in order,
// so that a section's number is also its index in the object. Build relies on that when it calls
// beginUpdate.
MvOgreDebugDrawer::MvOgreDebugDrawer(Ogre::SceneManager* sceneManager, float fillAlpha)
    : m_sceneManager(sceneManager), m_fillAlpha(fillAlpha)
{
    m_manualObject = m_sceneManager->createManualObject(kObjectName);
    Ogre::SceneNode* node = m_sceneManager->getRootSceneNode()->createChildSceneNode(kObjectName);
    node->attachObject(m_manualObject);
    // Must come before the sections are filled: Ogre then picks buffers suited to being rewritten
    // often.
    m_manualObject->setDynamic(true);
    m_icoSphere.Create(1);
    // Every section exists from the start, so that each frame only updates it.
    for (int section = 0; section < kSectionCount; ++section)
    {
        // The materials come with the core archive's own group, and this
        // engine keeps groups apart: found in any group, else named in the
        // default one.
        Ogre::MaterialPtr material =
            Ogre::MaterialManager::getSingleton().getByName(kSectionMaterials[section], Ogre::RGN_AUTODETECT);
        if (material)
            m_manualObject->begin(material, kSectionTypes[section]);
        else
            m_manualObject->begin(kSectionMaterials[section], kSectionTypes[section], Ogre::RGN_DEFAULT);
        // One transparent vertex with one index makes the section exist, yet is too little to form
        // a line or a triangle, so nothing shows.
        m_manualObject->position(Ogre::Vector3::ZERO);
        m_manualObject->colour(Ogre::ColourValue(0.0f, 0.0f, 0.0f, 0.0f));
        m_manualObject->index(0);
        m_manualObject->end();
    }
}

// Node and object are looked up by name and not through m_manualObject, which would dangle if the
// scene had been cleared. The scene manager itself must still be alive.
MvOgreDebugDrawer::~MvOgreDebugDrawer()
{
    // A scene cleared before the drawer went no longer holds them.
    if (m_sceneManager->hasSceneNode(kObjectName))
        m_sceneManager->destroySceneNode(kObjectName);
    if (m_sceneManager->hasManualObject(kObjectName))
        m_sceneManager->destroyManualObject(kObjectName);
}

void MvOgreDebugDrawer::DrawLine(const Ogre::Vector3& start, const Ogre::Vector3& end, const Ogre::ColourValue& colour)
{
    BuildLine(kLines, start, end, colour, 1.0f);
}

void MvOgreDebugDrawer::DrawLineNoDepth(const Ogre::Vector3& start, const Ogre::Vector3& end,
                                        const Ogre::ColourValue& colour)
{
    BuildLine(kLinesNoDepth, start, end, colour, 1.0f);
}

// The pattern of the filled shapes: an opaque outline in a line section and, on request, a fill in
// the triangle section with the same depth setting. Four corners are read, in order round the
// edge.
void MvOgreDebugDrawer::DrawQuad(const Ogre::Vector3* corners, const Ogre::ColourValue& colour, bool filled)
{
    BuildQuad(kLines, corners, colour, 1.0f);
    if (filled)
        BuildFilledQuad(kTriangles, corners, colour, m_fillAlpha);
}

void MvOgreDebugDrawer::DrawCircle(const Ogre::Vector3& centre, float radius, int segments,
                                   const Ogre::ColourValue& colour, bool filled)
{
    BuildCircle(kLines, centre, radius, segments, colour, 1.0f);
    if (filled)
        BuildFilledCircle(kTriangles, centre, radius, segments, colour, m_fillAlpha);
}

void MvOgreDebugDrawer::DrawCylinder(const Ogre::Vector3& centre, float radius, int segments, float height,
                                     const Ogre::ColourValue& colour, bool filled)
{
    BuildCylinder(kLines, centre, radius, segments, height, colour, 1.0f);
    if (filled)
        BuildFilledCylinder(kTriangles, centre, radius, segments, height, colour, m_fillAlpha);
}

void MvOgreDebugDrawer::DrawCuboid(const Ogre::Vector3* corners, const Ogre::ColourValue& colour, bool filled)
{
    BuildCuboid(kLines, corners, colour, 1.0f);
    if (filled)
        BuildFilledCuboid(kTriangles, corners, colour, m_fillAlpha);
}

void MvOgreDebugDrawer::DrawCuboidNoDepth(const Ogre::Vector3* corners, const Ogre::ColourValue& colour,
                                          bool filled)
{
    BuildCuboid(kLinesNoDepth, corners, colour, 1.0f);
    if (filled)
        BuildFilledCuboid(kTrianglesNoDepth, corners, colour, m_fillAlpha);
}

void MvOgreDebugDrawer::DrawSphere(const Ogre::Vector3& centre, float radius, const Ogre::ColourValue& colour,
                                   bool filled)
{
    // The one outline that keeps the colour's own alpha.
    BuildSphere(kLines, centre, radius, colour, colour.a);
    if (filled)
        BuildFilledSphere(kTriangles, centre, radius, colour, m_fillAlpha);
}

void MvOgreDebugDrawer::DrawTetrahedron(const Ogre::Vector3& centre, float scale, const Ogre::ColourValue& colour,
                                        bool filled)
{
    BuildTetrahedron(kLines, centre, scale, colour, 1.0f);
    if (filled)
        BuildFilledTetrahedron(kTriangles, centre, scale, colour, m_fillAlpha);
}

// Rewrites each section from the collected lists without emptying them, so a second Build without
// a Clear shows the same shapes again.
void MvOgreDebugDrawer::Build()
{
    for (int section = 0; section < kSectionCount; ++section)
    {
        const std::vector<Vertex>& vertices = m_vertices[section];
        const std::vector<uint32_t>& indices = m_indices[section];
        const bool solid = section == kTriangles || section == kTrianglesNoDepth;
        // Opened and closed even when there is nothing to add: the empty update is what removes
        // the previous round's shapes from the screen.
        m_manualObject->beginUpdate(static_cast<size_t>(section));
        if (!vertices.empty())
        {
            // The estimates let Ogre size its buffers once instead of growing them as vertices
            // arrive.
            m_manualObject->estimateVertexCount(vertices.size());
            m_manualObject->estimateIndexCount(indices.size());
            for (const Vertex& vertex : vertices)
            {
                m_manualObject->position(vertex.position);
                // Solid sections get the fill alpha here whatever was stored with the vertex;
                // lines keep their own.
                m_manualObject->colour(solid ? WithAlpha(vertex.colour, m_fillAlpha) : vertex.colour);
            }
            for (const uint32_t index : indices)
                m_manualObject->index(index);
        }
        m_manualObject->end();
    }
}

// Resets the collected lists only. The manual object goes on showing the last shapes until the
// next Build.
void MvOgreDebugDrawer::Clear()
{
    for (int section = 0; section < kSectionCount; ++section)
    {
        m_vertices[section].clear();
        m_indices[section].clear();
        // Must fall to zero together with the vertex list, or the next shape's indices would point
        // past its vertices.
        m_counters[section] = 0;
    }
}

int MvOgreDebugDrawer::AddVertex(Section section, const Ogre::Vector3& position, const Ogre::ColourValue& colour)
{
    m_vertices[section].push_back(Vertex{position, colour});
    // The counter equals the number of vertices in the section, so the value returned is the new
    // vertex's index. Builders read it before adding a shape and use it as the base for that
    // shape's indices.
    return m_counters[section]++;
}

void MvOgreDebugDrawer::AddLine(Section section, int a, int b)
{
    m_indices[section].push_back(static_cast<uint32_t>(a));
    m_indices[section].push_back(static_cast<uint32_t>(b));
}

void MvOgreDebugDrawer::AddTriangle(Section section, int a, int b, int c)
{
    m_indices[section].push_back(static_cast<uint32_t>(a));
    m_indices[section].push_back(static_cast<uint32_t>(b));
    m_indices[section].push_back(static_cast<uint32_t>(c));
}

// Splits along the diagonal from a to c. The corners must run round the edge; both triangles then
// keep the same winding and face the same way.
void MvOgreDebugDrawer::AddQuad(Section section, int a, int b, int c, int d)
{
    AddTriangle(section, a, b, c);
    AddTriangle(section, a, c, d);
}

void MvOgreDebugDrawer::BuildLine(Section section, const Ogre::Vector3& start, const Ogre::Vector3& end,
                                  const Ogre::ColourValue& colour, float alpha)
{
    const Ogre::ColourValue c = WithAlpha(colour, alpha);
    const int i = AddVertex(section, start, c);
    AddVertex(section, end, c);
    AddLine(section, i, i + 1);
}

void MvOgreDebugDrawer::BuildQuad(Section section, const Ogre::Vector3* corners, const Ogre::ColourValue& colour,
                                  float alpha)
{
    const Ogre::ColourValue c = WithAlpha(colour, alpha);
    const int i = AddVertex(section, corners[0], c);
    for (int k = 1; k < 4; ++k)
        AddVertex(section, corners[k], c);
    // The modulo closes the loop: the edges are 0-1, 1-2, 2-3 and 3-0, each shifted by the base
    // index.
    for (int k = 0; k < 4; ++k)
        AddLine(section, i + k, i + (k + 1) % 4);
}

void MvOgreDebugDrawer::BuildFilledQuad(Section section, const Ogre::Vector3* corners,
                                        const Ogre::ColourValue& colour, float alpha)
{
    const Ogre::ColourValue c = WithAlpha(colour, alpha);
    const int i = AddVertex(section, corners[0], c);
    for (int k = 1; k < 4; ++k)
        AddVertex(section, corners[k], c);
    AddQuad(section, i, i + 1, i + 2, i + 3);
}

void MvOgreDebugDrawer::BuildCircle(Section section, const Ogre::Vector3& centre, float radius, int segments,
                                    const Ogre::ColourValue& colour, float alpha)
{
    // A count of zero or less adds nothing at all.
    if (segments <= 0)
        return;
    const Ogre::ColourValue c = WithAlpha(colour, alpha);
    const int i = m_counters[section];
    for (int k = 0; k < segments; ++k)
        AddVertex(section, RingPoint(centre, radius, centre.y, k, segments), c);
    for (int k = 0; k < segments; ++k)
        AddLine(section, i + k, i + (k + 1) % segments);
}

void MvOgreDebugDrawer::BuildFilledCircle(Section section, const Ogre::Vector3& centre, float radius,
                                          int segments, const Ogre::ColourValue& colour, float alpha)
{
    if (segments <= 0)
        return;
    const Ogre::ColourValue c = WithAlpha(colour, alpha);
    const int i = m_counters[section];
    for (int k = 0; k < segments; ++k)
        AddVertex(section, RingPoint(centre, radius, centre.y, k, segments), c);
    // A fan round one extra vertex: 8 segments give 9 vertices and 8 triangles. The early return
    // above matters here, since without it a count of zero would still leave a stray centre
    // vertex.
    const int middle = AddVertex(section, centre, c);
    for (int k = 0; k < segments; ++k)
        AddTriangle(section, i + (k + 1) % segments, i + k, middle);
}

void MvOgreDebugDrawer::BuildCylinder(Section section, const Ogre::Vector3& centre, float radius, int segments,
                                      float height, const Ogre::ColourValue& colour, float alpha)
{
    if (segments <= 0)
        return;
    const Ogre::ColourValue c = WithAlpha(colour, alpha);
    const int i = m_counters[section];
    // The centre is the middle of the height, not the base: centre.y 5 and height 4 give a top at
    // 7 and a bottom at 3.
    const float top = centre.y + height / 2.0f;
    const float bottom = centre.y - height / 2.0f;
    for (int k = 0; k < segments; ++k)
        AddVertex(section, RingPoint(centre, radius, top, k, segments), c);
    for (int k = 0; k < segments; ++k)
        AddVertex(section, RingPoint(centre, radius, bottom, k, segments), c);
    const int n = segments;
    for (int k = 0; k < n; ++k)
    {
        const int next = (k + 1) % n;
        // Per segment, one edge of the top ring, one of the bottom ring and one upright between
        // them. With 8 segments that makes 16 vertices and 24 lines.
        AddLine(section, i + k, i + next);
        AddLine(section, i + n + k, i + n + next);
        AddLine(section, i + k, i + n + k);
    }
}

void MvOgreDebugDrawer::BuildFilledCylinder(Section section, const Ogre::Vector3& centre, float radius,
                                            int segments, float height, const Ogre::ColourValue& colour,
                                            float alpha)
{
    if (segments <= 0)
        return;
    const Ogre::ColourValue c = WithAlpha(colour, alpha);
    const int i = m_counters[section];
    const float top = centre.y + height / 2.0f;
    const float bottom = centre.y - height / 2.0f;
    const int n = segments;
    for (int k = 0; k < n; ++k)
        AddVertex(section, RingPoint(centre, radius, top, k, n), c);
    const int topCentre = AddVertex(section, Ogre::Vector3(centre.x, top, centre.z), c);
    for (int k = 0; k < n; ++k)
        AddVertex(section, RingPoint(centre, radius, bottom, k, n), c);
    const int bottomCentre = AddVertex(section, Ogre::Vector3(centre.x, bottom, centre.z), c);
    // Skips the top ring and its centre vertex. With 8 segments and base 0, the top ring is 0 to
    // 7, its centre 8, the bottom ring 9 to 16 and its centre 17.
    const int bottomRing = i + n + 1;
    for (int k = 0; k < n; ++k)
    {
        const int next = (k + 1) % n;
        // Top and bottom caps are wound in opposite senses, so that one faces up and the other
        // down, and the side quads face outwards. Swapping two indices would turn a face inwards,
        // where back-face culling hides it.
        AddTriangle(section, i + next, i + k, topCentre);
        AddTriangle(section, bottomRing + next, bottomCentre, bottomRing + k);
        AddQuad(section, i + k, i + next, bottomRing + next, bottomRing + k);
    }
}

void MvOgreDebugDrawer::BuildCuboid(Section section, const Ogre::Vector3* corners, const Ogre::ColourValue& colour,
                                    float alpha)
{
    // Fits the corner order of Ogre's AxisAlignedBox: 0 to 3 go round one face and 4 to 7 round
    // the opposite one, but the uprights do not join equal positions. They are 1-5, 2-4, 0-6 and
    // 3-7, so corners in another order give crossed edges.
    static constexpr int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                          {6, 7}, {7, 4}, {1, 5}, {2, 4}, {0, 6}, {3, 7}};
    const Ogre::ColourValue c = WithAlpha(colour, alpha);
    const int i = m_counters[section];
    for (int k = 0; k < 8; ++k)
        AddVertex(section, corners[k], c);
    for (const auto& edge : kEdges)
        AddLine(section, i + edge[0], i + edge[1]);
}

void MvOgreDebugDrawer::BuildFilledCuboid(Section section, const Ogre::Vector3* corners,
                                          const Ogre::ColourValue& colour, float alpha)
{
    // Same corner order as the edge table. Each face lists its corners round the edge,
    // counter-clockwise when seen from outside, as AddQuad and culling need. Eight shared vertices
    // serve all 12 triangles.
    static constexpr int kFaces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {1, 5, 4, 2},
                                         {0, 3, 7, 6}, {1, 0, 6, 5}, {4, 7, 3, 2}};
    const Ogre::ColourValue c = WithAlpha(colour, alpha);
    const int i = m_counters[section];
    for (int k = 0; k < 8; ++k)
        AddVertex(section, corners[k], c);
    for (const auto& face : kFaces)
        AddQuad(section, i + face[0], i + face[1], i + face[2], i + face[3]);
}

void MvOgreDebugDrawer::BuildSphere(Section section, const Ogre::Vector3& centre, float radius,
                                    const Ogre::ColourValue& colour, float alpha)
{
    const Ogre::ColourValue c = WithAlpha(colour, alpha);
    const int i = m_counters[section];
    for (const Ogre::Vector3& v : m_icoSphere.GetVertices())
        AddVertex(section, centre + radius * v, c);
    for (const MvIcoSphere::LineIndices& line : m_icoSphere.GetLineIndices())
        AddLine(section, i + line.first, i + line.second);
}

void MvOgreDebugDrawer::BuildFilledSphere(Section section, const Ogre::Vector3& centre, float radius,
                                          const Ogre::ColourValue& colour, float alpha)
{
    const Ogre::ColourValue c = WithAlpha(colour, alpha);
    const int i = m_counters[section];
    for (const Ogre::Vector3& v : m_icoSphere.GetVertices())
        AddVertex(section, centre + radius * v, c);
    for (const MvIcoSphere::FaceIndices& face : m_icoSphere.GetFaces())
        AddTriangle(section, i + face[0], i + face[1], i + face[2]);
}

void MvOgreDebugDrawer::BuildTetrahedron(Section section, const Ogre::Vector3& centre, float scale,
                                         const Ogre::ColourValue& colour, float alpha)
{
    // Three edges run from the top corner 0 down to the base, and three go round the base.
    static constexpr int kEdges[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 3}, {3, 1}};
    Ogre::Vector3 corners[4];
    TetrahedronCorners(centre, scale, corners);
    const Ogre::ColourValue c = WithAlpha(colour, alpha);
    const int i = m_counters[section];
    for (const Ogre::Vector3& corner : corners)
        AddVertex(section, corner, c);
    for (const auto& edge : kEdges)
        AddLine(section, i + edge[0], i + edge[1]);
}

void MvOgreDebugDrawer::BuildFilledTetrahedron(Section section, const Ogre::Vector3& centre, float scale,
                                               const Ogre::ColourValue& colour, float alpha)
{
    // Three sides that meet at corner 0, then the base. The base runs 1, 3, 2 and not 1, 2, 3 so
    // that it faces down, away from the solid.
    static constexpr int kFaces[4][3] = {{0, 1, 2}, {0, 2, 3}, {0, 3, 1}, {1, 3, 2}};
    Ogre::Vector3 corners[4];
    TetrahedronCorners(centre, scale, corners);
    const Ogre::ColourValue c = WithAlpha(colour, alpha);
    const int i = m_counters[section];
    for (const Ogre::Vector3& corner : corners)
        AddVertex(section, corner, c);
    for (const auto& face : kFaces)
        AddTriangle(section, i + face[0], i + face[1], i + face[2]);
}

MV_NAMESPACE_END

#pragma once
// Throw-away debug geometry for one frame: lines, quads, circles, cylinders,
// boxes, spheres and tetrahedrons as coloured outlines and, on request,
// translucent solids. Callers add primitives during a frame, Build moves them
// into one manual object before it renders and Clear forgets them after it.

#include <OgreColourValue.h>
#include <OgreSingleton.h>
#include <OgreVector.h>

#include <array>
#include <cstdint>
#include <vector>

#include "OgreSupport/Inc/MvIcoSphere.h"
#include "runtime/core/MvNamespace.h"

namespace Ogre {
class ManualObject;
class SceneManager;
}

MV_NAMESPACE_BEGIN

class MvOgreDebugDrawer : public Ogre::Singleton<MvOgreDebugDrawer>
{
public:
    // The manual object's sections, always addressed by number.
    enum Section
    {
        kLines = 0,              // "debug_draw", outlines tested against depth
        kLinesNoDepth = 1,       // "debug_draw_no_depth_test", outlines over the scene
        kTriangles = 2,          // "debug_draw", solids tested against depth
        kTrianglesNoDepth = 3,   // "debug_draw_no_depth_test", solids over the scene
        kSectionCount = 4
    };

    struct Vertex
    {
        Ogre::Vector3 position;
        Ogre::ColourValue colour;
    };

    // Creates the node and manual object "debug_object" in the scene.
    MvOgreDebugDrawer(Ogre::SceneManager* sceneManager, float fillAlpha);
    ~MvOgreDebugDrawer();
    MvOgreDebugDrawer(const MvOgreDebugDrawer&) = delete;
    MvOgreDebugDrawer& operator=(const MvOgreDebugDrawer&) = delete;

    void DrawLine(const Ogre::Vector3& start, const Ogre::Vector3& end, const Ogre::ColourValue& colour);
    void DrawLineNoDepth(const Ogre::Vector3& start, const Ogre::Vector3& end, const Ogre::ColourValue& colour);
    void DrawQuad(const Ogre::Vector3* corners, const Ogre::ColourValue& colour, bool filled = false);
    void DrawCircle(const Ogre::Vector3& centre, float radius, int segments, const Ogre::ColourValue& colour,
                    bool filled = false);
    void DrawCylinder(const Ogre::Vector3& centre, float radius, int segments, float height,
                      const Ogre::ColourValue& colour, bool filled = false);
    // corners: the eight in the order of Ogre::AxisAlignedBox::getAllCorners.
    void DrawCuboid(const Ogre::Vector3* corners, const Ogre::ColourValue& colour, bool filled = false);
    void DrawCuboidNoDepth(const Ogre::Vector3* corners, const Ogre::ColourValue& colour, bool filled = false);
    void DrawSphere(const Ogre::Vector3& centre, float radius, const Ogre::ColourValue& colour, bool filled = false);
    void DrawTetrahedron(const Ogre::Vector3& centre, float scale, const Ogre::ColourValue& colour,
                         bool filled = false);

    // Replaces the manual object's sections with what was added since Clear.
    void Build();
    // Forgets what was added; the manual object keeps the last Build.
    void Clear();

    float GetFillAlpha() const { return m_fillAlpha; }
    Ogre::ManualObject* GetManualObject() const { return m_manualObject; }
    const std::vector<Vertex>& GetVertices(Section section) const { return m_vertices[section]; }
    const std::vector<uint32_t>& GetIndices(Section section) const { return m_indices[section]; }

private:
    int AddVertex(Section section, const Ogre::Vector3& position, const Ogre::ColourValue& colour);
    void AddLine(Section section, int a, int b);
    void AddTriangle(Section section, int a, int b, int c);
    void AddQuad(Section section, int a, int b, int c, int d);

    // Each primitive with its alpha given: 1 for outlines, the fill alpha for solids.
    void BuildLine(Section section, const Ogre::Vector3& start, const Ogre::Vector3& end,
                   const Ogre::ColourValue& colour, float alpha);
    void BuildQuad(Section section, const Ogre::Vector3* corners, const Ogre::ColourValue& colour, float alpha);
    void BuildFilledQuad(Section section, const Ogre::Vector3* corners, const Ogre::ColourValue& colour,
                         float alpha);
    void BuildCircle(Section section, const Ogre::Vector3& centre, float radius, int segments,
                     const Ogre::ColourValue& colour, float alpha);
    void BuildFilledCircle(Section section, const Ogre::Vector3& centre, float radius, int segments,
                           const Ogre::ColourValue& colour, float alpha);
    void BuildCylinder(Section section, const Ogre::Vector3& centre, float radius, int segments, float height,
                       const Ogre::ColourValue& colour, float alpha);
    void BuildFilledCylinder(Section section, const Ogre::Vector3& centre, float radius, int segments,
                             float height, const Ogre::ColourValue& colour, float alpha);
    void BuildCuboid(Section section, const Ogre::Vector3* corners, const Ogre::ColourValue& colour, float alpha);
    void BuildFilledCuboid(Section section, const Ogre::Vector3* corners, const Ogre::ColourValue& colour,
                           float alpha);
    void BuildSphere(Section section, const Ogre::Vector3& centre, float radius, const Ogre::ColourValue& colour,
                     float alpha);
    void BuildFilledSphere(Section section, const Ogre::Vector3& centre, float radius,
                           const Ogre::ColourValue& colour, float alpha);
    void BuildTetrahedron(Section section, const Ogre::Vector3& centre, float scale,
                          const Ogre::ColourValue& colour, float alpha);
    void BuildFilledTetrahedron(Section section, const Ogre::Vector3& centre, float scale,
                                const Ogre::ColourValue& colour, float alpha);

    Ogre::SceneManager* m_sceneManager = nullptr;
    Ogre::ManualObject* m_manualObject = nullptr;
    float m_fillAlpha = 0.0f;
    MvIcoSphere m_icoSphere;
    std::array<std::vector<Vertex>, kSectionCount> m_vertices;
    std::array<std::vector<uint32_t>, kSectionCount> m_indices;
    std::array<int, kSectionCount> m_counters{};
};

MV_NAMESPACE_END

// The singleton's one pointer, defined with the drawer.
template <>
KelbruEnt::Mien::MvOgreDebugDrawer* Ogre::Singleton<KelbruEnt::Mien::MvOgreDebugDrawer>::msSingleton;

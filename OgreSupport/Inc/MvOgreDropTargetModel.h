#pragma once
// The viewport's drop target without the toolkit: a drag over the render
// window previews a slider, dropped text (a face graph node name) commits
// it, dropped files go to the studio, and leaving puts the workspace back.
// Positions arrive in container pixels and leave as fractions of the render
// window's rectangle.

#include <functional>
#include <string>
#include <vector>

#include "session/MvRect.h"

MV_NAMESPACE_BEGIN

enum class MvOgreDragAnswer
{
    None,
    Copy,
    Move
};

enum class MvOgreDropFormat
{
    Text,
    Files,
    Other
};

struct MvOgreDropTargetHooks
{
    std::function<void(float, float, const std::string&)> beginPreview;
    std::function<void(float, float)> movePreview;
    std::function<void(float, float, const std::string&)> commit;
    std::function<void()> cancelPreview;
    std::function<void(const std::vector<std::string>&)> filesDropped;
    // Repaints the container without erasing.
    std::function<void()> refresh;
};

class MvOgreDropTargetModel
{
public:
    static constexpr float kUnset = -2147483648.0f;

    explicit MvOgreDropTargetModel(MvOgreDropTargetHooks hooks) : m_hooks(std::move(hooks)) {}

    void SetRect(const MvRect& rect) { m_rect = rect; }
    const MvRect& GetRect() const { return m_rect; }

    MvOgreDragAnswer OnDragOver(int x, int y);
    // Files are answered as a copy, so that no file manager deletes the
    // dropped files; text as a move.
    MvOgreDragAnswer OnData(int x, int y, MvOgreDropFormat format, const std::string& text,
                            const std::vector<std::string>& files);
    void OnLeave();

    bool IsDragging() const { return m_dragging; }
    float GetLastU() const { return m_lastU; }
    float GetLastV() const { return m_lastV; }

    // A file the studio runs as a script when it is dropped alone.
    static bool IsScript(const std::string& path);

private:
    bool Inside(int x, int y) const;
    void Fraction(int x, int y, float& u, float& v) const;
    void Unset();

    MvOgreDropTargetHooks m_hooks;
    MvRect m_rect;
    bool m_dragging = false;
    float m_lastU = kUnset;
    float m_lastV = kUnset;
};

MV_NAMESPACE_END

/*
 * Turns drag and drop events over a rectangle into calls on optional hooks that show, move, cancel
 * or commit a preview. m_dragging holds whether a preview has been begun: OnDragOver sets it on
 * the first event inside, and leaving the rectangle, dropping or OnLeave clears it. Hooks get
 * positions as fractions of the rectangle, and the returned answer tells the caller which drag
 * effect applies.
 */
#include "OgreSupport/Inc/MvOgreDropTargetModel.h"

#include <algorithm>
#include <cctype>

#include "console/MvConsoleLog.h"

MV_NAMESPACE_BEGIN

bool MvOgreDropTargetModel::Inside(int x, int y) const
{
    // The right and bottom edges are outside: with x 10 and width 100, 10 to 109 is inside, and an
    // empty rectangle holds nothing.
    return x >= m_rect.x && y >= m_rect.y && x < m_rect.x + m_rect.width && y < m_rect.y + m_rect.height;
}

void MvOgreDropTargetModel::Fraction(int x, int y, float& u, float& v) const
{
    // The minimum of 1 prevents a division by zero. With x 10 and width 100, a pointer at 35 gives
    // u 0.25.
    u = static_cast<float>(x - m_rect.x) / static_cast<float>(std::max(m_rect.width, 1));
    v = static_cast<float>(y - m_rect.y) / static_cast<float>(std::max(m_rect.height, 1));
}

void MvOgreDropTargetModel::Unset()
{
    m_lastU = kUnset;
    m_lastV = kUnset;
}

MvOgreDragAnswer MvOgreDropTargetModel::OnDragOver(int x, int y)
{
    if (Inside(x, y)) {
        float u = 0.0f;
        float v = 0.0f;
        Fraction(x, y, u, v);
        if (m_dragging) {
            if (m_hooks.movePreview)
                m_hooks.movePreview(u, v);
            m_lastU = u;
            m_lastV = v;
        } else {
            // The first event inside only begins the preview; m_lastU and m_lastV are filled from
            // the second one on.
            if (m_hooks.beginPreview)
                m_hooks.beginPreview(u, v, std::string());
            m_dragging = true;
        }
        return MvOgreDragAnswer::Move;
    }
    if (m_dragging) {
        if (m_hooks.cancelPreview)
            m_hooks.cancelPreview();
        if (m_hooks.refresh)
            m_hooks.refresh();
        Unset();
        m_dragging = false;
    }
    return MvOgreDragAnswer::None;
}

bool MvOgreDropTargetModel::IsScript(const std::string& path)
{
    const size_t dot = path.find_last_of('.');
    // A slash after the last dot means the dot is in a folder name: "a.py/readme" is no script.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return false;
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "py" || extension == "mvl";
}

MvOgreDragAnswer MvOgreDropTargetModel::OnData(int x, int y, MvOgreDropFormat format, const std::string& text,
                                               const std::vector<std::string>& files)
{
    MvOgreDragAnswer answer = MvOgreDragAnswer::None;
    if (Inside(x, y)) {
        float u = 0.0f;
        float v = 0.0f;
        Fraction(x, y, u, v);
        answer = MvOgreDragAnswer::Move;
        switch (format) {
        case MvOgreDropFormat::Text:
            if (m_hooks.commit)
                m_hooks.commit(u, v, text);
            break;
        case MvOgreDropFormat::Files:
            // Called even if no preview was begun, and before filesDropped, so that hook runs
            // after the cancel.
            if (m_hooks.cancelPreview)
                m_hooks.cancelPreview();
            // The studio runs a lone dropped script: say which before it does.
            if (files.size() == 1 && IsScript(files[0]))
                MvConsoleMsg("Running the script dropped on the viewport: %s", files[0].c_str());
            if (m_hooks.filesDropped)
                m_hooks.filesDropped(files);
            answer = MvOgreDragAnswer::Copy;
            break;
        case MvOgreDropFormat::Other:
            MvConsoleError("Unknown data format in MvOgreRenderWindowContainerDropTarget::OnData()!");
            break;
        }
        if (m_hooks.refresh)
            m_hooks.refresh();
    }
    Unset();
    m_dragging = false;
    return answer;
}

void MvOgreDropTargetModel::OnLeave()
{
    // After a drop OnData has cleared the flag, so a later leave event does not cancel what was
    // committed.
    if (m_dragging) {
        if (m_hooks.cancelPreview)
            m_hooks.cancelPreview();
        m_dragging = false;
    }
    if (m_hooks.refresh)
        m_hooks.refresh();
    Unset();
}

MV_NAMESPACE_END

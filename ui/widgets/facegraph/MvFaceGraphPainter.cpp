/*
 * Draws the canvas from back to front: background, links, nodes, rubber band, dragged link,
 * sliders, hover label and focus frame, so the order of the steps in Paint decides what covers
 * what. Positions come from the layout records in graph units and pass through the view to become
 * pixels. Type icons are prepared beforehand by LoadTypeIcons and looked up for each node through
 * IconFor; without them nodes are drawn with no icon. Without a graph or a valid layout, the
 * links, nodes, band and sliders are skipped.
 */
#include "ui/widgets/facegraph/MvFaceGraphPainter.h"

#include <cstdio>
#include <string>

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "app/MvStudioOptions.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/core/MvClass.h"
#include "workspace/MvWorkspace.h"
#include "session/MvColourMap.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/MvUnicodeFont.h"
#include "ui/widgets/facegraph/MvFaceGraphCanvas.h"
#include "ui/widgets/facegraph/MvFaceGraphLinkPath.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr const char* kFace = "Lucida Sans Unicode";

wxColour Palette(MvPaletteEntry entry)
{
    return MvPaletteColour(entry);
}

wxRect ToWx(const MvRect& r)
{
    return wxRect(r.x, r.y, r.width, r.height);
}

wxPoint ToWx(MvPoint p)
{
    return wxPoint(p.x, p.y);
}

uint32_t Characters(const wxString& text)
{
    return static_cast<uint32_t>(text.length());
}

// The canvas's own type icons, drawn once: a rigger tells the kinds apart
// by shape.
wxBitmap DrawIcon(int kind)
{
    // Drawn at a fixed 32 by 32 pixels; Paint rescales the result to the node's icon box.
    wxBitmap bitmap(32, 32);
    {
        // The inner block ends the memory DC before the mask is made: a bitmap should not be
        // changed while it is still selected into a DC.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        const wxColour ink(230, 230, 230);
        dc.SetPen(wxPen(ink, 2));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        switch (kind)
        {
            case 0:  // combiner: inputs joining into one
                dc.DrawLine(4, 6, 16, 16);
                dc.DrawLine(4, 26, 16, 16);
                dc.DrawLine(4, 16, 28, 16);
                dc.DrawCircle(16, 16, 4);
                break;
            case 1:  // morph target: a face
                dc.DrawEllipse(6, 3, 20, 26);
                dc.DrawLine(11, 12, 13, 12);
                dc.DrawLine(19, 12, 21, 12);
                dc.DrawArc(11, 20, 21, 20, 16, 17);
                break;
            case 2:  // bone
                dc.DrawLine(9, 23, 23, 9);
                dc.DrawCircle(7, 25, 3);
                dc.DrawCircle(25, 7, 3);
                break;
            case 3:  // material parameter: a swatch
                dc.DrawRectangle(6, 6, 20, 20);
                dc.DrawLine(6, 26, 26, 6);
                break;
            case 4:  // current time: a clock
                dc.DrawCircle(16, 16, 12);
                dc.DrawLine(16, 16, 16, 8);
                dc.DrawLine(16, 16, 22, 19);
                break;
            default:  // delta: a triangle
                dc.DrawLine(16, 5, 27, 26);
                dc.DrawLine(27, 26, 5, 26);
                dc.DrawLine(5, 26, 16, 5);
                break;
        }
    }
    // Black pixels become transparent, which is why the ink is light grey on a black ground. The
    // bitmap takes ownership of the mask.
    bitmap.SetMask(new wxMask(bitmap, *wxBLACK));
    return bitmap;
}

// The fraction is cut off, so 12.9 asks for a 12 point font.
wxFont TitleFont(double size)
{
    return MvFontOrFallback(kFace, static_cast<int>(size));
}

}  // namespace

MvFaceGraphPainter::MvFaceGraphPainter() = default;

// Gives each registered class at most one icon: a PNG in the folder named after the class, else
// the built-in drawing for the classes in the table. Other classes get no entry of their own and
// depend on IconFor finding one for a base class. An empty folder name means built-in drawings
// only.
void MvFaceGraphPainter::LoadTypeIcons(const std::string& folder)
{
    // Pointers handed out earlier by IconFor end here.
    m_icons.clear();
    struct Drawn
    {
        const MvClass* type;
        int kind;
    };
    // Both bone kinds share drawing 2.
    const Drawn drawn[] = {
        {MvCombinerNode::StaticClass(), 0},     {MvGenericTargetNode::StaticClass(), 1},
        {MvBonePoseNode::StaticClass(), 2},     {MvBoneWeightNode::StaticClass(), 2},
        {MvMaterialParameterNode::StaticClass(), 3}, {MvCurrentTimeNode::StaticClass(), 4},
        {MvDeltaNode::StaticClass(), 5},
    };
    for (uint32_t i = 0; i < MvClass::GetNumClasses(); ++i)
    {
        const MvClass* type = MvClass::GetClass(i);
        if (!type)
            continue;
        const wxString file = wxString::FromUTF8((folder + "/" + type->GetName().GetAsCstr() + ".png").c_str());
        if (!folder.empty() && wxFileName::FileExists(file))
        {
            wxImage image;
            if (image.LoadFile(file, wxBITMAP_TYPE_PNG))
            {
                // Only a PNG that loads ends the search; a file that exists but cannot be read
                // falls through to the built-in drawing.
                m_icons.emplace_back(type, wxBitmap(image));
                continue;
            }
        }
        // Compares the exact class, unlike IconFor, so derived classes are not given duplicate
        // entries.
        for (const Drawn& own : drawn)
            if (own.type == type)
                m_icons.emplace_back(type, DrawIcon(own.kind));
    }
}

// Goes through the whole list and keeps the last match. Entries follow registry order, so a class
// registered after its base overrides the base's icon for its own nodes. Returns null when nothing
// matches; the pointer refers into m_icons.
const wxBitmap* MvFaceGraphPainter::IconFor(const MvFaceGraphNode* node) const
{
    const wxBitmap* found = nullptr;
    for (const auto& entry : m_icons)
        if (node->IsKindOf(entry.first))
            found = &entry.second;
    return found;
}

void MvFaceGraphPainter::Paint(wxDC& dc, const wxSize& size, MvFaceGraphCanvas& canvas) const
{
    const wxRect client(0, 0, size.GetWidth(), size.GetHeight());
    dc.SetBackground(wxBrush(Palette(MvPaletteEntry::BaseColour1)));
    dc.Clear();
    MvFaceGraphLayoutModel& layout = canvas.GetLayout();
    const MvFaceGraphView& view = canvas.GetView();
    const MvFaceGraphCanvasFlags& flags = canvas.GetFlags();
    const MvFaceGraphInteraction& interaction = canvas.GetInteraction();
    // Pixels per graph unit: a larger zoom value means zoomed further out and makes this factor
    // smaller.
    const float inverse = view.GetInverseZoom();
    MvFaceGraph* graph = layout.GetFaceGraph();

    // Shared by the stored links and the one being dragged; both ends are already in screen
    // pixels. Highlighting decides the width before the corrective style does: a highlighted
    // corrective link is 3 pixels wide but still dotted. Selection replaces the colour only.
    auto drawLink = [&](MvPoint output, MvPoint input, bool selected, bool corrective, const wxColour& colour,
                        bool highlighted) {
        const MvFaceGraphLinkPath path =
            MvMakeFaceGraphLinkPath(output, input, flags.bezierLinks, view.GetZoom(), inverse);
        const int width = highlighted ? 3 : (corrective ? 2 : 1);
        const wxColour line = selected ? Palette(MvPaletteEntry::AccentColourLight) : colour;
        dc.SetPen(wxPen(line, width, corrective ? wxPENSTYLE_DOT : wxPENSTYLE_SOLID));
        std::vector<wxPoint> points;
        points.reserve(path.points.size());
        for (MvPoint p : path.points)
            points.push_back(ToWx(p));
        dc.DrawLines(static_cast<int>(points.size()), points.data());
        const wxColour head = selected ? wxColour(255, 240, 0) : line;
        // Back to a solid pen, or the arrowhead of a corrective link would get a dotted outline.
        dc.SetPen(wxPen(head, 1, wxPENSTYLE_SOLID));
        dc.SetBrush(wxBrush(head));
        const wxPoint arrow[3] = {ToWx(path.arrow[0]), ToWx(path.arrow[1]), ToWx(path.arrow[2])};
        dc.DrawPolygon(3, arrow, 0, 0, wxWINDING_RULE);
    };

    if (graph && layout.IsLayoutValid())
    {
        // The sliders are placed before anything is drawn, but drawn only after the nodes.
        if (flags.interactiveMode)
            canvas.PlaceSliders(MvRect{0, 0, client.width, client.height});
        const uint32_t count = graph->GetNumNodes();
        // Links first, under the nodes.
        for (uint32_t n = 0; n < count; ++n)
        {
            MvFaceGraphNode* node = graph->GetNode(n);
            MvFaceGraphNodeUserData* record = layout.Record(node);
            if (!record)
                continue;
            // Links are found from their input side only, so each one is drawn once although both
            // of its nodes have a connector for it.
            for (const auto& input : record->inputs)
            {
                if (!input->partner)
                    continue;
                // Selecting the node at either end is enough to highlight the link. The filter
                // below uses the same test, so with it on, only highlighted links remain.
                const bool highlighted =
                    record->selected || layout.IsNodeSelected(graph->FindNode(input->otherNode));
                if (flags.drawOnlySelectedNodeLinks && !highlighted)
                    continue;
                // The connectors may name a link the graph does not have; such a link is skipped.
                MvFaceGraphNodeLink link;
                if (!graph->GetLink(node->GetName(), input->otherNode, link))
                    continue;
                const MvFaceGraphNodeConnector& p = *input->partner;
                // A link starts 14 units right of the output connector's left edge and ends at the
                // input connector's left edge, both 9 units down. An output connector at (200, 40)
                // gives (214, 49) before conversion. The dragged link below uses the same offsets,
                // so the two line up.
                const MvPoint output = view.GraphToScreen({p.rect.x + 14, p.rect.y + 9});
                const MvPoint end = view.GraphToScreen({input->rect.x, input->rect.y + 9});
                const bool corrective = link.GetLinkFnType() == 9;
                wxColour colour = Palette(MvPaletteEntry::SecondaryColourLight);
                // A colour mapped to the link function wins over the corrective red; a negative
                // index means there is no entry.
                if (MvColourMap::FindEntry(link.GetLinkFnName()) >= 0)
                {
                    const MvRgbaColour c = MvColourMap::GetColour(link.GetLinkFnName());
                    colour = wxColour(c.red, c.green, c.blue);
                }
                else if (corrective)
                    colour = *wxRED;
                // The selection is asked for with the source name first, while GetLink above takes
                // the destination first.
                drawLink(output, end, layout.IsLinkSelected(input->otherNode, node->GetName()), corrective, colour,
                         highlighted);
            }
        }
        // Nodes in graph order; later ones paint over earlier ones.
        const int strip = view.GraphToScreenSize(kMvConnectorWidth);
        for (uint32_t n = 0; n < count; ++n)
        {
            MvFaceGraphNode* node = graph->GetNode(n);
            MvFaceGraphNodeUserData* record = layout.Record(node);
            if (!record)
                continue;
            const wxRect box = ToWx(view.GraphToScreenRect(record->Rect()));
            // Connectors stick out of the node's sides, so the visibility test is widened by a
            // strip on each side: a box from x 100 with width 200 and strip 10 is tested as x 90
            // with width 220. A node just outside the window can still show its connectors.
            const wxRect wide(box.x - strip, box.y, box.width + 2 * strip, box.height);
            if (wide.Intersects(client))
            {
                dc.SetPen(*wxBLACK_PEN);
                for (const MvFaceGraphConnectorList* side : {&record->inputs, &record->outputs})
                    for (const auto& connector : *side)
                    {
                        const wxRect r = ToWx(view.GraphToScreenRect(connector->rect));
                        // The connector under a dragged link is lit through the interaction,
                        // without changing its own highlighted flag.
                        if (connector->highlighted || connector.get() == interaction.GetLinkTargetConnector())
                        {
                            dc.SetBrush(wxBrush(Palette(MvPaletteEntry::AccentColourLight)));
                            dc.DrawRectangle(r);
                        }
                        else if (connector->IsInput())
                            dc.GradientFillLinear(r, Palette(MvPaletteEntry::SecondaryColourMedium),
                                                  Palette(MvPaletteEntry::SecondaryColourVeryDark), wxRIGHT);
                        else
                            dc.GradientFillLinear(r, Palette(MvPaletteEntry::SecondaryColourVeryDark),
                                                  Palette(MvPaletteEntry::SecondaryColourMedium), wxRIGHT);
                    }
            }
            // From here on only the box itself matters; nodes outside the window are spared the
            // icon scaling and text measuring.
            if (!box.Intersects(client))
                continue;
            const bool selected = record->selected;
            const wxPen pen(selected ? Palette(MvPaletteEntry::AccentColourLight) : *wxBLACK, 1, wxPENSTYLE_SOLID);
            // One flag switches the whole set: h is the base colour of body and footer, g the far
            // end of the header gradient and f that of the footer gradient.
            const wxColour h = Palette(selected ? MvPaletteEntry::AccentColourLight : MvPaletteEntry::SecondaryColourMedium);
            const wxColour g =
                Palette(selected ? MvPaletteEntry::AccentColourVeryLight : MvPaletteEntry::SecondaryColourLight);
            const wxColour f = Palette(selected ? MvPaletteEntry::AccentColourDark : MvPaletteEntry::SecondaryColourVeryDark);
            // Truncation makes these 0 once the scaled height falls below one pixel, hence the
            // height checks before header and footer are drawn.
            const int headerHeight = static_cast<int>(kMvNodeHeaderHeight * inverse);
            const int footerHeight = static_cast<int>(kMvNodeFooterHeight * inverse);
            const wxRect header(box.x, box.y, box.width, headerHeight);
            // The three parts tile the box without gap or overlap. GetBottom is the last row
            // inside, so for a box at y 100 with height 80 and both bars 10 high, the header
            // covers 100 to 109, the body 110 to 169 and the footer 170 to 179.
            const wxRect footer(box.x, box.GetBottom() - footerHeight + 1, box.width, footerHeight);
            const wxRect body(box.x, header.GetBottom() + 1, box.width, footer.y - header.GetBottom() - 1);
            const wxRect icon = ToWx(view.GraphToScreenRect(
                {record->x + kMvNodeIconOffsetX, record->y + kMvNodeIconOffsetY, kMvNodeIconSize, kMvNodeIconSize}));
            // The rest of the header right of the icon, less one pixel: with a header at x 100 and
            // width 200, and an icon at x 104 and width 16, the title starts at 120 and is 179
            // wide.
            const wxRect title(icon.GetRight() + 1, header.y, header.width - icon.width - 1 - (icon.x - header.x),
                               header.height);
            float value = 0.0f, minimum = 0.0f, maximum = 0.0f;
            // Current-time and delta nodes have no value colour.
            const MvClass* kind = node->GetClassDesc();
            const bool coloured = kind != MvCurrentTimeNode::StaticClass() && kind != MvDeltaNode::StaticClass();
            // The callback is asked only in interactive mode and only if one is set; otherwise
            // value stays 0 and the node is shown as having none.
            const bool hasValue = flags.interactiveMode && m_values && m_values(node, value, minimum, maximum);
            dc.SetPen(pen);
            // The preview takes the place of the body fill for the hovered node, outside
            // interactive mode only. The transparent brush then lets the frame go round it without
            // covering it.
            if (interaction.IsPreviewShown() && interaction.GetHoverNode() == node && !flags.interactiveMode &&
                m_preview.IsOk())
            {
                dc.DrawBitmap(m_preview, body.x, body.y);
                dc.SetBrush(*wxTRANSPARENT_BRUSH);
                dc.DrawRectangle(body);
            }
            else
            {
                wxColour fill = h;
                if (flags.interactiveMode && coloured)
                {
                    // Interactive fill blends from the zero colour towards the maximum or minimum
                    // colour by the value's share of that limit. A value of 0.5 with maximum 2
                    // gives t 0.25, so a red of 100 blending towards 200 becomes 125.
                    const MvRgbaColour zero(MvStudioOptions::GetZeroValueColour().Red(),
                                            MvStudioOptions::GetZeroValueColour().Green(),
                                            MvStudioOptions::GetZeroValueColour().Blue());
                    fill = MvStudioOptions::GetZeroValueColour();
                    if (hasValue && value != 0.0f)
                    {
                        const wxColour& end =
                            value > 0 ? MvStudioOptions::GetMaxValueColour() : MvStudioOptions::GetMinValueColour();
                        float t = value > 0 ? value / maximum : value / minimum;
                        // Keeps t in (0, 1]. A limit of zero, or one with the opposite sign to the
                        // value, also ends at 1, the full end colour: -1 with minimum 0 divides to
                        // minus infinity and gives 1.
                        t = t > 1.0f ? 1.0f : (t > 0.0f ? t : 1.0f);
                        fill = wxColour(static_cast<unsigned char>(zero.red + (end.Red() - zero.red) * t),
                                        static_cast<unsigned char>(zero.green + (end.Green() - zero.green) * t),
                                        static_cast<unsigned char>(zero.blue + (end.Blue() - zero.blue) * t));
                    }
                }
                dc.SetBrush(wxBrush(fill));
                dc.DrawRectangle(body);
            }
            if (header.height > 0)
            {
                dc.SetBrush(wxBrush(Palette(MvPaletteEntry::SecondaryColourDark)));
                dc.DrawRectangle(header);
                // Inset at the left, right and top, so the frame just drawn stays visible there;
                // the bottom row is painted over.
                dc.GradientFillLinear(wxRect(header.x + 1, header.y + 1, header.width - 2, header.height - 1), h, g,
                                      wxUP);
            }
            if (footer.height > 0)
            {
                dc.SetPen(pen);
                dc.SetBrush(wxBrush(h));
                dc.DrawRectangle(footer);
                if (flags.interactiveMode)
                {
                    // Paints over the frame line between body and footer so that the two run
                    // together.
                    dc.SetPen(wxPen(h, 1));
                    dc.DrawLine(footer.x + 1, footer.y, footer.GetRight(), footer.y);
                    // The upper two thirds keep the plain fill and only the rest gets the
                    // gradient. A footer 30 high gives t 9, so the gradient starts 18 rows down
                    // and is 11 high, leaving the last row for the frame.
                    const int t = static_cast<int>(footer.height * 0.33);
                    dc.GradientFillLinear(
                        wxRect(footer.x + 1, footer.y + 2 * t, footer.width - 2, footer.height - 2 * t - 1), h, f,
                        wxDOWN);
                }
                else
                    dc.GradientFillLinear(wxRect(footer.x + 1, footer.y, footer.width - 2, footer.height - 1), h, f,
                                          wxDOWN);
            }
            // Icons of 7 pixels or less are left out.
            if (icon.width > 7)
                if (const wxBitmap* bitmap = IconFor(node))
                {
                    // Scales a converted copy, so the stored icon keeps its full size for later
                    // paints.
                    const wxImage image = bitmap->ConvertToImage().Rescale(icon.width, icon.height);
                    dc.DrawBitmap(wxBitmap(image), icon.x, icon.y, true);
                }
            const wxString name = wxString::FromUTF8(node->GetNameAsCstr());
            // An empty name would make the division below one by zero.
            if (!name.empty())
            {
                // Estimates the size from the character count, then caps it at 32 and at 0.4 of
                // the title height. For 12 characters in a box 179 by 30, the estimate is about
                // 19.4 and the height brings it down to 12.
                double points = 1.3 * title.width / Characters(name);
                points = points < 32 ? points : 32;
                points = points < 0.4 * title.height ? points : 0.4 * title.height;
                if (points > 2)
                {
                    dc.SetFont(TitleFont(points));
                    wxCoord w = 0, h2 = 0, d = 0;
                    dc.GetTextExtent(name, &w, &h2, &d);
                    // The free face may run wider than the named one: the
                    // measured title must fit its box.
                    while (w > title.width - 2 && points > 3)
                    {
                        // The loop stops at 3 points at the latest, so a very narrow box cannot
                        // drive the size to zero; the title may then still be wider than its box.
                        points -= 1;
                        dc.SetFont(TitleFont(points));
                        dc.GetTextExtent(name, &w, &h2, &d);
                    }
                    const int x = title.x + (title.GetRight() - title.x) / 2 - w / 2;
                    const int y = title.y + (title.GetBottom() - title.y) / 2 - (h2 + d) / 2;
                    dc.SetTextForeground(*wxBLACK);
                    // The black copy, one pixel right and down, goes first and serves as a shadow.
                    dc.DrawText(name, x + 1, y + 1);
                    dc.SetTextForeground(Palette(MvPaletteEntry::BaseColour9));
                    dc.DrawText(name, x, y);
                }
            }
            if (flags.interactiveMode)
            {
                char text[32];
                // Nodes without a value show 0.00. The text is never empty, so the division below
                // needs no check like the one for the name; it is cut at 31 characters.
                std::snprintf(text, sizeof text, "%.2f", hasValue ? value : 0.0f);
                const wxString shown(text);
                double points = 1.3 * body.width / Characters(shown);
                // Sized like the title but with a cap of 120, and without the measured shrinking.
                points = points < 120 ? points : 120;
                points = points < 0.4 * body.height ? points : 0.4 * body.height;
                if (points > 2)
                {
                    dc.SetFont(TitleFont(points));
                    const wxSize extent = dc.GetTextExtent(shown);
                    dc.SetTextForeground(MvStudioOptions::GetOverlayColour());
                    dc.DrawText(shown, body.x + (body.GetRight() - body.x) / 2 - extent.GetWidth() / 2,
                                body.y + (body.GetBottom() - body.y) / 2 - extent.GetHeight() / 2);
                }
            }
        }
        // Rubber band: plain dotted white (no XOR drawing here).
        if (const std::optional<MvRect> band = interaction.GetRubberBand())
        {
            // The band is held in graph units and converted like the node boxes.
            dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_DOT));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(ToWx(view.GraphToScreenRect(*band)));
        }
        // The link being dragged.
        if (interaction.GetMode() == MvFaceGraphInteraction::CreateLink && interaction.GetLinkStartConnector())
        {
            const MvFaceGraphNodeConnector& start = *interaction.GetLinkStartConnector();
            const MvFaceGraphNodeConnector* target = interaction.GetLinkTargetConnector();
            MvPoint output, input;
            // A drag can begin at either kind of connector, so the start decides which end is
            // fixed. The other end snaps to the target connector if there is one, else it follows
            // the mouse, which is already in screen pixels and is not converted.
            if (start.IsInput())
            {
                input = view.GraphToScreen({start.rect.x, start.rect.y + 9});
                output = target ? view.GraphToScreen({target->rect.x + 14, target->rect.y + 9})
                                : interaction.GetLastMouse();
            }
            else
            {
                output = view.GraphToScreen({start.rect.x + 14, start.rect.y + 9});
                input = target ? view.GraphToScreen({target->rect.x, target->rect.y + 9}) : interaction.GetLastMouse();
            }
            drawLink(output, input, false, false, wxColour(100, 100, 100), false);
        }
    }
    // The sliders in the node footers, over the nodes.
    if (graph && layout.IsLayoutValid() && flags.interactiveMode)
        canvas.GetInternalWorkspace().Draw(dc, false);
    // Hover label, when zoomed out far enough that titles get small.
    if (const MvFaceGraphNode* hover = interaction.GetHoverNode();
        hover && !interaction.IsPreviewShown() && view.GetZoom() > 1.0f)
    {
        // Uses a fixed 10 point font, so the name stays readable however far out the view is.
        dc.SetFont(MvFontOrFallback(kFace, 10));
        const wxString name = wxString::FromUTF8(hover->GetNameAsCstr());
        const wxSize extent = dc.GetTextExtent(name);
        const MvPoint mouse = interaction.GetLastMouse();
        // The label's lower edge lies at the mouse position: text 60 by 12 gives a box 65 by 17
        // that starts 17 pixels above the pointer.
        const wxRect label(mouse.x, mouse.y - (extent.GetHeight() + 5), extent.GetWidth() + 5, extent.GetHeight() + 5);
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(wxBrush(m_infoBackground));
        dc.DrawRectangle(label);
        dc.SetTextForeground(m_infoText);
        dc.DrawText(name, label.x + 2, label.y + 2);
    }
    if (canvas.HasFocus())
    {
        // Drawn last so that nothing covers the frame; the transparent brush keeps the picture
        // inside it.
        dc.SetPen(wxPen(MvStudioOptions::GetFocusedWidgetColour(), 1, wxPENSTYLE_SOLID));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(client);
    }
}

MV_NAMESPACE_END

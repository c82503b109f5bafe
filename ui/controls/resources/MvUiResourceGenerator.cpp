// mv_ui_resources: writes the studio's own theme image, button icons and
// splash into the program folder at build time (Themes/default.png,
// res/icons/<name>.ico with <name>_disabled.ico, res/bmp/Splash.bmp, Wizard.bmp and
// About.bmp). Nothing here is taken
// from another product: the glyphs are drawn from a few simple shapes.
//
// usage: mv_ui_resources <program folder>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/stat.h>

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

namespace
{

struct Rgb
{
    unsigned char r, g, b;
};

// The point is a pixel the theme loader samples, and the colour is the default of the palette
// entry read there. The same values stand in the loader's table of points and in the palette's
// defaults, so a change to one has to be made in the others: (100, 600) is CurrentTime with (255,
// 126, 0) in all of them.
struct Swatch
{
    int x, y;
    Rgb colour;
};

// The 25 sample points of the theme image with the built-in palette.
constexpr Swatch kSwatches[] = {
    {100, 100, {30, 30, 30}},    {200, 100, {56, 56, 56}},    {300, 100, {91, 91, 91}},
    {100, 250, {120, 120, 120}}, {200, 250, {133, 133, 133}}, {300, 250, {160, 160, 160}},
    {100, 450, {190, 190, 190}}, {200, 450, {210, 210, 210}}, {300, 450, {240, 240, 240}},
    {500, 100, {21, 23, 25}},    {600, 100, {65, 71, 76}},    {700, 100, {87, 95, 102}},
    {800, 100, {142, 155, 165}}, {900, 100, {197, 215, 229}}, {500, 250, {25, 25, 25}},
    {600, 250, {76, 76, 76}},    {700, 250, {102, 102, 102}}, {800, 250, {165, 165, 165}},
    {900, 250, {229, 229, 229}}, {500, 450, {14, 15, 25}},    {600, 450, {42, 47, 76}},
    {700, 450, {85, 94, 153}},   {800, 450, {114, 126, 204}}, {900, 450, {142, 157, 255}},
    {100, 600, {255, 126, 0}},
};

bool MakeFolder(const std::string& path)
{
    // A folder that already exists counts as success, which lets the tool run again over an
    // earlier result. Only the last part of the path is made, so parents have to be created first.
    return mkdir(path.c_str(), 0777) == 0 || errno == EEXIST;
}

// A swatch sheet: each sample point sits in the middle of a square of its
// colour on the workspace grey.
bool WriteTheme(const std::string& path)
{
    wxImage image(1000, 700);
    // The ground has the colour of the first swatch, so the square at (100, 100) cannot be told
    // apart from it.
    image.SetRGB(wxRect(0, 0, 1000, 700), 30, 30, 30);
    // Reaching 40 pixels to either side of the point gives 81. The square at x 100 covers 60 to
    // 140 and its neighbour at 200 starts at 160, so squares do not overlap; the furthest, at x
    // 900 and y 600, end at 940 and 640, inside the image.
    for (const Swatch& swatch : kSwatches)
        image.SetRGB(wxRect(swatch.x - 40, swatch.y - 40, 81, 81), swatch.colour.r, swatch.colour.g,
                     swatch.colour.b);
    return image.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG);
}

// A glyph is a coverage test over the unit square (x right, y down).
using Glyph = std::function<bool(double x, double y)>;

bool InTriangle(double x, double y, double ax, double ay, double bx, double by, double cx, double cy)
{
    // The cross product tells by its sign on which side of the line through q and r the point p
    // lies, and is zero on the line itself.
    auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
        return (px - rx) * (qy - ry) - (qx - rx) * (py - ry);
    };
    const double d1 = side(x, y, ax, ay, bx, by);
    const double d2 = side(x, y, bx, by, cx, cy);
    const double d3 = side(x, y, cx, cy, ax, ay);
    // Inside means that no two of the three signs disagree, so the corners may be given in either
    // direction and points on an edge count as inside. For the "play" triangle, the point (0.5,
    // 0.5) gives 0.1225, 0.1225 and 0.175 and is inside; (0.1, 0.5) gives a positive first value
    // and a negative third and is outside.
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

bool InBox(double x, double y, double left, double top, double right, double bottom)
{
    // All four edges belong to the box. The caller must give left before right and top before
    // bottom, or nothing is inside.
    return x >= left && x <= right && y >= top && y <= bottom;
}

bool InRing(double x, double y, double cx, double cy, double outer, double inner)
{
    const double d = std::hypot(x - cx, y - cy);
    // An inner radius of 0 makes a filled disc, which several glyphs use for dots.
    return d <= outer && d >= inner;
}

// Within half the width of the segment from (ax, ay) to (bx, by).
bool InSegment(double x, double y, double ax, double ay, double bx, double by, double width)
{
    const double dx = bx - ax;
    const double dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    // t is the nearest place on the segment, from 0 at a to 1 at b. Clamping it gives the stroke
    // round ends that reach half the width beyond its end points, and a segment of length zero
    // becomes a dot instead of a division by zero.
    const double t = length2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy)) <= width / 2;
}

// A four-pointed sparkle around (cx, cy).
bool InSparkle(double x, double y, double cx, double cy, double radius)
{
    // The square roots pull the outline inwards between the tips. With a radius of 0.24 the tips
    // lie 0.24 from the centre along the axes, but on a diagonal the shape ends at offsets of
    // 0.06, a quarter of that.
    return std::sqrt(std::fabs(x - cx)) + std::sqrt(std::fabs(y - cy)) <= std::sqrt(radius);
}

// A slider workspace: a frame with a title bar holding two slider tracks
// with their knobs.
bool InWorkspace(double x, double y, double left, double top, double right, double bottom)
{
    // The frame, the title and the thickness of the tracks are fractions of the given box, so the
    // drawing scales with it.
    const double w = right - left;
    const double h = bottom - top;
    const bool frame = InBox(x, y, left, top, right, bottom) &&
                       !InBox(x, y, left + 0.1 * w, top + 0.1 * h, right - 0.1 * w, bottom - 0.1 * h);
    const bool title = InBox(x, y, left, top, right, top + 0.26 * h);
    // The two parameters are measured differently: middle is a height in the unit square and does
    // not move with the frame, while knob is a fraction of the frame's width. In a frame from x
    // 0.04 to 0.74, a knob of 0.34 is centred at 0.278. A frame at another height needs other
    // middles.
    auto slider = [&](double middle, double knob) {
        return InBox(x, y, left + 0.2 * w, middle - 0.04 * h, right - 0.2 * w, middle + 0.04 * h) ||
               InBox(x, y, left + (knob - 0.08) * w, middle - 0.1 * h, left + (knob + 0.08) * w, middle + 0.1 * h);
    };
    return frame || title || slider(0.47, 0.34) || slider(0.72, 0.64);
}

// The name becomes the stem of the two file names written for the icon. The glyph is asked once
// for every sample of every pixel, so it must depend on its coordinates alone.
struct Icon
{
    const char* name;
    Glyph glyph;
};

// Glyphs may use the unit square down to about y 0.97. The bottom row of a 32 pixel icon is
// sampled at 0.9766 and 0.9922, and main refuses an icon that covers any of these samples.
const Icon kIcons[] = {
    {"play", [](double x, double y) { return InTriangle(x, y, 0.25, 0.15, 0.85, 0.5, 0.25, 0.85); }},
    {"stop", [](double x, double y) { return InBox(x, y, 0.22, 0.22, 0.78, 0.78); }},
    {"pause", [](double x, double y) { return InBox(x, y, 0.25, 0.18, 0.42, 0.82) || InBox(x, y, 0.58, 0.18, 0.75, 0.82); }},
    {"rewind",
     [](double x, double y) {
         return InBox(x, y, 0.12, 0.18, 0.22, 0.82) || InTriangle(x, y, 0.88, 0.18, 0.25, 0.5, 0.88, 0.82);
     }},
    {"fastforward",
     [](double x, double y) {
         // The tip of the first triangle touches the base of the second at x 0.5, which makes the
         // pair read as one sign.
         return InTriangle(x, y, 0.1, 0.18, 0.5, 0.5, 0.1, 0.82) || InTriangle(x, y, 0.5, 0.18, 0.9, 0.5, 0.5, 0.82);
     }},
    {"previous", [](double x, double y) { return InTriangle(x, y, 0.75, 0.15, 0.25, 0.5, 0.75, 0.85); }},
    {"next", [](double x, double y) { return InTriangle(x, y, 0.25, 0.15, 0.75, 0.5, 0.25, 0.85); }},
    {"back",
     [](double x, double y) {
         return InTriangle(x, y, 0.1, 0.5, 0.45, 0.18, 0.45, 0.82) || InBox(x, y, 0.45, 0.4, 0.88, 0.6);
     }},
    {"loop",
     [](double x, double y) {
         // The triangle cuts a wedge of 45 degrees out of the ring, between the horizontal to the
         // right of the centre and the diagonal above it. Its corners lie outside the ring, so the
         // cut goes right through.
         return InRing(x, y, 0.5, 0.5, 0.38, 0.26) && !InTriangle(x, y, 0.5, 0.5, 1.0, 0.0, 1.0, 0.5);
     }},
    {"check",
     [](double x, double y) {
         // Two slanted bands, each bounded by its distance in y from a line. With y pointing down,
         // the short stroke descends and the long one climbs. They overlap from x 0.38 to 0.42: at
         // x 0.4 the first covers y 0.46 to 0.64 and the second about 0.55 to 0.75, so the corner
         // has no gap.
         return (std::fabs((y - 0.55) - (x - 0.4)) < 0.09 && x >= 0.15 && x <= 0.42) ||
                (std::fabs((y - 0.62) + (x - 0.42) * 1.3) < 0.1 && x >= 0.38 && x <= 0.85);
     }},
    {"help",
     [](double x, double y) {
         // Taking the lower left quarter out of the ring leaves the hook of the question mark; the
         // two boxes are its stem and dot.
         return (InRing(x, y, 0.5, 0.35, 0.22, 0.1) && !(y > 0.35 && x < 0.5)) || InBox(x, y, 0.44, 0.5, 0.56, 0.65) ||
                InBox(x, y, 0.44, 0.74, 0.56, 0.86);
     }},
    {"question",
     [](double x, double y) {
         return (InRing(x, y, 0.5, 0.32, 0.25, 0.12) && !(y > 0.32 && x < 0.5)) || InBox(x, y, 0.43, 0.5, 0.57, 0.66) ||
                InBox(x, y, 0.43, 0.75, 0.57, 0.9);
     }},
    {"tick-small",
     [](double x, double y) {
         return (std::fabs((y - 0.55) - (x - 0.35)) < 0.14 && x >= 0.05 && x <= 0.42) ||
                (std::fabs((y - 0.62) + (x - 0.42) * 1.3) < 0.15 && x >= 0.36 && x <= 0.95);
     }},
    {"comment",
     [](double x, double y) {
         // The tail starts at y 0.6, above the lower edge of the bubble at 0.65, so the two shapes
         // join without a seam.
         return InBox(x, y, 0.12, 0.18, 0.88, 0.65) || InTriangle(x, y, 0.25, 0.6, 0.45, 0.6, 0.25, 0.85);
     }},
    {"magnet",
     [](double x, double y) {
         // The upper half ring and the legs fit exactly: around x 0.5, radii of 0.35 and 0.16 put
         // the left limb between 0.15 and 0.34, which is the width of the left box.
         return (InRing(x, y, 0.5, 0.45, 0.35, 0.16) && y <= 0.45) || InBox(x, y, 0.15, 0.45, 0.34, 0.85) ||
                InBox(x, y, 0.66, 0.45, 0.85, 0.85);
     }},
    {"link",
     [](double x, double y) { return InRing(x, y, 0.36, 0.5, 0.22, 0.12) || InRing(x, y, 0.64, 0.5, 0.22, 0.12); }},
    {"addcurve",
     [](double x, double y) {
         // One full sine period across the icon. Because y points down, the curve dips first, to
         // 0.8 at x 0.25, and peaks at 0.2 at x 0.75, where the plus sign is laid over it. The
         // thickness is measured vertically, so steep parts look thinner.
         return std::fabs(y - (0.5 + 0.3 * std::sin(x * 6.283))) < 0.07 || InBox(x, y, 0.7, 0.05, 0.78, 0.35) ||
                InBox(x, y, 0.59, 0.16, 0.89, 0.24);
     }},
    {"forward",
     [](double x, double y) {
         return InTriangle(x, y, 0.9, 0.5, 0.55, 0.18, 0.55, 0.82) || InBox(x, y, 0.12, 0.4, 0.55, 0.6);
     }},
    {"rename",
     [](double x, double y) {
         return InBox(x, y, 0.2, 0.15, 0.8, 0.25) || InBox(x, y, 0.45, 0.15, 0.55, 0.85) ||
                InBox(x, y, 0.3, 0.78, 0.7, 0.88);
     }},
    {"removecurve",
     [](double x, double y) {
         // The curve of "addcurve" with only the horizontal bar of its plus sign. A change to the
         // curve belongs in both.
         return std::fabs(y - (0.5 + 0.3 * std::sin(x * 6.283))) < 0.07 || InBox(x, y, 0.59, 0.16, 0.89, 0.24);
     }},
    {"copy",
     [](double x, double y) {
         const bool back = InBox(x, y, 0.1, 0.1, 0.6, 0.65) && !InBox(x, y, 0.18, 0.18, 0.52, 0.57);
         const bool front = InBox(x, y, 0.38, 0.35, 0.9, 0.9) && !InBox(x, y, 0.46, 0.43, 0.82, 0.82);
         return front || (back && !InBox(x, y, 0.38, 0.35, 0.9, 0.9));
     }},
    {"paste",
     [](double x, double y) {
         return (InBox(x, y, 0.15, 0.15, 0.85, 0.9) && !InBox(x, y, 0.23, 0.25, 0.77, 0.82)) ||
                InBox(x, y, 0.35, 0.08, 0.65, 0.22) || InBox(x, y, 0.32, 0.4, 0.68, 0.46) ||
                InBox(x, y, 0.32, 0.56, 0.68, 0.62);
     }},
    {"folder_add",
     [](double x, double y) {
         // The first two boxes are the folder and its tab, repeated with the same numbers in the
         // two icons that follow; only the mark at the upper right differs.
         return InBox(x, y, 0.1, 0.3, 0.75, 0.8) || InBox(x, y, 0.1, 0.22, 0.4, 0.3) ||
                InBox(x, y, 0.78, 0.1, 0.86, 0.4) || InBox(x, y, 0.67, 0.21, 0.97, 0.29);
     }},
    {"folder_delete",
     [](double x, double y) {
         return InBox(x, y, 0.1, 0.3, 0.75, 0.8) || InBox(x, y, 0.1, 0.22, 0.4, 0.3) ||
                InBox(x, y, 0.67, 0.21, 0.97, 0.29);
     }},
    {"folder_go",
     [](double x, double y) {
         return InBox(x, y, 0.1, 0.3, 0.75, 0.8) || InBox(x, y, 0.1, 0.22, 0.4, 0.3) ||
                InTriangle(x, y, 0.7, 0.1, 0.97, 0.25, 0.7, 0.4);
     }},
    // The curve editor's tools.
    {"locktangent",
     [](double x, double y) {
         // The shackle is a ring cut off at the top edge of the body, so both of its limbs end in
         // the body.
         return (InRing(x, y, 0.5, 0.38, 0.22, 0.12) && y < 0.45) || InBox(x, y, 0.22, 0.45, 0.78, 0.88);
     }},
    {"unlocktangent",
     [](double x, double y) {
         // Here the ring is moved to the right and cut at 0.35 while the body starts at 0.45. The
         // gap of 0.1 makes the lock look open.
         return (InRing(x, y, 0.68, 0.3, 0.2, 0.1) && y < 0.35) || InBox(x, y, 0.15, 0.45, 0.7, 0.88);
     }},
    {"snapvalue",
     [](double x, double y) {
         return InBox(x, y, 0.1, 0.2, 0.9, 0.26) || InBox(x, y, 0.1, 0.74, 0.9, 0.8) || InRing(x, y, 0.5, 0.5, 0.16, 0.0);
     }},
    {"snaptime",
     [](double x, double y) {
         return InBox(x, y, 0.2, 0.1, 0.26, 0.9) || InBox(x, y, 0.74, 0.1, 0.8, 0.9) || InRing(x, y, 0.5, 0.5, 0.16, 0.0);
     }},
    {"fittime",
     [](double x, double y) {
         return InBox(x, y, 0.45, 0.1, 0.55, 0.9) || InTriangle(x, y, 0.3, 0.25, 0.7, 0.25, 0.5, 0.05) ||
                InTriangle(x, y, 0.3, 0.75, 0.7, 0.75, 0.5, 0.95);
     }},
    {"fitvalue",
     [](double x, double y) {
         return InBox(x, y, 0.1, 0.45, 0.9, 0.55) || InTriangle(x, y, 0.25, 0.3, 0.25, 0.7, 0.05, 0.5) ||
                InTriangle(x, y, 0.75, 0.3, 0.75, 0.7, 0.95, 0.5);
     }},
    {"viewactive",
     [](double x, double y) {
         // The frame is a box less a smaller box. The curve is not clipped to it and runs across
         // both sides to the edges of the icon.
         return (InBox(x, y, 0.08, 0.08, 0.92, 0.92) && !InBox(x, y, 0.16, 0.16, 0.84, 0.84)) ||
                std::fabs(y - (0.5 + 0.25 * std::sin(x * 6.283))) < 0.06;
     }},
    {"previouskey",
     [](double x, double y) { return InTriangle(x, y, 0.7, 0.2, 0.7, 0.8, 0.25, 0.5) || InBox(x, y, 0.15, 0.2, 0.25, 0.8); }},
    {"nextkey",
     [](double x, double y) { return InTriangle(x, y, 0.3, 0.2, 0.3, 0.8, 0.75, 0.5) || InBox(x, y, 0.75, 0.2, 0.85, 0.8); }},
    {"key_add",
     [](double x, double y) {
         // A sum of absolute distances below a limit gives a diamond, here with tips 0.3 from its
         // centre, thus from x 0.1 to 0.7.
         return std::fabs(x - 0.4) + std::fabs(y - 0.55) < 0.3 || InBox(x, y, 0.72, 0.05, 0.8, 0.35) ||
                InBox(x, y, 0.61, 0.16, 0.91, 0.24);
     }},
    {"vector",
     [](double x, double y) {
         // A line climbing to the right with a ripple of 0.1 on it. Twelve radians across the
         // width are a little under two waves.
         return std::fabs(y - (0.75 - 0.5 * x) - 0.1 * std::sin(x * 12.0)) < 0.06 && x > 0.08 && x < 0.92;
     }},
    // The event editor's tools.
    {"add", [](double x, double y) { return InBox(x, y, 0.42, 0.15, 0.58, 0.85) || InBox(x, y, 0.15, 0.42, 0.85, 0.58); }},
    {"remove", [](double x, double y) { return InBox(x, y, 0.15, 0.42, 0.85, 0.58); }},
    {"cut",
     [](double x, double y) {
         // The blades are bands around two lines that cross at (0.5, 0.5) and move 0.55 sideways
         // for each unit of height. They end at y 0.62, where they already overlap the rings of
         // the handles.
         return InRing(x, y, 0.3, 0.72, 0.16, 0.08) || InRing(x, y, 0.7, 0.72, 0.16, 0.08) ||
                (std::fabs((x - 0.5) - (y - 0.5) * 0.55) < 0.06 && y > 0.1 && y < 0.62) ||
                (std::fabs((x - 0.5) + (y - 0.5) * 0.55) < 0.06 && y > 0.1 && y < 0.62);
     }},
    {"copy",
     [](double x, double y) {
         const bool back = InBox(x, y, 0.1, 0.1, 0.6, 0.65) && !InBox(x, y, 0.18, 0.18, 0.52, 0.57);
         const bool front = InBox(x, y, 0.38, 0.35, 0.9, 0.9) && !InBox(x, y, 0.46, 0.43, 0.82, 0.82);
         return (back && !InBox(x, y, 0.38, 0.35, 0.9, 0.9)) || front;
     }},
    {"paste",
     [](double x, double y) {
         return (InBox(x, y, 0.18, 0.2, 0.82, 0.92) && !InBox(x, y, 0.26, 0.28, 0.74, 0.84)) ||
                InBox(x, y, 0.35, 0.1, 0.65, 0.28) || InBox(x, y, 0.34, 0.45, 0.66, 0.52) ||
                InBox(x, y, 0.34, 0.6, 0.66, 0.67);
     }},
    {"pickone",
     [](double x, double y) { return InRing(x, y, 0.5, 0.5, 0.38, 0.28) || InRing(x, y, 0.5, 0.5, 0.14, 0.0); }},
    {"showids",
     [](double x, double y) {
         return InBox(x, y, 0.3, 0.1, 0.4, 0.9) || InBox(x, y, 0.6, 0.1, 0.7, 0.9) ||
                InBox(x, y, 0.1, 0.3, 0.9, 0.4) || InBox(x, y, 0.1, 0.6, 0.9, 0.7);
     }},
    {"bakecurves",
     [](double x, double y) {
         return std::fabs(y - (0.35 + 0.2 * std::sin(x * 6.283))) < 0.07 || InBox(x, y, 0.45, 0.55, 0.55, 0.78) ||
                InTriangle(x, y, 0.3, 0.75, 0.7, 0.75, 0.5, 0.95);
     }},
    {"switch",
     [](double x, double y) {
         return InBox(x, y, 0.1, 0.27, 0.7, 0.37) || InTriangle(x, y, 0.65, 0.15, 0.65, 0.5, 0.92, 0.32) ||
                InBox(x, y, 0.3, 0.63, 0.9, 0.73) || InTriangle(x, y, 0.35, 0.5, 0.35, 0.85, 0.08, 0.68);
     }},
    {"partialtake",
     [](double x, double y) {
         return (InBox(x, y, 0.1, 0.2, 0.9, 0.8) && !InBox(x, y, 0.18, 0.28, 0.82, 0.72)) ||
                InBox(x, y, 0.1, 0.2, 0.5, 0.8);
     }},
    // The event panel's choices: mixing with the parent, and the four blend modes.
    {"arrow-merge",
     [](double x, double y) {
         // Both strokes run towards the middle and arrive at x 0.5 with y 0.515 and 0.485, inside
         // the shaft that begins at 0.45. The limit of 0.96 on the lower stroke is needed: at x 0
         // its band would extend to 1.015 and cover the bottom row, which main refuses.
         return (std::fabs((y - 0.2) - (x - 0.15) * 0.9) < 0.08 && x < 0.5) ||
                (std::fabs((y - 0.8) + (x - 0.15) * 0.9) < 0.08 && x < 0.5 && y < 0.96) || InBox(x, y, 0.45, 0.45, 0.75, 0.55) ||
                InTriangle(x, y, 0.72, 0.3, 0.72, 0.7, 0.95, 0.5);
     }},
    {"minusshield",
     [](double x, double y) {
         // The upper box and the triangle share the edge at y 0.55, and the bar is then cut out of
         // their union.
         const bool shield = (y < 0.55 && InBox(x, y, 0.15, 0.1, 0.85, 0.55)) ||
                             InTriangle(x, y, 0.15, 0.55, 0.85, 0.55, 0.5, 0.95);
         return shield && !InBox(x, y, 0.3, 0.42, 0.7, 0.52);
     }},
    {"blend-state-scaled",
     [](double x, double y) {
         // A quarter of a sine wave that eases out: y goes from 0.8 at x 0 to 0.2 at x 0.5. The
         // minimum holds the angle there, so the remaining piece up to 0.55 is level.
         return std::fabs(y - (0.8 - 0.6 * std::sin(std::min(1.0, x * 2.0) * 1.5708))) < 0.07 && x < 0.55;
     }},
    {"blend-state-unscaled",
     [](double x, double y) { return (std::fabs(y - (0.85 - 0.7 * x * 2.0)) < 0.07 && x < 0.5) || (InBox(x, y, 0.5, 0.12, 0.9, 0.2)); }},
    {"blend-state-scaled-parent",
     [](double x, double y) {
         return (std::fabs(y - (0.8 - 0.6 * std::sin(std::min(1.0, x * 2.0) * 1.5708))) < 0.07 && x < 0.55) ||
                InRing(x, y, 0.75, 0.75, 0.18, 0.08);
     }},
    {"blend-state-unscaled-parent",
     [](double x, double y) {
         // The ramp is straight, from y 0.85 at x 0 to 0.15 at x 0.5; the ring at the lower right
         // is the one used for the scaled variant with a parent.
         return (std::fabs(y - (0.85 - 0.7 * x * 2.0)) < 0.07 && x < 0.5) || InRing(x, y, 0.75, 0.75, 0.18, 0.08);
     }},
    {"newtake",
     [](double x, double y) {
         return (InBox(x, y, 0.1, 0.2, 0.9, 0.8) && !InBox(x, y, 0.18, 0.28, 0.82, 0.72)) ||
                InBox(x, y, 0.45, 0.35, 0.55, 0.65) || InBox(x, y, 0.35, 0.45, 0.65, 0.55);
     }},
    // The main window's menus and tool row.
    {"new",
     [](double x, double y) {
         return InBox(x, y, 0.22, 0.08, 0.78, 0.92) && !InTriangle(x, y, 0.6, 0.08, 0.78, 0.08, 0.78, 0.26) &&
                !InBox(x, y, 0.32, 0.2, 0.55, 0.8);
     }},
    {"load",
     [](double x, double y) {
         // The arrow is a hole in the folder, so the background shows through it.
         return (InBox(x, y, 0.08, 0.32, 0.92, 0.82) || InBox(x, y, 0.08, 0.22, 0.42, 0.32)) &&
                !InTriangle(x, y, 0.5, 0.38, 0.7, 0.6, 0.3, 0.6);
     }},
    {"save",
     [](double x, double y) {
         return InBox(x, y, 0.12, 0.12, 0.88, 0.88) && !InBox(x, y, 0.3, 0.12, 0.7, 0.38) &&
                !InBox(x, y, 0.28, 0.55, 0.72, 0.88);
     }},
    {"undo",
     [](double x, double y) {
         // The half ring ends at y 0.58, where the arrowhead begins. Its left limb, from x 0.22 to
         // 0.35, lands within the head's base of 0.05 to 0.42. "redo" is the same drawing
         // mirrored, so the two should change together.
         return (InRing(x, y, 0.55, 0.58, 0.33, 0.2) && y <= 0.58) || InTriangle(x, y, 0.05, 0.58, 0.42, 0.58, 0.24, 0.85);
     }},
    {"redo",
     [](double x, double y) {
         return (InRing(x, y, 0.45, 0.58, 0.33, 0.2) && y <= 0.58) || InTriangle(x, y, 0.58, 0.58, 0.95, 0.58, 0.76, 0.85);
     }},
    {"animationmanager",
     [](double x, double y) {
         const bool strip = InBox(x, y, 0.1, 0.15, 0.9, 0.85);
         // The remainder switches every 0.1 in x. Within the strip this leaves four holes in each
         // row, the first from 0.2 to 0.3.
         const bool holes = (InBox(x, y, 0.1, 0.2, 0.9, 0.3) || InBox(x, y, 0.1, 0.7, 0.9, 0.8)) &&
                            std::fmod(x * 10.0, 2.0) < 1.0;
         return strip && !holes && !InBox(x, y, 0.25, 0.38, 0.75, 0.62);
     }},
    {"curvemanager",
     [](double x, double y) {
         // The factor 7.85 gives about one period over a width of 0.8, starting at x 0.1. The
         // minus sign makes the curve rise first, to y 0.22 at x 0.3.
         return std::fabs(y - (0.5 - 0.28 * std::sin((x - 0.1) * 7.85))) < 0.08 && x >= 0.08 && x <= 0.92;
     }},
    {"analysistake",
     [](double x, double y) {
         // Rounding down keeps the height constant across a column, so the bars have flat ends.
         // The bars take 0.6 of a column and the rest is gap. At x 0.12 the drawing starts in the
         // gap of column 0, so the first bar is column 1, reaching about 0.42 above and below the
         // middle.
         const double column = std::floor(x * 8.0);
         const double height = 0.12 + 0.3 * std::fabs(std::sin(column * 1.7));
         return x >= 0.12 && x <= 0.88 && std::fmod(x * 8.0, 1.0) < 0.6 && std::fabs(y - 0.5) <= height;
     }},
    {"reanalyze",
     [](double x, double y) {
         // The upper right quarter is taken from the ring, and the arrowhead stands at x 0.5,
         // where the remaining arc ends at the top.
         return (InRing(x, y, 0.5, 0.5, 0.38, 0.24) && !InBox(x, y, 0.5, 0.0, 1.0, 0.5)) ||
                InTriangle(x, y, 0.5, 0.02, 0.5, 0.38, 0.78, 0.2);
     }},
    {"controller",
     [](double x, double y) {
         // The parentheses matter: the body and both grips are united first, and then the cross
         // and the button are cut out of the result.
         return (InBox(x, y, 0.1, 0.35, 0.9, 0.7) || InRing(x, y, 0.25, 0.62, 0.16, 0.0) ||
                 InRing(x, y, 0.75, 0.62, 0.16, 0.0)) &&
                !InBox(x, y, 0.2, 0.48, 0.36, 0.54) && !InBox(x, y, 0.25, 0.43, 0.31, 0.59) &&
                !InRing(x, y, 0.7, 0.5, 0.05, 0.0);
     }},
    {"scriptcode",
     [](double x, double y) {
         // Each bracket is a band around a bent line. The left one has its point at x 0.12 at half
         // height and its ends at x 0.36, 0.3 above and below; the right one mirrors it.
         return (std::fabs(y - 0.5) < 0.3 && std::fabs((x - 0.12) - std::fabs(y - 0.5) * 0.8) < 0.07) ||
                (std::fabs(y - 0.5) < 0.3 && std::fabs((0.88 - x) - std::fabs(y - 0.5) * 0.8) < 0.07);
     }},
    {"resetview",
     [](double x, double y) {
         // Requiring an outer position in both directions reduces the frame below to its four
         // corners.
         const bool corner = (x < 0.35 || x > 0.65) && (y < 0.35 || y > 0.65);
         return corner && InBox(x, y, 0.1, 0.1, 0.9, 0.9) && !InBox(x, y, 0.22, 0.22, 0.78, 0.78);
     }},
    // The mapping tab's tools.
    {"workspacewizard",
     [](double x, double y) {
         return InSegment(x, y, 0.12, 0.88, 0.58, 0.42, 0.12) || InSparkle(x, y, 0.72, 0.28, 0.24) ||
                InSparkle(x, y, 0.28, 0.22, 0.1) || InSparkle(x, y, 0.86, 0.72, 0.08);
     }},
    {"addtarget",
     [](double x, double y) {
         // The box removes the upper right part of the ring, which leaves clear space around the
         // plus sign.
         return (InRing(x, y, 0.42, 0.58, 0.36, 0.25) && !InBox(x, y, 0.6, 0.0, 1.0, 0.4)) ||
                InRing(x, y, 0.42, 0.58, 0.12, 0.0) || InBox(x, y, 0.74, 0.04, 0.84, 0.36) ||
                InBox(x, y, 0.63, 0.15, 0.95, 0.25);
     }},
    {"syncanim",
     [](double x, double y) {
         // The two arcs stop short of the middle height and of the side where their arrowhead
         // sits. The lower arc and head are the upper ones turned by 180 degrees about the centre,
         // so edits should keep the numbers paired.
         const bool top = InRing(x, y, 0.5, 0.5, 0.38, 0.26) && y < 0.46 && x < 0.8;
         const bool bottom = InRing(x, y, 0.5, 0.5, 0.38, 0.26) && y > 0.54 && x > 0.2;
         return top || bottom || InTriangle(x, y, 0.6, 0.42, 1.0, 0.42, 0.8, 0.72) ||
                InTriangle(x, y, 0.0, 0.58, 0.4, 0.58, 0.2, 0.28);
     }},
    // The face graph panel's tools.
    {"nodevaluevisualization",
     [](double x, double y) {
         const bool frame = InBox(x, y, 0.08, 0.12, 0.92, 0.88) && !InBox(x, y, 0.16, 0.2, 0.84, 0.8);
         return frame || InBox(x, y, 0.08, 0.12, 0.92, 0.32) || InBox(x, y, 0.26, 0.48, 0.6, 0.68) ||
                InBox(x, y, 0.26, 0.56, 0.74, 0.6);
     }},
    {"relayout",
     [](double x, double y) {
         // The connecting strokes begin and end 0.02 inside the boxes, so no gap shows between
         // them.
         return InBox(x, y, 0.04, 0.38, 0.32, 0.62) || InBox(x, y, 0.68, 0.06, 0.96, 0.3) ||
                InBox(x, y, 0.68, 0.7, 0.96, 0.94) || InSegment(x, y, 0.3, 0.5, 0.7, 0.18, 0.08) ||
                InSegment(x, y, 0.3, 0.5, 0.7, 0.82, 0.08);
     }},
    {"findselected",
     [](double x, double y) {
         // The handle starts just outside the ring, but its round end reaches back by 0.08 and
         // closes the gap. At the other end it extends to about 0.94, still above the bottom row.
         return InRing(x, y, 0.4, 0.4, 0.32, 0.21) || InSegment(x, y, 0.63, 0.63, 0.86, 0.86, 0.16) ||
                InBox(x, y, 0.31, 0.31, 0.49, 0.49);
     }},
    // The main workspace toolbar's tools.
    {"transmit",
     [](double x, double y) {
         // A right angle opening to the right from the dot. It cuts the two larger rings, which
         // share the dot's centre, down to arcs.
         const bool wedge = x > 0.14 && std::fabs(y - 0.5) < x - 0.14;
         return InRing(x, y, 0.14, 0.5, 0.12, 0.0) || (wedge && InRing(x, y, 0.14, 0.5, 0.4, 0.29)) ||
                (wedge && InRing(x, y, 0.14, 0.5, 0.66, 0.55));
     }},
    {"key",
     [](double x, double y) {
         return InRing(x, y, 0.28, 0.5, 0.22, 0.1) || InBox(x, y, 0.46, 0.44, 0.94, 0.56) ||
                InBox(x, y, 0.7, 0.56, 0.78, 0.72) || InBox(x, y, 0.84, 0.56, 0.94, 0.76);
     }},
    {"apply",
     [](double x, double y) {
         // The strokes share the point (0.4, 0.8), where their round ends fill the corner.
         return InSegment(x, y, 0.12, 0.5, 0.4, 0.8, 0.16) || InSegment(x, y, 0.4, 0.8, 0.9, 0.2, 0.16);
     }},
    {"reset",
     [](double x, double y) {
         return (InRing(x, y, 0.5, 0.54, 0.38, 0.26) && !InBox(x, y, 0.0, 0.0, 0.5, 0.54)) ||
                InTriangle(x, y, 0.5, 0.0, 0.5, 0.42, 0.16, 0.21) || InRing(x, y, 0.5, 0.54, 0.09, 0.0);
     }},
    {"delete",
     [](double x, double y) {
         const bool body = InBox(x, y, 0.2, 0.3, 0.8, 0.92) &&
                           !(InBox(x, y, 0.3, 0.4, 0.44, 0.84) || InBox(x, y, 0.56, 0.4, 0.7, 0.84));
         return body || InBox(x, y, 0.1, 0.15, 0.9, 0.24) || InBox(x, y, 0.38, 0.06, 0.62, 0.15);
     }},
    // The workspace toolbar of a view.
    {"workspace_new",
     [](double x, double y) {
         // The frame is surrounded by a box that is 0.04 larger at its top and right, and the plus
         // sign is drawn only outside that box. This keeps a clear gap between the two where they
         // would otherwise touch.
         return InWorkspace(x, y, 0.04, 0.28, 0.74, 0.94) ||
                (!InBox(x, y, 0.0, 0.24, 0.78, 1.0) &&
                 (InBox(x, y, 0.77, 0.02, 0.87, 0.42) || InBox(x, y, 0.62, 0.17, 1.0, 0.27)));
     }},
    {"workspace_copy",
     [](double x, double y) {
         const bool back = InBox(x, y, 0.04, 0.04, 0.6, 0.56) && !InBox(x, y, 0.12, 0.12, 0.52, 0.48);
         // The rear frame is hidden within a box 0.04 larger than the front one at its top and
         // left, so a gap separates them and nothing shows through the front frame.
         return InWorkspace(x, y, 0.3, 0.34, 0.96, 0.96) || (back && !InBox(x, y, 0.26, 0.3, 1.0, 1.0));
     }},
    {"workspace_delete",
     [](double x, double y) {
         return InWorkspace(x, y, 0.04, 0.28, 0.74, 0.94) ||
                (!InBox(x, y, 0.0, 0.24, 0.78, 1.0) &&
                 (InSegment(x, y, 0.64, 0.04, 0.96, 0.36, 0.11) || InSegment(x, y, 0.64, 0.36, 0.96, 0.04, 0.11)));
     }},
    {"always_show_slider_labels",
     [](double x, double y) {
         return InBox(x, y, 0.08, 0.1, 0.7, 0.2) || InBox(x, y, 0.08, 0.32, 0.5, 0.42) ||
                InBox(x, y, 0.06, 0.7, 0.94, 0.78) || InBox(x, y, 0.52, 0.56, 0.68, 0.92);
     }},
    {"keyall",
     [](double x, double y) {
         // Three diamonds whose centres are 0.32 apart and whose tips reach 0.14, which leaves
         // 0.04 between neighbours.
         return std::fabs(x - 0.18) + std::fabs(y - 0.5) < 0.14 || std::fabs(x - 0.5) + std::fabs(y - 0.5) < 0.14 ||
                std::fabs(x - 0.82) + std::fabs(y - 0.5) < 0.14;
     }},
    {"image_add",
     [](double x, double y) {
         return (InBox(x, y, 0.05, 0.2, 0.7, 0.8) && !InBox(x, y, 0.12, 0.27, 0.63, 0.73)) ||
                InTriangle(x, y, 0.15, 0.7, 0.35, 0.4, 0.55, 0.7) || InBox(x, y, 0.78, 0.05, 0.86, 0.4) ||
                InBox(x, y, 0.65, 0.18, 0.99, 0.26);
     }},
};

// Four samples a pixel smooth the glyph's edge into alpha.
wxImage DrawIcon(const Glyph& glyph, int size, Rgb colour)
{
    wxImage image(size, size);
    // The alpha channel has to exist before SetAlpha can write to it.
    image.InitAlpha();
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px)
        {
            int covered = 0;
            // The remainder and the quotient of s by 2 walk a grid of two by two samples, at 0.25
            // and 0.75 of the pixel in each direction. Pixel 0 of a 32 pixel icon is thus tested
            // at 0.0078 and 0.0234.
            for (int s = 0; s < 4; ++s)
                covered += glyph((px + 0.25 + 0.5 * (s % 2)) / size, (py + 0.25 + 0.5 * (s / 2)) / size) ? 1 : 0;
            image.SetRGB(px, py, colour.r, colour.g, colour.b);
            // The possible values are 0, 63, 127, 191 and 255. The colour is the same in all
            // pixels, so only alpha carries the shape.
            image.SetAlpha(px, py, static_cast<unsigned char>(covered * 255 / 4));
        }
    return image;
}

// Seven rows of five pixels for each letter of the splash's title.
struct Letter
{
    // The table covers just the letters of the titles drawn here; a new title may need new rows.
    char name;
    const char* rows[7];
};

constexpr Letter kLetters[] = {
    {'M', {"X...X", "XX.XX", "X.X.X", "X.X.X", "X...X", "X...X", "X...X"}},
    {'O', {".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
    {'V', {"X...X", "X...X", "X...X", "X...X", "X...X", ".X.X.", "..X.."}},
    {'A', {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
    {'R', {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"}},
    {'S', {".XXXX", "X....", "X....", ".XXX.", "....X", "....X", "XXXX."}},
    {'T', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."}},
    {'U', {"X...X", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
    {'D', {"XXXX.", "X...X", "X...X", "X...X", "X...X", "X...X", "XXXX."}},
    {'I', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "XXXXX"}},
};

void DrawText(wxImage& image, const char* text, int left, int top, int scale, Rgb colour)
{
    // A letter takes six columns, five for its pixels and one as the gap. A character that is not
    // in the table draws nothing but still uses its place. The caller has to make sure the text
    // fits: "MOVARA" at left 60 and scale 10 ends at x 410 of 480.
    for (int i = 0; text[i]; ++i)
        for (const Letter& letter : kLetters)
            if (letter.name == text[i])
                for (int row = 0; row < 7; ++row)
                    for (int column = 0; column < 5; ++column)
                        if (letter.rows[row][column] == 'X')
                            image.SetRGB(wxRect(left + (i * 6 + column) * scale, top + row * scale, scale, scale),
                                         colour.r, colour.g, colour.b);
}

// The splash: the title over a speech waveform on the studio's greys, with
// the accent orange of the palette.
bool WriteSplash(const std::string& path)
{
    const int width = 480, height = 280;
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
    {
        // Multiplying before dividing keeps the integer gradient smooth, from 56 in the top row to
        // 27 in the last. The blue part is 6 higher throughout.
        const unsigned char grey = static_cast<unsigned char>(56 - 30 * y / height);
        image.SetRGB(wxRect(0, y, width, 1), grey, grey, static_cast<unsigned char>(grey + 6));
    }
    DrawText(image, "MOVARA", 60, 60, 10, {240, 240, 240});
    DrawText(image, "STUDIO", 62, 140, 4, {255, 126, 0});
    // A word of speech: a burst of the waveform under the title.
    for (int x = 40; x < width - 40; ++x)
    {
        const double t = (x - 40) / double(width - 80);
        // The first factor brings the burst to nothing at both ends, and the second varies it
        // between 0.4 and 1 like syllables.
        const double envelope = std::sin(t * 3.14159) * (0.4 + 0.6 * std::fabs(std::sin(t * 9.0)));
        // At most 28, so the bars stay within rows 192 to 248 of the 280. An amplitude of 0 still
        // draws a bar one pixel high.
        const int amplitude = static_cast<int>(28 * envelope * std::fabs(std::sin(x * 0.9)));
        image.SetRGB(wxRect(x, 220 - amplitude, 1, 2 * amplitude + 1), 255, 126, 0);
    }
    // Drawn after the waveform, so the line stays unbroken across the bars.
    image.SetRGB(wxRect(40, 220, width - 80, 1), 120, 120, 120);
    return image.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_BMP);
}

}  // namespace

// The wizard's side picture and the about box's: the studio's greys with a
// speaking waveform running down (wizard) or across (about) in the accent.
bool WritePanel(const std::string& path, int width, int height, bool vertical)
{
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
    {
        const unsigned char grey = static_cast<unsigned char>(60 - 30 * y / height);
        image.SetRGB(wxRect(0, y, width, 1), grey, grey, static_cast<unsigned char>(grey + 6));
    }
    // Leaves 40 pixels free above and below the vertical waveform, or 10 at either side of the
    // horizontal one, matching the offsets used below.
    const int length = vertical ? height - 80 : width - 20;
    for (int i = 0; i < length; ++i)
    {
        const double t = i / double(length);
        const double envelope = std::sin(t * 3.14159) * (0.4 + 0.6 * std::fabs(std::sin(t * 9.0)));
        // The limits keep the bars inside the picture: a width of 116 allows 38 to either side of
        // x 58, and a height of 96 allows 24 above and below y 48.
        const int amplitude = static_cast<int>((vertical ? width / 3 : height / 4) * envelope * std::fabs(std::sin(i * 0.9)));
        if (vertical)
            image.SetRGB(wxRect(width / 2 - amplitude, 40 + i, 2 * amplitude + 1, 1), 255, 126, 0);
        else
            image.SetRGB(wxRect(10 + i, height / 2 - amplitude, 1, 2 * amplitude + 1), 255, 126, 0);
    }
    // Six letters of six columns at scale 3 are 108 pixels wide, so in a width of 116 the title
    // starts at x 4. For a height of 300 it begins at y 268, below the last waveform row at 259.
    if (vertical)
        DrawText(image, "STUDIO", (width - 36 * 3) / 2, height - 32, 3, {240, 240, 240});
    return image.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_BMP);
}

int main(int argc, char* argv[])
{
    // A wrong call returns 2 and a failed step returns 1, so a build script can tell them apart.
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: mv_ui_resources <program folder>\n");
        return 2;
    }
    // Keeps the toolkit initialised until main returns, whichever return is taken.
    wxInitializer toolkit;
    // Silences the toolkit's own messages; failures are reported by the lines written to stderr
    // here.
    wxLog::EnableLogging(false);
    // Saving as PNG, BMP or ICO needs the handler for that format to be registered first.
    wxInitAllImageHandlers();
    const std::string program = argv[1];
    const std::string themes = program + "/Themes";
    const std::string icons = program + "/res/icons";
    // The order matters, since a folder can only be made in an existing one: "res" comes before
    // its two subfolders. The program folder itself must already exist. The first failure ends the
    // chain.
    if (!MakeFolder(themes) || !MakeFolder(program + "/res") || !MakeFolder(icons) ||
        !MakeFolder(program + "/res/bmp"))
    {
        std::fprintf(stderr, "mv_ui_resources: cannot make the resource folders in %s\n", program.c_str());
        return 1;
    }
    if (!WriteTheme(themes + "/default.png"))
    {
        std::fprintf(stderr, "mv_ui_resources: cannot write the theme image\n");
        return 1;
    }
    if (!WritePanel(program + "/res/bmp/Wizard.bmp", 116, 300, true) ||
        !WritePanel(program + "/res/bmp/About.bmp", 96, 96, false))
    {
        std::fprintf(stderr, "mv_ui_resources: cannot write the wizard and about pictures\n");
        return 1;
    }
    if (!WriteSplash(program + "/res/bmp/Splash.bmp"))
    {
        std::fprintf(stderr, "mv_ui_resources: cannot write the splash\n");
        return 1;
    }
    const Rgb enabled{220, 220, 220};
    // The toolkit's icon reader takes the mask from bytes that its writer
    // fills with the bottom row's pixels: a glyph touching that row comes
    // back with dark specks, so it is refused here.
    for (const Icon& icon : kIcons)
    {
        // The whole table is checked before the first icon is written, so a refused glyph leaves
        // no new icon files behind. One covered sample of the four is enough to refuse it, as it
        // gives an alpha of 63.
        const wxImage image = DrawIcon(icon.glyph, 32, enabled);
        for (int px = 0; px < 32; ++px)
            if (image.GetAlpha(px, 31) != 0)
            {
                std::fprintf(stderr, "mv_ui_resources: the icon %s reaches the bottom row\n", icon.name);
                return 1;
            }
    }
    const Rgb disabled{110, 110, 110};
    for (const Icon& icon : kIcons)
    {
        const std::string base = icons + "/" + icon.name;
        // Both files come from the same glyph and differ only in their grey: "play" gives play.ico
        // at 220 and play_disabled.ico at 110. If the first cannot be saved, the second is not
        // tried, and icons written before it remain.
        if (!DrawIcon(icon.glyph, 32, enabled).SaveFile(wxString::FromUTF8((base + ".ico").c_str()), wxBITMAP_TYPE_ICO) ||
            !DrawIcon(icon.glyph, 32, disabled)
                 .SaveFile(wxString::FromUTF8((base + "_disabled.ico").c_str()), wxBITMAP_TYPE_ICO))
        {
            std::fprintf(stderr, "mv_ui_resources: cannot write the icon %s\n", icon.name);
            return 1;
        }
    }
    return 0;
}

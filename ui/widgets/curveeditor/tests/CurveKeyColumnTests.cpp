// Key markers thinned per pixel column (each column keeps its top and its
// bottom marker in key order, a column of one key is left as it is), a
// crowded curve's span a column and its key squares painted as a picture.

#include <gtest/gtest.h>

#include <functional>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/widgets/curveeditor/MvCurveKeyColumns.h"

using namespace KelbruEnt::Mien;

namespace {

std::vector<uint32_t> Kept(std::vector<MvKeyMark> marks)
{
    MvThinKeyMarksPerColumn(marks);
    std::vector<uint32_t> keys;
    for (const MvKeyMark& mark : marks)
        keys.push_back(mark.key);
    return keys;
}

TEST(KeyColumns, EachColumnKeepsItsTopAndBottomMarker)
{
    const struct
    {
        const char* name;
        std::vector<MvKeyMark> marks;
        std::vector<uint32_t> kept;
    } cases[] = {
        {"one key a column, as at normal zoom", {{0, 10, 50}, {1, 13, 20}, {2, 14, 90}}, {0, 1, 2}},
        {"one value in a column: drawn once, the last", {{0, 10, 50}, {1, 10, 50}, {2, 10, 50}}, {2}},
        {"top and bottom in key order", {{0, 10, 50}, {1, 10, 80}, {2, 10, 20}, {3, 10, 60}}, {1, 2}},
        {"bottom before top", {{0, 10, 20}, {1, 10, 90}, {2, 10, 40}}, {0, 1}},
        {"the last of equal extremes", {{0, 10, 20}, {1, 10, 90}, {2, 10, 20}, {3, 10, 90}}, {2, 3}},
        {"columns apart", {{0, 10, 20}, {1, 10, 30}, {2, 11, 30}, {3, 12, 5}, {4, 12, 5}}, {0, 1, 2, 4}},
        {"none", {}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Kept(c.marks), c.kept);
    }
}

}  // namespace

namespace {

std::vector<MvColumnSpan> Spans(const std::vector<int32_t>& rows)
{
    std::vector<MvPoint> points;
    for (size_t x = 0; x < rows.size(); ++x)
        points.push_back(MvPoint{int32_t(10 + x), rows[x]});
    std::vector<MvColumnSpan> spans;
    MvCurveColumnSpans(points, spans);
    return spans;
}

}  // namespace

TEST(KeyColumns, ACurveSpansHalfWayToItsNeighboursInEachColumn)
{
    struct Span
    {
        int32_t top, bottom;
        bool operator==(const Span&) const = default;
    };
    const struct
    {
        const char* name;
        std::vector<int32_t> rows;
        std::vector<Span> spans;
    } cases[] = {
        {"flat", {50, 50, 50}, {{50, 50}, {50, 50}, {50, 50}}},
        {"a step of 10 is shared half and half", {0, 10}, {{0, 5}, {5, 10}}},
        {"an odd step: the nearer half each", {0, 9}, {{0, 4}, {5, 9}}},
        {"a zigzag reaches half way both sides", {20, 60, 20, 60}, {{20, 40}, {40, 60}, {20, 40}, {40, 60}}},
        {"falling", {60, 40, 20}, {{50, 60}, {30, 50}, {20, 30}}},
        {"one column", {33}, {{33, 33}}},
        {"samples at the int range's ends (values far off the axis)",
         {INT32_MIN, 100, INT32_MAX},
         {{INT32_MIN, -1073741774}, {-1073741774, 1073741873}, {1073741874, INT32_MAX}}},
        {"none", {}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<MvColumnSpan> spans = Spans(c.rows);
        std::vector<Span> got;
        for (size_t x = 0; x < spans.size(); ++x)
        {
            EXPECT_EQ(spans[x].x, int32_t(10 + x));
            got.push_back({spans[x].top, spans[x].bottom});
        }
        EXPECT_EQ(got, c.spans);
    }
}

namespace {

// A 20 by 20 picture whose top-left pixel is (100, 200), painted, as text:
// '.' untouched, '#' black, 'o' the fill.
std::vector<std::string> Painted(const std::function<void(MvKeyPicture&)>& paint)
{
    constexpr int kSize = 20;
    std::vector<uint8_t> rgb(kSize * kSize * 3, 7), alpha(kSize * kSize, 0);
    MvKeyPicture picture{100, 200, kSize, kSize, rgb.data(), alpha.data()};
    paint(picture);
    std::vector<std::string> rows;
    for (int y = 0; y < kSize; ++y)
    {
        std::string row;
        for (int x = 0; x < kSize; ++x)
        {
            const size_t at = size_t(y * kSize + x);
            const uint8_t* c = &rgb[3 * at];
            if (alpha[at] == 0)
                row += c[0] == 7 && c[1] == 7 && c[2] == 7 ? '.' : '?';
            else if (alpha[at] != 255)
                row += '?';
            else if (c[0] == 0 && c[1] == 0 && c[2] == 0)
                row += '#';
            else
                row += c[0] == 240 && c[1] == 120 && c[2] == 60 ? 'o' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> Squares(const std::vector<MvKeyMark>& marks)
{
    return Painted([&](MvKeyPicture& picture) { MvPaintKeySquares(marks, MvRgbaColour(240, 120, 60), picture); });
}

}  // namespace

TEST(KeyColumns, KeySquaresPaintTheirInsidesThenTheirOutlines)
{
    const std::string o6 = ".#oooooo#...";
    const std::string o2 = ".#oo#ooo#oo#";
    const struct
    {
        const char* name;
        std::vector<MvKeyMark> marks;
        std::vector<std::string> picture;  // the top-left 12 by 12 pixels
    } cases[] = {
        {"one square, x - 4 to x + 3", {{0, 105, 205}}, {"", ".########...", o6, o6, o6, o6, o6, o6, ".########..."}},
        {"an outline stays over a later square's inside",
         {{0, 105, 205}, {1, 108, 207}},
         {"", ".########...", o6, ".#oo########", o2, o2, o2, o2, ".########oo#", "....#oooooo#", "....########"}},
        {"clipped at the picture's corner",
         {{0, 101, 201}},
         {"oooo#", "oooo#", "oooo#", "oooo#", "#####"}},
        {"nothing outside the picture", {{0, 90, 190}, {1, 125, 230}}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> rows = Squares(c.marks);
        // Past the rows and columns given, the picture is untouched.
        for (size_t y = 0; y < rows.size(); ++y)
        {
            std::string expected = y < c.picture.size() ? c.picture[y] : "";
            expected.resize(rows[y].size(), '.');
            EXPECT_EQ(rows[y], expected) << "row " << y;
        }
    }
}

// A crowded curve's line goes into the same picture as its keys: each
// span its column's rows, clipped to the picture.
TEST(KeyColumns, ColumnSpansPaintTheirRowsClippedToThePicture)
{
    const struct
    {
        const char* name;
        std::vector<MvColumnSpan> spans;
        std::vector<std::string> picture;  // the top-left rows
    } cases[] = {
        {"one span, both ends its own", {{102, 201, 203}}, {"", "..o", "..o", "..o"}},
        {"neighbours meet", {{100, 200, 201}, {101, 201, 202}}, {"o", "oo", ".o"}},
        {"cut at the picture's top and left", {{99, 190, 230}, {100, 150, 200}}, {"o"}},
        {"nothing outside the picture", {{130, 200, 210}, {105, 260, 270}}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> rows =
            Painted([&](MvKeyPicture& picture) { MvPaintColumnSpans(c.spans, MvRgbaColour(240, 120, 60), picture); });
        for (size_t y = 0; y < rows.size(); ++y)
        {
            std::string expected = y < c.picture.size() ? c.picture[y] : "";
            expected.resize(rows[y].size(), '.');
            EXPECT_EQ(rows[y], expected) << "row " << y;
        }
    }
}

// The colour panel's named swatches and where a point in the panel lands.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/controls/MvColourPanelTable.h"

using namespace KelbruEnt::Mien;

namespace
{

TEST(ColourPanelTable, FortyNamedSwatchesRowByRowWithTheTwoUnevenValuesKept)
{
    const auto& table = MvColourPanelTable();
    ASSERT_EQ(table.size(), 40u);
    // A set drops duplicates, so 40 names here mean that no two swatches share one.
    std::set<std::string> names;
    for (const MvNamedColour& entry : table)
        names.insert(entry.name);
    EXPECT_EQ(names.size(), 40u);
    struct Probe
    {
        int index;
        const char* name;
        int red, green, blue;
    };
    // The table has eight swatches to a row. The 152 in Grey 40% and the 205 in Sand are the
    // uneven values; evening them out would change the colours a pick returns.
    const std::vector<Probe> probes = {
        {0, "Black", 0, 0, 0},          {7, "Grey 80%", 51, 51, 51},    {8, "Dark red", 128, 0, 0},
        {23, "Grey 40%", 152, 153, 153}, {24, "Magenta", 255, 0, 255},  {33, "Sand", 255, 205, 153},
        {38, "Lavender", 204, 153, 255}, {39, "White", 255, 255, 255},  {14, "Blue-gray", 102, 102, 153},
    };
    for (const Probe& p : probes)
    {
        const MvNamedColour& entry = table[static_cast<size_t>(p.index)];
        EXPECT_STREQ(entry.name, p.name) << p.index;
        EXPECT_EQ(entry.Colour(), wxColour(p.red, p.green, p.blue)) << p.name;
    }
}

struct HitCase
{
    wxPoint point;
    MvColourPanelSpot spot;
    int index;
};

// Cells are 18 wide and high and start at 3. So x 20 is column 0 and x 21 column 1, and (146, 92)
// is column 7 of row 4: 4 x 8 + 7 = 39. At x 147 the division gives column 8, which must not wrap
// into the next row. The More Colours box ends between x 143 and 144.
TEST(ColourPanelTable, WhereAPointLands)
{
    const wxSize client(150, 125);
    const std::vector<HitCase> cases = {
        {{3, 3}, MvColourPanelSpot::Swatch, 0},
        {{20, 3}, MvColourPanelSpot::Swatch, 0},
        {{21, 3}, MvColourPanelSpot::Swatch, 1},
        {{146, 92}, MvColourPanelSpot::Swatch, 39},
        {{147, 50}, MvColourPanelSpot::None, -1},      // right margin
        {{50, 94}, MvColourPanelSpot::None, -1},       // between the swatches and the box
        {{50, 100}, MvColourPanelSpot::MoreColours, -1},
        {{5, 100}, MvColourPanelSpot::None, -1},       // past the grid's rows, left of the box
        {{143, 110}, MvColourPanelSpot::MoreColours, -1},
        {{144, 110}, MvColourPanelSpot::None, -1},
        {{50, 119}, MvColourPanelSpot::None, -1},
    };
    // All cases share one test, so the point goes into the message to tell which one failed.
    for (const HitCase& c : cases)
    {
        const MvColourPanelHit hit = MvHitColourPanel(c.point, client);
        EXPECT_EQ(hit.spot, c.spot) << c.point.x << "," << c.point.y;
        EXPECT_EQ(hit.index, c.index) << c.point.x << "," << c.point.y;
    }
}

}  // namespace

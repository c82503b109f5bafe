/*
 * Supplies the panel's swatches and maps a point to one of them. Both sides share the row-by-row
 * order, so the index in a hit is directly an index into the table. Changing the order, the column
 * count or the number of entries on one side means changing the other.
 */
#include "ui/controls/MvColourPanelTable.h"

MV_NAMESPACE_BEGIN

const std::array<MvNamedColour, 40>& MvColourPanelTable()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid. The 40
    // entries must match 8 columns by 5 rows, since a hit can carry any index from 0 to 39.
    static const std::array<MvNamedColour, 40> table = {{
        {"Black", 0, 0, 0},           {"Brown", 153, 51, 0},          {"Olive drab", 51, 51, 0},
        {"Dark green", 0, 51, 0},     {"Dark teal", 0, 51, 102},      {"Dark blue", 0, 0, 128},
        {"Indigo", 51, 51, 153},      {"Grey 80%", 51, 51, 51},       {"Dark red", 128, 0, 0},
        {"Orange", 255, 102, 0},      {"Dark yellow", 128, 128, 0},   {"Green", 0, 128, 0},
        {"Teal", 0, 128, 128},        {"Blue", 0, 0, 255},            {"Blue-gray", 102, 102, 153},
        {"Grey 50%", 128, 128, 128},  {"Red", 255, 0, 0},             {"Light orange", 255, 153, 0},
        {"Lime green", 153, 204, 0},  {"Sea green", 51, 153, 102},    {"Aqua", 51, 204, 204},
        {"Light blue", 51, 102, 255}, {"Violet", 128, 0, 128},        {"Grey 40%", 152, 153, 153},
        {"Magenta", 255, 0, 255},     {"Gold", 255, 204, 0},          {"Yellow", 255, 255, 0},
        {"Bright green", 0, 255, 0},  {"Turquoise", 0, 255, 255},     {"Sky blue", 0, 204, 255},
        {"Plum", 153, 51, 102},       {"Grey 25%", 192, 192, 192},    {"Light pink", 255, 153, 204},
        {"Sand", 255, 205, 153},      {"Light yellow", 255, 255, 153}, {"Light green", 204, 255, 204},
        {"Light turquoise", 204, 255, 255}, {"Powder blue", 153, 204, 255}, {"Lavender", 204, 153, 255},
        {"White", 255, 255, 255},
    }};
    return table;
}

MvColourPanelHit MvHitColourPanel(const wxPoint& point, const wxSize& client)
{
    MvColourPanelHit hit;
    // The grid starts at 3; its 3-pixel margins fall to the first swatches.
    const int column = (point.x - 3) / kMvColourPanelCell;
    // Point (25, 40) gives column 22 / 18 = 1 and row 37 / 18 = 2, so index 2 * 8 + 1 = 17, "Light
    // orange".
    const int row = (point.y - 3) / kMvColourPanelCell;
    // Integer division rounds towards zero, so a y of -1 would also give row 0; the test on
    // point.y itself keeps it out.
    if (column >= 0 && column < kMvColourPanelColumns && point.y >= 0 && row < kMvColourPanelRows)
    {
        hit.spot = MvColourPanelSpot::Swatch;
        hit.index = row * kMvColourPanelColumns + column;
        return hit;
    }
    // The grid ends at y 92 (3 + 5 * 18 = 93) and the box begins at 96, so the strip between them
    // hits nothing. The box leaves the index at -1.
    if (point.x > 5 && point.x < client.x - 6 && point.y > 95 && point.y < client.y - 6)
        hit.spot = MvColourPanelSpot::MoreColours;
    return hit;
}

MV_NAMESPACE_END

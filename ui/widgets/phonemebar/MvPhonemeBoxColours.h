#pragma once
// The colours of a phoneme or word box: the top band, the fill and the
// bottom band, by layered rules (palette scheme, silence, minimum size
// while dragging, selection and current time, the user's colour table,
// confidence scores), each overriding the ones before it. Also the size
// and colour of a box's label.

#include <cstdint>

#include <wx/colour.h>

#include "ui/widgets/phonemebar/MvPhonemeBarDisplayFlags.h"
#include "ui/widgets/phonemebar/MvPhonemeColourTable.h"

MV_NAMESPACE_BEGIN

struct MvPhonemeBoxColours
{
    wxColour top;
    wxColour middle;
    wxColour bottom;
};

struct MvPhonemeBoxState
{
    int32_t phoneme = 0;        // values outside 0..64 are drawn as silence
    bool selected = false;
    bool current = false;
    bool atMinimumWhileDragging = false;  // at most the minimum duration, a boundary drag under way
    int32_t score = -1;         // negative: no score
};

MvPhonemeBoxColours MvPhonemeBoxColoursFor(const MvPhonemeBoxState& box, const MvPhonemeBarDisplayFlags& flags,
                                           const MvPhonemeColourTable& table);
MvPhonemeBoxColours MvWordBoxColoursFor(bool selected, bool current, const MvPhonemeBarDisplayFlags& flags,
                                        const MvPhonemeColourTable& table);

// The score's tint between the options' low and high confidence colours,
// each channel truncated, the score over 100 clamped to [0, 1].
wxColour MvPhonemeScoreColour(int32_t score);

// The label's point size: the smaller of a quarter of the window's height
// and three quarters of the box's width per character, at least 2; below 5
// the label is not drawn (0).
int MvPhonemeLabelPointSize(int windowHeight, int boxWidth, size_t characters);

// Silence boxes of the palette scheme (fill UIFaceColour) take the darker
// text colour.
wxColour MvPhonemeLabelColour(const wxColour& middle);

MV_NAMESPACE_END

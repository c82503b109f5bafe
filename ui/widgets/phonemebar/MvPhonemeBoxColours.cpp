/*
 * Works out box colours by assigning complete sets one after another, so the last rule that
 * applies decides. Phonemes and words share the selection and current-time step; silence, minimum
 * size and scores concern phonemes alone. The palette scheme gives three shades, while user
 * colours and scores give one flat colour for bands and fill. Nothing is kept between calls: a
 * result depends on the arguments, the palette and the studio options.
 */
#include "ui/widgets/phonemebar/MvPhonemeBoxColours.h"

#include <algorithm>

#include "app/MvStudioOptions.h"
#include "runtime/animation/MvPhonemeInfo.h"
#include "ui/controls/MvControlNumerics.h"
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

namespace {

MvPhonemeBoxColours Palette(MvPaletteEntry top, MvPaletteEntry middle, MvPaletteEntry bottom)
{
    return {MvPaletteColour(top), MvPaletteColour(middle), MvPaletteColour(bottom)};
}

MvPhonemeBoxColours Flat(const wxColour& colour) { return {colour, colour, colour}; }

const wxColour& RowColour(const MvPhonemeColourTable& table, int32_t row)
{
    // A table shorter than the sixteen rows would be a programming fault;
    // black keeps the drawing defined.
    static const wxColour black(0, 0, 0);
    return row >= 0 && static_cast<uint32_t>(row) < table.Length() ? table[static_cast<uint32_t>(row)].colour
                                                                    : black;
}

// The selection and current-time rule shared by phonemes and words.
void ApplySelectionAndCurrent(bool selected, bool current, MvPhonemeBoxColours& colours)
{
    using E = MvPaletteEntry;
    // With neither state set the colours stay as the caller chose them. With both, the bands take
    // the primary colour and the fill the accent colour, so both states stay visible.
    if (selected && !current)
        colours = Palette(E::AccentColourVeryLight, E::AccentColourMedium, E::AccentColourVeryDark);
    else if (current && !selected)
        colours = Palette(E::PrimaryColourVeryLight, E::PrimaryColourMedium, E::PrimaryColourVeryDark);
    else if (current && selected)
        colours = Palette(E::PrimaryColourLight, E::AccentColourMedium, E::PrimaryColourDark);
}

}  // namespace

MvPhonemeBoxColours MvPhonemeBoxColoursFor(const MvPhonemeBoxState& box, const MvPhonemeBarDisplayFlags& flags,
                                           const MvPhonemeColourTable& table)
{
    using E = MvPaletteEntry;
    // Replaced before any rule runs, so a value such as 70 gets silence's palette colours and also
    // a valid number for the phoneme lookup below.
    const int32_t value = MvIsValidPhoneme(box.phoneme) ? box.phoneme : PHONEME_SIL;
    MvPhonemeBoxColours colours = Palette(E::SecondaryColourVeryLight, E::SecondaryColourLight,
                                          E::SecondaryColourVeryDark);
    if (value == PHONEME_SIL)
        colours = Palette(E::UIShadowColour, E::UIFaceColour, E::UIHighlightColour);
    // Lasts only when no later rule applies: selection, current time, user colours or a shown
    // score replace it.
    if (box.atMinimumWhileDragging)
        colours = Palette(E::PrimaryColourVeryLight, E::PrimaryColourLight, E::PrimaryColourDark);
    ApplySelectionAndCurrent(box.selected, box.current, colours);
    if (flags.useUserColours)
    {
        int32_t row = MvGetPhonemeInfo(static_cast<MvPhoneme>(value)).phonemeClass;
        // The order of the two tests matters: a vowel both selected and current goes from row 1 to
        // 9 to 15 and ends in the current-time colour.
        if (box.selected)
            row = PCR_SelectedPhoneme;
        if (box.current)
            row = PCR_CurrentTimeHighlight;
        colours = Flat(RowColour(table, row));
    }
    // Comes last, so a score also beats the user's colours, but never hides selection or current
    // time. A score of 0 is a real score and is tinted.
    if (flags.showScores && !box.selected && !box.current && box.score >= 0)
        colours = Flat(MvPhonemeScoreColour(box.score));
    return colours;
}

MvPhonemeBoxColours MvWordBoxColoursFor(bool selected, bool current, const MvPhonemeBarDisplayFlags& flags,
                                        const MvPhonemeColourTable& table)
{
    using E = MvPaletteEntry;
    MvPhonemeBoxColours colours = Palette(E::SecondaryColourVeryLight, E::SecondaryColourMedium,
                                          E::SecondaryColourVeryDark);
    ApplySelectionAndCurrent(selected, current, colours);
    if (flags.useUserColours)
    {
        int32_t row = PCR_Word;
        if (selected)
            row = PCR_SelectedPhoneme;
        if (current)
            row = PCR_CurrentTimeHighlight;
        colours = Flat(RowColour(table, row));
    }
    return colours;
}

wxColour MvPhonemeScoreColour(int32_t score)
{
    // A score of 50 gives t = 0.5; a channel running from 0 to 255 then becomes 127.5 and is cut
    // to 127.
    const float t = static_cast<float>(score) / 100.0f;
    const wxColour& low = MvStudioOptions::GetLowPhonemeConfidenceColour();
    const wxColour& high = MvStudioOptions::GetHighPhonemeConfidenceColour();
    auto channel = [t](unsigned char a, unsigned char b) {
        return static_cast<unsigned char>(static_cast<int>(MvControls::MvLerp(a, b, t)));
    };
    return wxColour(channel(low.Red(), high.Red()), channel(low.Green(), high.Green()),
                    channel(low.Blue(), high.Blue()), 255);
}

int MvPhonemeLabelPointSize(int windowHeight, int boxWidth, size_t characters)
{
    if (characters == 0)
        return 0;
    // The division is done in whole numbers: a height of 50 gives 12, not 12.5.
    const float byHeight = static_cast<float>(windowHeight / 4);
    const float byWidth = static_cast<float>(boxWidth) * 0.75f / static_cast<float>(characters);
    const float size = std::max(2.0f, std::min(byWidth, byHeight));
    // At height 50, a box 40 wide with 2 characters allows 15 by width and 12 by height, so 12 is
    // used. A box 12 wide allows 4.5 and gets no label.
    return size < 5.0f ? 0 : static_cast<int>(size);
}

wxColour MvPhonemeLabelColour(const wxColour& middle)
{
    // Compares the colour itself, so a user colour equal to UIFaceColour takes the same text
    // colour as silence.
    return middle == MvPaletteColour(MvPaletteEntry::UIFaceColour) ? MvPaletteColour(MvPaletteEntry::BaseColour5)
                                                                    : MvPaletteColour(MvPaletteEntry::BaseColour9);
}

MV_NAMESPACE_END

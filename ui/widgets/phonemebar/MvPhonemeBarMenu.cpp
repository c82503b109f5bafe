// The phoneme bar's context menu: for a phoneme, for a word, or for the
// empty area, refilled at every right click.

#include "app/MvStudioOptions.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/animation/MvPhonemeInfo.h"
#include "runtime/core/MvUtf8.h"
#include "ui/controls/MvMenu.h"
#include "ui/widgets/phonemebar/MvPhonemeBarCommandIds.h"
#include "ui/widgets/phonemebar/MvPhonemeBarEditor.h"
#include "ui/widgets/phonemebar/MvPhonemeClipboard.h"
#include "ui/widgets/phonemebar/MvPhonemeSymbols.h"

// Hit-tests the clicked point and refills one menu, kept by the editor, to suit a phoneme, a word
// or empty space. BuildContextMenu picks the case; FillPhonemeMenu and FillWordMenu first make
// sure the clicked item is selected, because the commands they add, apart from the change-phoneme
// values, carry no index. Both then share FillEditItems. All three fillers use m_list unchecked
// and rely on BuildContextMenu having returned early when it is null.
MV_NAMESPACE_BEGIN

namespace {

wxString Wide(const MvWString& text) { return wxString::FromUTF8(MvWideToUtf8(text).GetData()); }

// The class submenus, then "Silence"; silence-class values get no item of
// their own.
MvMenu* BuildChangePhonemeMenu(const MvPhonemeColourTable& colours)
{
    // Slot c holds class c + 1, so a phoneme of class PCR_Trill lands in the last slot, PCR_Trill
    // - 1.
    MvMenu* classes[PCR_Trill] = {};
    for (int32_t c = 0; c < PCR_Trill; ++c)
        classes[c] = new MvMenu;
    const int alphabet = MvStudioOptions::GetPhoneticAlphabet();
    for (int32_t v = 0; v < kMvNumPhonemes; ++v)
    {
        const MvPhonemeInfo& info = MvGetPhonemeInfo(static_cast<MvPhoneme>(v));
        // This range check also keeps the index phonemeClass - 1 inside the array.
        if (info.phonemeClass < PCR_Vowel || info.phonemeClass > PCR_Trill)
            continue;
        const wxString label = Wide(MvPhonemeSymbol(v, alphabet)) + "\t [" + Wide(info.sampleWords) + "]";
        // The id carries the phoneme value as its offset, so the kMvNumPhonemes ids from
        // PBC_ChangePhonemeFirst on must stay clear of other commands.
        classes[info.phonemeClass - 1]->AppendItem(PBC_ChangePhonemeFirst + v, label);
    }
    MvMenu* menu = new MvMenu;
    for (int32_t c = 0; c < PCR_Trill; ++c)
    {
        // Class names come from the colour table, one row further on: c = 0 reads row 1. A table
        // too short for the row gives an empty name.
        const wxString name = static_cast<uint32_t>(c + 1) < colours.Length() ? colours[c + 1].name : wxString();
        menu->AppendSubmenu(kMvPhonemeClassMenuFirstId + c, name, classes[c]);
    }
    menu->AppendItem(PBC_ChangePhonemeFirst + PHONEME_SIL, "Silence");
    return menu;
}

}  // namespace

void MvPhonemeBarEditor::FillEditItems(MvMenu& menu)
{
    // The clipboards are the bars' own, read as the menu opens.
    const bool selection = m_list->HasSelection();
    menu.AppendItem(PBC_Cut, "Cut\tCtrl+X");
    menu.EnableItem(PBC_Cut, selection);
    menu.AppendItem(PBC_Copy, "Copy\tCtrl+C");
    menu.EnableItem(PBC_Copy, selection);
    menu.AppendItem(PBC_Paste, "Paste\tCtrl+V");
    menu.EnableItem(PBC_Paste, !MvPhonemeClipboard::Get().phonemes.empty());
    menu.AppendSeparator();
    menu.AppendItem(PBC_DeleteSelection, "Delete selection\tDel");
    menu.AppendItem(PBC_InsertPhoneme, "Insert phoneme\tIns");
}

void MvPhonemeBarEditor::FillPhonemeMenu(MvMenu& menu, int32_t phoneme)
{
    // A click inside a selection keeps it whole: with phonemes 2 to 4 selected, clicking 3 leaves
    // all three, while clicking 6 leaves 6 alone.
    if (!m_list->IsPhonemeSelected(phoneme))
    {
        m_list->ClearSelection();
        m_list->SetPhonemeSelected(phoneme, true);
        m_host.Repaint();
    }
    FillEditItems(menu);
    if (phoneme == static_cast<int32_t>(m_list->GetNumPhonemes()) - 1)
        menu.AppendItem(PBC_AppendPhoneme, "Append phoneme");
    menu.AppendSubmenu(kMvChangePhonemeMenuId, "Change phoneme", BuildChangePhonemeMenu(m_colours));
    menu.AppendItem(PBC_QuickChangePhoneme, "Quick change phoneme...\tCtrl+D");
    menu.AppendItem(PBC_GroupToWord, "Group to word\tCtrl+G");
    menu.AppendSeparator();
    menu.AppendItem(PBC_PlaySelection, "Play phoneme\tShift+Space");
}

void MvPhonemeBarEditor::FillWordMenu(MvMenu& menu, int32_t word)
{
    if (!m_list->IsWordSelected(word))
    {
        m_list->ClearSelection();
        m_list->SetWordSelected(word, true);
        m_host.Repaint();
    }
    FillEditItems(menu);
    if (word == static_cast<int32_t>(m_list->GetNumWords()) - 1)
        menu.AppendItem(PBC_AppendPhoneme, "Append phoneme");
    // Same command id as "Group to word" in the phoneme menu; just the label differs.
    menu.AppendItem(PBC_GroupToWord, "Rename word\tCtrl+G");
    menu.AppendItem(PBC_UngroupWord, "Ungroup word\tCtrl+U");
    menu.AppendSeparator();
    menu.AppendItem(PBC_PlaySelection, "Play word\tShift+Space");
}

MvMenu& MvPhonemeBarEditor::BuildContextMenu(int x, int y)
{
    // Later calls reuse this object, so each one empties the menu an earlier caller was given.
    if (!m_menu)
        m_menu = std::make_unique<MvMenu>();
    MvMenu& menu = *m_menu;
    menu.Clear();
    if (!m_list)
        return menu;
    const MvPhonemeBarHit phoneme = HitTestPhoneme(x, y);
    // The word test runs when no phoneme was hit, so a phoneme takes precedence.
    const MvPhonemeBarHit word = phoneme.found ? MvPhonemeBarHit{} : HitTestWord(x, y);
    if (phoneme.found)
        FillPhonemeMenu(menu, phoneme.index);
    else if (word.found)
        FillWordMenu(menu, word.index);
    else
    {
        menu.AppendItem(PBC_AppendPhoneme, "Append phoneme");
        menu.AppendItem(PBC_GroupToWord, "Group to word\tCtrl+G");
        menu.EnableItem(PBC_GroupToWord, m_list->HasSelection());
    }
    menu.AppendSeparator();
    menu.AppendItem(PBC_ResetView, "Reset view\tCtrl+R");
    // Asked after the fillers, which may have just selected the clicked item.
    if (m_list->HasSelection())
        menu.AppendItem(PBC_ZoomSelection, "Zoom selection\tCtrl+W");
    menu.AppendItem(PBC_ReanalyzeSelection, "Reanalyze selection\tCtrl+Q");
    return menu;
}

MV_NAMESPACE_END

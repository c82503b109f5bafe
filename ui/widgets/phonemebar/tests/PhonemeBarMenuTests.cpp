// The phoneme bar's context menu models: the rows over a phoneme, a word
// and the empty area with their exact labels and enable rules, the
// "Change phoneme" submenus with ids of their own, and the selection a
// right click makes.

#include "PhonemeBarTesting.h"
#include "app/MvStudioOptions.h"
#include "runtime/animation/MvPhonemeInfo.h"
#include "ui/controls/MvMenuItem.h"
#include "ui/widgets/phonemebar/MvPhonemeBarCommandIds.h"

namespace MvTesting {
namespace {

class PhonemeBarMenu : public PhonemeBarFixture
{
protected:
    void SetUp() override
    {
        PhonemeBarFixture::SetUp();
        BuildHelloWorld();
    }
    void TearDown() override
    {
        // The alphabet is a static setting that outlives the fixture, so a test that changed it
        // must not pass it on to the next.
        MvStudioOptions::SetPhoneticAlphabet(0);
        PhonemeBarFixture::TearDown();
    }
    // "label|accelerator" per row, "-" for a separator, "(off)" when disabled.
    static std::vector<std::string> Rows(const MvMenu& menu)
    {
        std::vector<std::string> rows;
        for (const MvMenuItem* item : menu.GetItems())
        {
            if (item->IsSeparator())
            {
                rows.push_back("-");
                continue;
            }
            std::string row = std::string(item->GetLabel().utf8_str());
            if (!item->GetAccelerator().empty())
                row += "|" + std::string(item->GetAccelerator().utf8_str());
            if (!item->IsEnabled())
                row += " (off)";
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(PhonemeBarMenu, OverAPhonemeTheEditChangeAndPlayRows)
{
    MvMenu& menu = editor->BuildContextMenu(300, kPhonemeRowY);
    // Paste is off because the clipboard holds no phonemes here.
    EXPECT_EQ(Rows(menu), std::vector<std::string>({"Cut|Ctrl+X", "Copy|Ctrl+C", "Paste|Ctrl+V (off)", "-",
                                                    "Delete selection|Del", "Insert phoneme|Ins", "Change phoneme",
                                                    "Quick change phoneme...|Ctrl+D", "Group to word|Ctrl+G", "-",
                                                    "Play phoneme|Shift+Space", "-", "Reset view|Ctrl+R",
                                                    "Zoom selection|Ctrl+W", "Reanalyze selection|Ctrl+Q"}));
    EXPECT_EQ(Selected(), std::vector<int>({2})) << "the phoneme under the pointer alone";

    // The return value can be dropped: the editor fills the same menu object again, so the
    // reference taken above shows the new rows. Over the last phoneme "Append phoneme" comes right
    // after "Insert phoneme", at index 6, where "Change phoneme" stood before.
    editor->BuildContextMenu(860, kPhonemeRowY);  // D, the last phoneme
    const std::vector<std::string> last = Rows(menu);
    ASSERT_GT(last.size(), 7u);
    EXPECT_EQ(last[6], "Append phoneme");
}

TEST_F(PhonemeBarMenu, OverAWordTheRenameAndUngroupRows)
{
    // One phoneme in the shared clipboard is enough to turn Paste on.
    MvPhonemeClipboard::Get().phonemes.push_back({PHONEME_P, 0.0f, 0.1f, false, -1});
    MvMenu& menu = editor->BuildContextMenu(300, kWordRowY);
    EXPECT_EQ(Rows(menu), std::vector<std::string>({"Cut|Ctrl+X", "Copy|Ctrl+C", "Paste|Ctrl+V", "-",
                                                    "Delete selection|Del", "Insert phoneme|Ins",
                                                    "Rename word|Ctrl+G", "Ungroup word|Ctrl+U", "-",
                                                    "Play word|Shift+Space", "-", "Reset view|Ctrl+R",
                                                    "Zoom selection|Ctrl+W", "Reanalyze selection|Ctrl+Q"}));
    EXPECT_EQ(Selected(), std::vector<int>({1, 2, 3, 4}));
    // x 700 lies in the second and last word, where the append row takes index 6 from "Rename
    // word".
    editor->BuildContextMenu(700, kWordRowY);
    EXPECT_EQ(Rows(menu)[6], "Append phoneme") << "over the last word";
}

TEST_F(PhonemeBarMenu, OverTheEmptyAreaAppendAndGroup)
{
    // x 1000 is past the last end at 896. With nothing selected, "Group to word" stays visible but
    // off, while "Zoom selection" is left out altogether; the selection made below brings both
    // back.
    MvMenu& menu = editor->BuildContextMenu(1000, kWordRowY);
    EXPECT_EQ(Rows(menu), std::vector<std::string>({"Append phoneme", "Group to word|Ctrl+G (off)", "-",
                                                    "Reset view|Ctrl+R", "Reanalyze selection|Ctrl+Q"}));
    Select({2, 3});
    editor->BuildContextMenu(1000, kWordRowY);
    EXPECT_EQ(Rows(menu), std::vector<std::string>({"Append phoneme", "Group to word|Ctrl+G", "-",
                                                    "Reset view|Ctrl+R", "Zoom selection|Ctrl+W",
                                                    "Reanalyze selection|Ctrl+Q"}));
    EXPECT_EQ(Selected(), std::vector<int>({2, 3}));
}

TEST_F(PhonemeBarMenu, ARightClickOnASelectedItemKeepsTheSelection)
{
    // x 300 is phoneme 2, part of this selection, so all three stay selected. x 50 is phoneme 0,
    // which is not, so it replaces them.
    Select({2, 3, 6});
    editor->OnRightUp(At(300, kPhonemeRowY));
    EXPECT_EQ(Selected(), std::vector<int>({2, 3, 6}));
    EXPECT_NE(host.shownMenu, nullptr);
    editor->OnRightUp(At(50, kPhonemeRowY));
    EXPECT_EQ(Selected(), std::vector<int>({0}));
}

TEST_F(PhonemeBarMenu, ChangePhonemeHoldsTheClassSubmenusThenSilenceEachIdOnce)
{
    MvMenu& menu = editor->BuildContextMenu(300, kPhonemeRowY);
    // FindItem gives the parent row, whose submenu holds the class rows.
    MvMenuItem* change = menu.FindItem(kMvChangePhonemeMenuId);
    ASSERT_NE(change, nullptr);
    ASSERT_NE(change->GetSubmenu(), nullptr);
    EXPECT_EQ(change->GetLabel(), "Change phoneme");
    const MvMenu& submenu = *change->GetSubmenu();
    EXPECT_EQ(Rows(submenu), std::vector<std::string>({"Vowel", "Diphthong", "Fricative", "Nasal",
                                                       "Approximant or Lateral", "Plosive or Affricate", "Trill",
                                                       "Silence"}));
    int items = 0;
    // Row c stands for phoneme class c + 1 and has an id from a range of its own, apart from the
    // command ids of the phonemes.
    for (uint32_t c = 0; c < 7; ++c)
    {
        const MvMenuItem* row = submenu.GetItems()[c];
        EXPECT_EQ(row->GetId(), kMvPhonemeClassMenuFirstId + static_cast<int32_t>(c));
        for (const MvMenuItem* item : row->GetSubmenu()->GetItems())
        {
            // A phoneme's command id is PBC_ChangePhonemeFirst plus its value. Value 0 is ruled
            // out here because that id belongs to the "Silence" row at the end of the submenu.
            const int32_t value = item->GetId() - PBC_ChangePhonemeFirst;
            ASSERT_TRUE(value > 0 && value < kMvNumPhonemes) << item->GetId();
            EXPECT_EQ(MvGetPhonemeInfo(static_cast<MvPhoneme>(value)).phonemeClass, static_cast<int32_t>(c + 1));
            ++items;
        }
    }
    EXPECT_EQ(submenu.GetItems()[7]->GetId(), PBC_ChangePhonemeFirst);
    // Phonemes of the silence class hang under none of the seven class rows, so they are taken off
    // the expected total. A phoneme missing from its submenu makes the count fall short.
    int silences = 0;
    for (int32_t v = 0; v < kMvNumPhonemes; ++v)
        silences += MvGetPhonemeInfo(static_cast<MvPhoneme>(v)).phonemeClass == PHONEME_CLASS_SILENCE;
    EXPECT_EQ(items, kMvNumPhonemes - silences);
}

TEST_F(PhonemeBarMenu, PhonemeRowsShowTheSymbolOfTheChosenAlphabetAndTheSampleWords)
{
    const MvPhonemeInfo& b = MvGetPhonemeInfo(PHONEME_B);
    // The setting chooses the text: 0 shows the name, 1 the SAMPA symbol and 2 the IPA symbol.
    const struct
    {
        int alphabet;
        MvWString symbol;
    } alphabets[] = {{0, b.name}, {1, b.sampa}, {2, b.ipa}};
    for (const auto& a : alphabets)
    {
        MvStudioOptions::SetPhoneticAlphabet(a.alphabet);
        // The menu is built anew after each change of alphabet, because the labels are written
        // while it is built. FindItem is asked on the top menu and reaches the phoneme two
        // submenus down.
        MvMenuItem* item = editor->BuildContextMenu(300, kPhonemeRowY).FindItem(PBC_ChangePhonemeFirst + PHONEME_B);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(std::string(item->GetLabel().utf8_str()), MvWideToUtf8(a.symbol).GetData()) << a.alphabet;
        // The accelerator column of these rows holds the sample words in brackets, not a key.
        EXPECT_EQ(std::string(item->GetAccelerator().utf8_str()),
                  std::string(" [") + MvWideToUtf8(b.sampleWords).GetData() + "]");
    }
}

TEST_F(PhonemeBarMenu, ChoosingAnItemOfTheSubmenuChangesTheSelection)
{
    // Building the menu also selects EH, index 2, and the command then works on that selection.
    // The change costs one undo point.
    editor->BuildContextMenu(300, kPhonemeRowY);
    ASSERT_TRUE(editor->RunCommand(PBC_ChangePhonemeFirst + PHONEME_M));
    EXPECT_EQ(List().GetPhoneme(2), PHONEME_M);
    EXPECT_EQ(UndoPoints(), 1);
}

TEST(PhonemeBarKeys, FourteenAcceleratorsWithTheirCommands)
{
    const auto& keys = MvPhonemeBarAccelerators();
    ASSERT_EQ(keys.size(), 14u);
    std::vector<int32_t> commands;
    for (const MvPhonemeBarAccelerator& key : keys)
        commands.push_back(key.command);
    // The ids are written as numbers and compared in table order, so renumbering a command or
    // moving an entry fails here. The checks below rely on that order too.
    EXPECT_EQ(commands, std::vector<int32_t>({6198, 6200, 6203, 6201, 6202, 6205, 6212, 6213, 6207, 6208, 6209,
                                              6214, 6041, 6199}));
    EXPECT_EQ(keys[12].modifiers, PBK_None);
    EXPECT_EQ(keys[13].modifiers, PBK_Shift);
    // Both entries have the same key and differ only in the modifier, so a lookup has to compare
    // the modifiers as well to reach the right command.
    EXPECT_EQ(keys[13].key, keys[12].key) << "Space and Shift+Space";
}

}  // namespace
}  // namespace MvTesting

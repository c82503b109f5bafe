// Archive forms of the phoneme map and the phoneme and word list: the
// current versions round-trip, and older versions written by a test-only
// writer in their own field layout load and convert.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/MvArchiveArray.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "runtime/animation/tests/PhonWordListTesting.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;
using namespace MvTesting;

namespace {

// Writes whatever its body writes, after MvObject's fields. The body runs in
// both saving passes and must write the same both times.
class TestWriter : public MvObject
{
public:
    explicit TestWriter(std::function<void(MvArchive&)> body) : m_body(std::move(body)) {}
    void Serialize(MvArchive& archive) override
    {
        // The loading object reads these base fields first; without them each later field would be
        // read from the wrong place.
        MvObject::Serialize(archive);
        m_body(archive);
    }

private:
    std::function<void(MvArchive&)> m_body;
};

// Source and target types are independent, so bytes from a TestWriter can be loaded into a real
// MvPhonemeMap or MvPhonWordList.
template <typename T>
MV_ERROR SaveAndLoad(MvObject& source, T& loaded)
{
    void* data = nullptr;
    uint32_t size = 0;
    MV_ERROR result = MvSaveToMemory(source, data, size);
    if (result != MV_ERROR_SUCCESS)
        return result;
    result = MvLoadFromMemory(loaded, data, size);
    // Runs before the load result is returned, so the buffer is also released when loading fails.
    MvFree(data, size);
    return result;
}

void WriteCount(MvArchive& archive, uint32_t count)
{
    MvSerializeArrayCount(archive, count);
}

// The id is a plain integer so that tables can hold values outside the enumeration, such as 70 or
// -1.
struct StoredEntry
{
    int32_t phoneme;
    const char* target;
    float amount;
};

void WriteMapEntries(MvArchive& archive, const std::vector<StoredEntry>& entries)
{
    WriteCount(archive, static_cast<uint32_t>(entries.size()));
    // Iterates by copy, which gives the archive a writable variable while the table stays const.
    for (StoredEntry e : entries)
    {
        MvName target(e.target);
        archive << e.phoneme << target << e.amount;
    }
}

// Names alone, the target form of map versions 0 and 1. Version 2 puts a type after each name, so
// its test writes the targets by hand.
void WriteTargetNames(MvArchive& archive, const std::vector<const char*>& names)
{
    WriteCount(archive, static_cast<uint32_t>(names.size()));
    for (const char* text : names)
    {
        MvName name(text);
        archive << name;
    }
}

struct StoredPhoneme
{
    int32_t phoneme;
    float start;
    float end;
    // Written only from version 4 on; ListWriter ignores it for older layouts.
    int32_t confidence;
};

struct StoredWord
{
    const char* text;
    uint32_t first;
    uint32_t last;
};

// The list in the field layout of the given class version.
std::function<void(MvArchive&)> ListWriter(uint16_t version, std::vector<StoredPhoneme> phonemes,
                                           std::vector<StoredWord> words, float minDuration)
{
    // Captures by copy because the returned function outlives the arguments, and because the body
    // runs more than once and must find the same values each time.
    return [=](MvArchive& archive) {
        // The version goes before the fields, since the reader needs it to know which of them
        // follow. Version 3 has no branch below: its fields are laid out as in version 2, and the
        // tests give it current ids instead of legacy ones.
        archive.SerializeClassVersion("MvPhonWordList", true, version);
        WriteCount(archive, static_cast<uint32_t>(phonemes.size()));
        for (StoredPhoneme p : phonemes)
        {
            archive << p.phoneme << p.start << p.end;
            if (version >= 4)
                archive << p.confidence;
        }
        WriteCount(archive, static_cast<uint32_t>(words.size()));
        for (StoredWord w : words)
        {
            // Text is wide from version 2 on and narrow before that.
            if (version >= 2)
            {
                MvWString text(w.text);
                archive << text;
            }
            else
            {
                MvString text(w.text);
                archive << text;
            }
            archive << w.first << w.last;
        }
        if (version >= 1)
        {
            // Captured values are const inside this lambda, so the archive is given a local copy.
            float m = minDuration;
            archive << m;
        }
    };
}

// Names come back in index order, so comparing the result also checks the order of the targets.
std::vector<std::string> TargetNames(const MvPhonemeMap& map)
{
    std::vector<std::string> names;
    for (uint32_t i = 0; i < map.GetNumTargets(); ++i)
        names.push_back(map.GetTarget(i).name.GetAsCstr());
    return names;
}

bool Logged(const MvCaptureListener& capture, const std::string& text)
{
    for (const MvLoggedLine& line : capture.lines)
        if (line.text.find(text) != std::string::npos)
            return true;
    return false;
}

// The text includes the target and amount, so finding it also proves which silence mapping was
// loaded.
const char* const kSilenceWarning =
    "Detected a non-zero mapping to the silence phoneme (SIL -> open 0.500000). Please ensure your content does "
    "not map any targets to the silence phoneme.";

// The test framework builds a new fixture for each test, so captured log lines do not carry over
// from one test to the next.
class PhonemeArchiveTest : public ::testing::Test
{
protected:
    MvScopedCoreRuntime runtime;
};

}  // namespace

TEST_F(PhonemeArchiveTest, PhonemeMapRoundTrips)
{
    MvPhonemeMap map;
    map.SetDefaultMapping();
    // A change on top of the defaults, so a loaded map that merely held the defaults would not
    // compare equal.
    map.SetMappingAmount(PHONEME_OW, "extra", 0.25f);
    map.SetTargetType("extra", PTT_TongueOnly);
    MvPhonemeMap loaded;
    ASSERT_EQ(SaveAndLoad(map, loaded), MV_ERROR_SUCCESS);
    EXPECT_TRUE(loaded == map);
    EXPECT_EQ(loaded.GetNumMappingEntries(), 135u);
}

TEST_F(PhonemeArchiveTest, PhonemeMapReadsItsCurrentLayout)
{
    // Writing the fields by hand pins the layout itself. A round trip alone would still pass if
    // saving and loading both changed in the same way.
    TestWriter writer([](MvArchive& archive) {
        archive.SerializeClassVersion("MvPhonemeMap", true, 2);
        // The two bad ids sit between good entries, which shows that reading continues past them.
        WriteMapEntries(archive, {{PHONEME_P, "PBM", 0.9f}, {70, "PBM", 1.0f}, {-1, "PBM", 1.0f}, {PHONEME_AA, "open", 0.5f}});
        WriteCount(archive, 2);
        MvName pbm("PBM");
        MvName open("open");
        // Types are stored as 32-bit integers, whatever the size of the enumeration.
        int32_t basic = PTT_Basic;
        int32_t jaw = PTT_JawOnly;
        archive << pbm << basic << open << jaw;
    });
    MvPhonemeMap loaded;
    ASSERT_EQ(SaveAndLoad(writer, loaded), MV_ERROR_SUCCESS);
    // Ids outside the enumeration are dropped.
    ASSERT_EQ(loaded.GetNumMappingEntries(), 2u);
    EXPECT_FLOAT_EQ(loaded.GetMappingAmount(PHONEME_P, MvName("PBM")), 0.9f);
    EXPECT_FLOAT_EQ(loaded.GetMappingAmount(PHONEME_AA, MvName("open")), 0.5f);
    EXPECT_EQ(TargetNames(loaded), (std::vector<std::string>{"PBM", "open"}));
    EXPECT_EQ(loaded.GetTargetType(1), PTT_JawOnly);
}

TEST_F(PhonemeArchiveTest, PhonemeMapVersion1TypesTheDefaultTargets)
{
    const std::vector<const char*> defaults = {"open", "W", "ShCh", "PBM", "FV", "wide", "tBack", "tRoof", "tTeeth"};
    const std::vector<const char*> legacy = {"Eat",    "Earth", "If",   "Ox",   "Oat", "Wet",  "Size", "Church",
                                             "Fave", "Though", "Told", "Bump", "New", "Roar", "Cage"};
    // Loops over pointers so that the checks below can tell by address which of the two lists is
    // in use.
    for (const auto* names : {&defaults, &legacy})
    {
        TestWriter writer([names](MvArchive& archive) {
            archive.SerializeClassVersion("MvPhonemeMap", true, 1);
            // Index 1 gives W in the first list and Earth in the second, so the mapping refers to
            // a target that the file also lists.
            WriteMapEntries(archive, {{PHONEME_UY, (*names)[1], 0.85f}});
            WriteTargetNames(archive, *names);
        });
        MvPhonemeMap loaded;
        ASSERT_EQ(SaveAndLoad(writer, loaded), MV_ERROR_SUCCESS);
        ASSERT_EQ(loaded.GetNumTargets(), names->size());
        // Version 1 ids are already the current ones.
        EXPECT_FLOAT_EQ(loaded.GetMappingAmount(PHONEME_UY, MvName((*names)[1])), 0.85f);
        for (uint32_t i = 0; i < loaded.GetNumTargets(); ++i)
        {
            const std::string name = loaded.GetTarget(i).name.GetAsCstr();
            // Version 1 stores no types, so loading has to supply them. For the default names,
            // open becomes jaw only and the three names starting with t become tongue only; the
            // other list stays basic throughout.
            const bool jaw = names == &defaults && name == "open";
            const bool tongue = names == &defaults && (name == "tBack" || name == "tRoof" || name == "tTeeth");
            EXPECT_EQ(loaded.GetTargetType(i), jaw ? PTT_JawOnly : tongue ? PTT_TongueOnly : PTT_Basic) << name;
        }
    }
}

TEST_F(PhonemeArchiveTest, PhonemeMapVersion0ConvertsLegacyIdsAndFillsNewPhonemes)
{
    TestWriter writer([](MvArchive& archive) {
        archive.SerializeClassVersion("MvPhonemeMap", true, 0);
        // Legacy ids: 40 and 41 silence, 5 AA, 28 R, 50 none.
        WriteMapEntries(archive, {{40, "open", 0.5f}, {41, "open", 0.6f}, {5, "open", 0.55f}, {28, "W", 0.7f},
                                  {50, "open", 1.0f}});
        WriteTargetNames(archive, {"open", "W"});
    });
    MvPhonemeMap loaded;
    ASSERT_EQ(SaveAndLoad(writer, loaded), MV_ERROR_SUCCESS);

    // Of the five stored entries three remain: 40 and 41 both become silence and the first amount,
    // 0.5, wins over 0.6, while 50 is dropped. Phonemes unknown to the old ids are then added at
    // the end: RA and RU with the values of R, and E, EN, A and AAN with those of AA. That makes 3
    // + 2 + 4 = 9, and the loop checks their order too.
    const StoredEntry expected[] = {{PHONEME_SIL, "open", 0.5f}, {PHONEME_AA, "open", 0.55f}, {PHONEME_R, "W", 0.7f},
                                    {PHONEME_RA, "W", 0.7f},     {PHONEME_RU, "W", 0.7f},     {PHONEME_E, "open", 0.55f},
                                    {PHONEME_EN, "open", 0.55f}, {PHONEME_A, "open", 0.55f},  {PHONEME_AAN, "open", 0.55f}};
    ASSERT_EQ(loaded.GetNumMappingEntries(), std::size(expected));
    for (uint32_t i = 0; i < loaded.GetNumMappingEntries(); ++i)
    {
        const MvPhonemeMappingEntry& entry = loaded.GetMappingEntry(i);
        EXPECT_EQ(entry.phoneme, expected[i].phoneme) << i;
        EXPECT_STREQ(entry.target.GetAsCstr(), expected[i].target) << i;
        EXPECT_FLOAT_EQ(entry.amount, expected[i].amount) << i;
    }
    EXPECT_EQ(TargetNames(loaded), (std::vector<std::string>{"open", "W"}));
    // The name open does not bring the jaw type here, unlike in the version 1 test with its nine
    // default targets.
    EXPECT_EQ(loaded.GetTargetType(0), PTT_Basic);
    EXPECT_TRUE(Logged(runtime.capture(), kSilenceWarning));
}

TEST_F(PhonemeArchiveTest, SilenceMappingsWarnOnlyAtWarningLevel)
{
    MvPhonemeMap map;
    map.SetMappingAmount(PHONEME_SIL, "open", 0.5f);
    MvPhonemeMap loaded;
    ASSERT_EQ(SaveAndLoad(map, loaded), MV_ERROR_SUCCESS);
    // The mapping is kept; loading only warns about it.
    EXPECT_FLOAT_EQ(loaded.GetMappingAmount(PHONEME_SIL, MvName("open")), 0.5f);
    int warnings = 0;
    for (const MvLoggedLine& line : runtime.capture().lines)
        warnings += line.text.find(kSilenceWarning) != std::string::npos && line.level == 3 ? 1 : 0;
    // Exactly one: neither saving nor a second pass may repeat the warning.
    EXPECT_EQ(warnings, 1);

    runtime.log.manager->SetLevel(2);
    // Removes the warning of the first load, which the last check would otherwise find.
    runtime.capture().Clear();
    MvPhonemeMap quiet;
    ASSERT_EQ(SaveAndLoad(map, quiet), MV_ERROR_SUCCESS);
    // Searches for a short fragment, so a warning with a different target or amount would also be
    // caught.
    EXPECT_FALSE(Logged(runtime.capture(), "silence phoneme"));
}

TEST_F(PhonemeArchiveTest, PhonWordListRoundTrips)
{
    MvPhonWordList list;
    // Selected on purpose: without a selection in the source, the HasSelection check below would
    // prove nothing.
    list.AppendPhonemeEntry({PHONEME_SIL, 0.0f, 0.1f, true, 3});
    list.AppendPhonemeEntry({PHONEME_HH, 0.1f, 0.2f, false, 70});
    list.AppendPhonemeEntry({PHONEME_AY, 0.2f, 0.5f, true, -1});
    // The accented letter checks that text beyond ASCII survives the archive.
    list.GroupPhonemes(MvWString(u"h\u00E9i"), 1, 2);
    list.ClearModified();
    MvPhonWordList loaded;
    ASSERT_EQ(SaveAndLoad(list, loaded), MV_ERROR_SUCCESS);
    ExpectPhonemes(loaded, PhonemesOf(list));
    ExpectWords(loaded, {{u"h\u00E9i", 1, 2}});
    EXPECT_EQ(loaded.GetPhonemeConfidence(0), 3);
    EXPECT_EQ(loaded.GetPhonemeConfidence(1), 70);
    // The selection is not archived.
    EXPECT_FALSE(loaded.HasSelection());
    EXPECT_FLOAT_EQ(loaded.GetMinPhonemeDuration(), 0.01f);
    EXPECT_FALSE(loaded.IsModified());
}

TEST_F(PhonemeArchiveTest, PhonWordListLoadsEveryVersion)
{
    // The old ids 40, 36 and 5 stand for SIL, P and AA, so both tables must load as the same
    // phonemes. The confidence of 9 may come back only from version 4; older versions give -1.
    const std::vector<StoredPhoneme> legacyIds = {{40, 0.0f, 0.1f, 9}, {36, 0.1f, 0.2f, 9}, {5, 0.2f, 0.4f, 9}};
    const std::vector<StoredPhoneme> currentIds = {{PHONEME_SIL, 0.0f, 0.1f, 9}, {PHONEME_P, 0.1f, 0.2f, 9},
                                                   {PHONEME_AA, 0.2f, 0.4f, 9}};
    const struct
    {
        uint16_t version;
        // A reference, valid because both tables above outlive this array.
        const std::vector<StoredPhoneme>& stored;
        float minDuration;
        // The writer is given 0.02 for each version, but version 0 does not store it. Loading then
        // gives 0.016, which also differs from the 0.01 of a new list.
        int32_t confidence;
    } cases[] = {{0, legacyIds, 0.016f, -1}, {1, legacyIds, 0.02f, -1}, {2, legacyIds, 0.02f, -1},
                 {3, currentIds, 0.02f, -1}, {4, currentIds, 0.02f, 9}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.version);
        TestWriter writer(ListWriter(c.version, c.stored, {{"pa", 1, 2}}, 0.02f));
        MvPhonWordList loaded;
        ASSERT_EQ(SaveAndLoad(writer, loaded), MV_ERROR_SUCCESS);
        ExpectPhonemes(loaded, {{PHONEME_SIL, 0.0f, 0.1f}, {PHONEME_P, 0.1f, 0.2f}, {PHONEME_AA, 0.2f, 0.4f}});
        ExpectWords(loaded, {{u"pa", 1, 2}});
        EXPECT_FLOAT_EQ(loaded.GetMinPhonemeDuration(), c.minDuration);
        EXPECT_EQ(loaded.GetPhonemeConfidence(2), c.confidence);
    }
}

TEST_F(PhonemeArchiveTest, PhonWordListDropsBadWordsAndBadIds)
{
    std::vector<StoredPhoneme> eight;
    for (int i = 0; i < 8; ++i)
        eight.push_back({PHONEME_AA, 0.1f * static_cast<float>(i), 0.1f * static_cast<float>(i + 1), -1});
    eight[3].phoneme = 65;
    eight[4].phoneme = -7;
    // Only b survives. Word a shares phoneme 2 with it and the later of the two is kept, c runs to
    // 9 although the last index is 7, and the end of d is the largest unsigned value.
    TestWriter writer(ListWriter(4, eight, {{"a", 0, 2}, {"b", 2, 4}, {"c", 5, 9}, {"d", 6, 0xFFFFFFFFu}}, 0.01f));
    MvPhonWordList loaded;
    ASSERT_EQ(SaveAndLoad(writer, loaded), MV_ERROR_SUCCESS);
    ExpectWords(loaded, {{u"b", 2, 4}});
    // Bad ids turn into silence here, whereas the map drops its bad entries. Words refer to
    // phonemes by index, so removing 3 and 4 would shift the range of word b and those after it.
    EXPECT_EQ(loaded.GetPhoneme(3), PHONEME_SIL);
    EXPECT_EQ(loaded.GetPhoneme(4), PHONEME_SIL);
    EXPECT_EQ(loaded.GetPhoneme(5), PHONEME_AA);

    // A legacy file with ids outside the old enumeration converts them to silence too.
    TestWriter legacy(ListWriter(2, {{43, 0.0f, 0.1f, -1}, {-1, 0.1f, 0.2f, -1}, {36, 0.2f, 0.3f, -1}}, {}, 0.01f));
    MvPhonWordList converted;
    ASSERT_EQ(SaveAndLoad(legacy, converted), MV_ERROR_SUCCESS);
    ExpectPhonemes(converted, {{PHONEME_SIL, 0.0f, 0.1f}, {PHONEME_SIL, 0.1f, 0.2f}, {PHONEME_P, 0.2f, 0.3f}});
}

TEST_F(PhonemeArchiveTest, SavingWritesOnlyValidWords)
{
    MvPhonWordList list;
    list.AppendPhoneme(PHONEME_P, 0.0f, 0.1f);
    list.AppendPhoneme(PHONEME_AA, 0.1f, 0.2f);
    list.GroupPhonemes(MvWString(u"pa"), 0, 1);
    list.GroupPhonemes(MvWString(u"ghost"), 4, 5);  // beyond the list
    MvPhonWordList loaded;
    ASSERT_EQ(SaveAndLoad(list, loaded), MV_ERROR_SUCCESS);
    // The list has only phonemes 0 and 1, so the word at 4 to 5 must not come back.
    ExpectWords(loaded, {{u"pa", 0, 1}});
}

TEST_F(PhonemeArchiveTest, TruncatedDataLeavesTheObjectAsItWas)
{
    MvPhonWordList list;
    // Twenty phonemes at 16 bytes each make at least 320 bytes, so cutting 30 leaves most of the
    // data readable and the failure comes late in the load. It also keeps the unsigned subtraction
    // below from wrapping.
    for (int i = 0; i < 20; ++i)
        list.AppendPhoneme(PHONEME_AA, 0.1f * static_cast<float>(i), 0.1f * static_cast<float>(i + 1));
    void* data = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(MvSaveToMemory(list, data, size), MV_ERROR_SUCCESS);
    MvPhonWordList target;
    // Content of its own lets the final check tell an untouched target from one that was cleared
    // or partly filled.
    target.AppendPhoneme(PHONEME_P, 0.0f, 1.0f);
    EXPECT_NE(MvLoadFromMemory(target, data, size - 30), MV_ERROR_SUCCESS);
    // Takes the full size that saving returned, not the shortened one passed to the load.
    MvFree(data, size);
    ExpectPhonemes(target, {{PHONEME_P, 0.0f, 1.0f}});
}

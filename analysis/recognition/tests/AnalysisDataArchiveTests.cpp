#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "analysis/recognition/MvAnalysisDataArchive.h"
#include "analysis/recognition/MvAnalysisDataArchiveWriter.h"
#include "analysis/recognition/testing/MvAnalysisTestRuntime.h"

using namespace KelbruEnt::Mien;

namespace {

MvAnalysisDataArchiveSourceFile File(const char* name, const char* content)
{
    MvAnalysisDataArchiveSourceFile file;
    file.name = name;
    for (const char* p = content; *p; ++p)
        file.data.PushBack(static_cast<uint8_t>(*p));
    return file;
}

MvAnalysisDataArchiveSourceLanguage Language(const char* name, std::initializer_list<MvAnalysisDataArchiveSourceFile> files)
{
    MvAnalysisDataArchiveSourceLanguage language;
    language.name = name;
    language.annotation = "notes";
    for (const auto& file : files)
        language.files.PushBack(file);
    return language;
}

MvArray<uint8_t> Build(std::initializer_list<MvAnalysisDataArchiveSourceLanguage> languages)
{
    MvArray<MvAnalysisDataArchiveSourceLanguage> list;
    for (const auto& language : languages)
        list.PushBack(language);
    MvArray<uint8_t> bytes;
    EXPECT_TRUE(MvWriteAnalysisDataArchive(list, bytes));
    return bytes;
}

class AnalysisDataArchiveTest : public ::testing::Test
{
protected:
    void TearDown() override { MvAnalysisDataArchiveDestroy(); }
};

}  // namespace

TEST_F(AnalysisDataArchiveTest, FindsBySubstringCaseSensitivelyFirstMatchAndReadsOnce)
{
    MvArray<uint8_t> bytes = Build({Language("Korean", {File("usgp16FN3108.psi", "net"), File("Korean.pdc", "ko"),
                                                        File("USEnglish.pdc", "first")}),
                                    Language("USEnglish", {File("USEnglish.pdc", "second")})});
    MvAnalysisDataArchiveMemoryLoader loader(bytes.GetData(), bytes.Length());
    ASSERT_TRUE(loader.Load());
    ASSERT_EQ(loader.GetNumFiles(), 4u);

    uint32_t index = 99;
    EXPECT_TRUE(loader.FindFile("usgp16FN3108", index));
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(loader.GetFileData(0)), loader.GetFileSize(0)), "net");
    EXPECT_FALSE(loader.FindFile("korean.pdc", index));
    EXPECT_EQ(index, 4u);
    EXPECT_TRUE(loader.FindFile("USEnglish.pdc", index));
    EXPECT_EQ(index, 2u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(loader.GetFileData(2)), loader.GetFileSize(2)), "first");
    const uint32_t reads = loader.GetNumRecordReads();
    EXPECT_TRUE(loader.FindFile("USEnglish.pdc", index));
    EXPECT_EQ(loader.GetNumRecordReads(), reads);
}

TEST_F(AnalysisDataArchiveTest, LanguageListAndDefaultLanguage)
{
    MvArray<uint8_t> bytes = Build({Language("Korean", {File("Korean.pdc", "ko")}), Language("USEnglish", {})});
    ASSERT_EQ(MvAnalysisDataArchiveLoadFromMemory(bytes.GetData(), bytes.Length()), 0);
    EXPECT_EQ(MvAnalysisDataArchiveLoadFromMemory(bytes.GetData(), bytes.Length()), 1);
    EXPECT_EQ(MvAnalysisDataArchiveGetDefaultLanguageId(), MALI_Korean);
    uint32_t count = 0;
    ASSERT_EQ(MvAnalysisDataArchiveGetNumLanguages(count), 0);
    ASSERT_EQ(count, 2u);
    MvAnalysisDataArchiveLanguageInfo records[2];
    EXPECT_EQ(MvAnalysisDataArchiveGetLanguages(nullptr), 7);
    ASSERT_EQ(MvAnalysisDataArchiveGetLanguages(records), 0);
    EXPECT_EQ(records[0].languageId, 6);
    EXPECT_STREQ(records[0].languageName, "Korean");
    EXPECT_STREQ(records[0].annotation, "notes");
    EXPECT_STREQ(records[0].filterPattern, "[[^\\u0020-\\u206F] & [^\\uAC00-\\uD7AF] & [^\\u3001-\\u3002]] Remove;");
    EXPECT_EQ(records[0].isDefault, 1);
    EXPECT_EQ(records[0].wideName[0], u'\0');
    EXPECT_EQ(records[1].languageId, 0);
    EXPECT_STREQ(records[1].filterPattern, "[^\\u0020-\\u206F] Remove;");
    EXPECT_EQ(records[1].isDefault, 0);

    MvAnalysisDataArchiveDestroy();
    EXPECT_EQ(MvAnalysisDataArchiveGetNumLanguages(count), 3);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(MvAnalysisDataArchiveGetDefaultLanguageId(), 0);

    MvArray<uint8_t> japanese = Build({Language("Japanese", {})});
    ASSERT_EQ(MvAnalysisDataArchiveLoadFromMemory(japanese.GetData(), japanese.Length()), 0);
    EXPECT_EQ(MvAnalysisDataArchiveGetDefaultLanguageId(), 7);
    MvAnalysisDataArchiveDestroy();
    MvArray<uint8_t> klingon = Build({Language("Klingon", {})});
    ASSERT_EQ(MvAnalysisDataArchiveLoadFromMemory(klingon.GetData(), klingon.Length()), 0);
    EXPECT_EQ(MvAnalysisDataArchiveGetDefaultLanguageId(), -1);
}

TEST_F(AnalysisDataArchiveTest, LanguageNamesAndIds)
{
    EXPECT_EQ(MvAnalysisLanguageIdFromName(u"USEnglish"), 0);
    EXPECT_EQ(MvAnalysisLanguageIdFromName(u"usenglish"), -1);
    EXPECT_EQ(MvAnalysisLanguageIdFromName(u"Japanese"), 7);
    EXPECT_EQ(MvAnalysisLanguageNameFromId(8), nullptr);
    EXPECT_EQ(MvAnalysisLanguageNameFromId(-1), nullptr);
    EXPECT_EQ(std::u16string(MvAnalysisLanguageNameFromId(3)), u"German");
}

TEST_F(AnalysisDataArchiveTest, NamesAreScrambledAndTheBlockStaysTheCallers)
{
    MvArray<uint8_t> bytes = Build({Language("USEnglish", {File("USEnglish.pdc", "plain data")})});
    const std::string all(reinterpret_cast<const char*>(bytes.GetData()), bytes.Length());
    // The directory's names are scrambled; the record's name and data are not.
    EXPECT_EQ(all.find("USEnglish"), all.rfind("USEnglish"));
    EXPECT_NE(all.find("plain data"), std::string::npos);
    MvString text("abc");
    MvAnalysisDataArchiveScramble(text);
    EXPECT_NE(text, "abc");
    MvAnalysisDataArchiveScramble(text);
    EXPECT_EQ(text, "abc");

    // The archive neither frees nor changes the caller's block. The block is
    // the C++ heap's, not the runtime allocator's pool, so ASan reports a
    // free by the archive here or a double free when the vector goes.
    const std::vector<uint8_t> original(bytes.GetData(), bytes.GetData() + bytes.Length());
    std::vector<uint8_t> block = original;
    ASSERT_EQ(MvAnalysisDataArchiveLoadFromMemory(block.data(), static_cast<uint32_t>(block.size())), 0);
    MvAnalysisDataArchiveDestroy();
    EXPECT_EQ(block, original);
}

// Damaged archives: counts larger than the bytes left, offsets past the end,
// truncation at every length. Nothing may crash or read past the block.
TEST_F(AnalysisDataArchiveTest, HostileArchivesFailCleanly)
{
    MvArray<uint8_t> bytes = Build({Language("USEnglish", {File("USEnglish.pdc", "0123456789")})});
    for (uint32_t length = 1; length < bytes.Length(); length += 3)
    {
        MvAnalysisDataArchiveMemoryLoader loader(bytes.GetData(), length);
        if (loader.Load())
        {
            uint32_t index = 0;
            if (loader.FindFile("USEnglish.pdc", index))
            {
                EXPECT_LE(loader.GetFileSize(index), length);
            }
        }
    }
    // Corrupt each 32-bit value of the body in turn to a huge number.
    for (uint32_t at = 0; at + 4 <= bytes.Length(); ++at)
    {
        MvArray<uint8_t> damaged = bytes;
        std::memset(damaged.GetData() + at, 0x7F, 4);
        MvAnalysisDataArchiveMemoryLoader loader(damaged.GetData(), damaged.Length());
        if (loader.Load())
        {
            uint32_t index = 0;
            if (loader.FindFile("USEnglish.pdc", index))
            {
                EXPECT_LE(loader.GetFileSize(index), damaged.Length());
            }
        }
    }
    EXPECT_EQ(MvAnalysisDataArchiveLoadFromFile(u"/nonexistent/archive.dat"), 3);
    EXPECT_FALSE(MvAnalysisDataArchiveIsLoaded());
}

// Each record is held to the check the build wrote into its name: changed
// bytes, a changed count, a record without its check or in another place
// are damage that the find names, and nothing is handed out.
TEST_F(AnalysisDataArchiveTest, ADamagedFileIsNotHandedOutAndItsDamageIsNamed)
{
    MvArray<uint8_t> bytes = Build({Language("USEnglish", {File("USEnglish.pdc", "0123456789")})});
    const std::string whole(reinterpret_cast<const char*>(bytes.GetData()), bytes.Length());
    const size_t data = whole.find("0123456789");
    const size_t check = whole.find("USEnglish.pdc [size=10 fnv1a64=");
    ASSERT_NE(data, std::string::npos);
    ASSERT_NE(check, std::string::npos);
    const struct
    {
        const char* name;
        size_t at;
        const char* replacement;
        const char* says;
    } cases[] = {
        {"whole", 0, "", ""},
        {"a changed byte", data + 3, "x", "the bytes of its file \"USEnglish.pdc\" differ from those it was built with"},
        {"a changed count", data - 4, "\x09", "its file \"USEnglish.pdc\" was built with 10 bytes, and 9 can be read"},
        {"no check", check + 14, "(", "its file \"USEnglish.pdc\" carries no check of its bytes"},
        {"another record", check + 12, "x", "its file \"USEnglish.pdc\" is not where its directory says"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string damaged = whole;
        damaged.replace(c.at, std::strlen(c.replacement), c.replacement);
        ASSERT_EQ(MvAnalysisDataArchiveLoadFromMemory(damaged.data(), static_cast<uint32_t>(damaged.size())), 0);
        uint32_t index = 0;
        const bool intact = *c.says == '\0';
        EXPECT_EQ(MvAnalysisDataArchiveFindFile("USEnglish.pdc", index), intact);
        EXPECT_EQ(std::string(MvAnalysisDataArchiveGet()->GetDamage().GetData()), c.says);
        if (intact)
            EXPECT_EQ(MvAnalysisDataArchiveDamageMessage().Length(), 0u);
        else
            EXPECT_EQ(std::string(MvAnalysisDataArchiveDamageMessage().GetData()),
                      std::string("The analysis data archive \"(in memory)\" is damaged: ") + c.says +
                          ". Reinstall Movara Studio to replace it.");
        MvAnalysisDataArchiveDestroy();
    }
}

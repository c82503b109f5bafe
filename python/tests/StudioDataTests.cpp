// Data that scripts keep in or read beside the actor: the Python
// dictionaries (through a saved actor, and refused when hostile), the
// analysis change tracking and the selected animation's audio.

#include "StudioTesting.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"

using namespace KelbruEnt::Mien;
using MvTesting::StudioPythonTest;

namespace {

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A mono 16-bit 16 kHz WAV of the samples.
std::string Wav(const std::vector<int16_t>& samples)
{
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    std::string wav = "RIFF" + u32(36 + bytes) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(16000) + u32(32000) +
                      u16(2) + u16(16) + "data" + u32(bytes);
    for (int16_t sample : samples)
        wav += u16(static_cast<uint16_t>(sample));
    return wav;
}

class StudioData : public StudioPythonTest
{
protected:
    void BuildActor()
    {
        Commands({"newactor -name \"Keeper\"", "anim -add -group \"Default\" -name \"talk\"",
                  "select -type \"anim\" -group \"Default\" -names \"talk\""});
        talk = session->GetActor()->GetAnim(MvName("Default"), MvName("talk"));
        ASSERT_NE(talk, nullptr);
    }

    // The bytes of a Python expression stored as the actor's dictionary.
    void StoreActorBytes(const std::string& expression)
    {
        MvArray<uint8_t> stored;
        {
            MvPythonLock lock;
            PyObject* main = PyImport_AddModule("__main__");
            PyObject* globals = PyModule_GetDict(main);
            PyObject* value = PyRun_String(expression.c_str(), Py_eval_input, globals, globals);
            ASSERT_TRUE(value && PyBytes_Check(value)) << expression;
            for (Py_ssize_t i = 0; i < PyBytes_GET_SIZE(value); ++i)
                stored.PushBack(static_cast<uint8_t>(PyBytes_AS_STRING(value)[i]));
            Py_DECREF(value);
        }
        MvSessionProxy::SetActorPythonDictionary(stored);
    }

    MvAnim* talk = nullptr;
};

TEST_F(StudioData, DictionariesRoundTripThroughASavedActor)
{
    BuildActor();
    const std::string file = folder.File("keeper.movara");
    MvSessionProxy::SetActorModified(false);
    ExpectRows({
        {"MvStudio.getActorPythonDictionary()", "None"},
        {"MvStudio.setActorPythonDictionary({})", "True"},
        {"(MvStudio.getActorPythonDictionary(), MvStudio.containsUnsavedChanges())", "({}, True)"},
        {"MvStudio.setActorPythonDictionary({'name': 'a\\x00b', 'n': [1, 2.5, None, True], 't': (1,), 's': {3},"
         " 'b': b'\\x00\\xff', 'u': '\\u20ac'})",
         "True"},
        {"MvStudio.getAnimPythonDictionary('Default', 'talk')", "None"},
        {"MvStudio.setAnimPythonDictionary('Default', 'talk', {'take': 7})", "True"},
    });
    // Written as protocol 2, which Python 2 tools read too.
    MvArray<uint8_t> bytes;
    MvSessionProxy::GetActorPythonDictionary(bytes);
    ASSERT_GE(bytes.Length(), 2u);
    EXPECT_EQ(bytes[0], 0x80);
    EXPECT_EQ(bytes[1], 0x02);

    Commands({"saveactor -file \"" + file + "\"", "closeactor", "loadactor -file \"" + file + "\""});
    ExpectRows({
        {"MvStudio.getActorPythonDictionary() == {'name': 'a\\x00b', 'n': [1, 2.5, None, True], 't': (1,), 's': {3},"
         " 'b': b'\\x00\\xff', 'u': '\\u20ac'}",
         "True"},
        {"MvStudio.getAnimPythonDictionary('Default', 'talk')", "{'take': 7}"},
    });
}

TEST_F(StudioData, FailedStoresLeaveTheDictionaryAsItWas)
{
    BuildActor();
    Exec("MvStudio.setActorPythonDictionary({'keep': 1})\nclass Point:\n    pass\n");
    ExpectRows({
        {"attempt(lambda: MvStudio.setActorPythonDictionary([1]))",
         "'TypeError: setActorPythonDictionary: supplied object is not a dictionary!'"},
        {"attempt(lambda: MvStudio.setActorPythonDictionary(None))",
         "'TypeError: setActorPythonDictionary: supplied object is not a dictionary!'"},
        // Unknown animation before the type of the object.
        {"attempt(lambda: MvStudio.setAnimPythonDictionary('Default', 'nope', [1]))",
         "'RuntimeError: setAnimPythonDictionary: animation does not exist!'"},
        {"attempt(lambda: MvStudio.setAnimPythonDictionary('Nope', 'talk', {}))",
         "'RuntimeError: setAnimPythonDictionary: animation does not exist!'"},
        // What the restricted reader would refuse is not stored either.
        {"attempt(lambda: MvStudio.setActorPythonDictionary({'p': Point()}))",
         "\"RuntimeError: setActorPythonDictionary: pickle module's dumps failed!\""},
        {"attempt(lambda: MvStudio.setActorPythonDictionary({'f': lambda: 1}))",
         "\"RuntimeError: setActorPythonDictionary: pickle module's dumps failed!\""},
        {"MvStudio.getActorPythonDictionary()", "{'keep': 1}"},
    });
}

TEST_F(StudioData, HostilePicklesAreRefused)
{
    BuildActor();
    const std::string marker = folder.File("ran");
    Exec("import os, pickle\n"
         "class Evil:\n"
         "    def __reduce__(self):\n"
         "        return (os.system, ('touch " + marker + "',))\n"
         "class Mine(dict):\n"
         "    pass\n");
    const std::pair<std::string, std::string> rows[] = {
        {"b'not a pickle'", "\"RuntimeError: getActorPythonDictionary: pickle module's loads failed!\""},
        {"pickle.dumps({'a': 1}, 2)[:-3]", "\"RuntimeError: getActorPythonDictionary: pickle module's loads failed!\""},
        {"pickle.dumps({'x': Evil()}, 2)", "\"RuntimeError: getActorPythonDictionary: pickle module's loads failed!\""},
        {"pickle.dumps(Evil(), 0)", "\"RuntimeError: getActorPythonDictionary: pickle module's loads failed!\""},
        {"pickle.dumps(Mine(a=1), 2)", "\"RuntimeError: getActorPythonDictionary: pickle module's loads failed!\""},
        // Bytes arrive as a Latin-1 encode call; any other codec is refused.
        {"b'\\x80\\x02}q\\x00U\\x01bc_codecs\\nencode\\nq\\x01X\\x01\\x00\\x00\\x00xU\\x06base64\\x86Rs.'",
         "\"RuntimeError: getActorPythonDictionary: pickle module's loads failed!\""},
        {"b'\\x80\\x02}q\\x00U\\x01bc_codecs\\nencode\\nq\\x01X\\x01\\x00\\x00\\x00xU\\x06latin1\\x86Rs.'",
         "{'b': b'x'}"},
        {"pickle.dumps([1, 2], 2)", "'TypeError: getActorPythonDictionary: stored object is not a dictionary!'"},
        {"pickle.dumps({'c': 1 + 2j, 'f': frozenset([1])}, 4)", "{'c': (1+2j), 'f': frozenset({1})}"},
        {"pickle.dumps({'b': bytearray(b'ab'), 'e': b'', 's': {1, 2}, 'r': [bytearray(b'cd')] * 2}, 2)",
         "{'b': bytearray(b'ab'), 'e': b'', 's': {1, 2}, 'r': [bytearray(b'cd'), bytearray(b'cd')]}"},
        {"pickle.dumps({'b': bytearray(b'ab'), 'y': b'xyz'}, 5)", "{'b': bytearray(b'ab'), 'y': b'xyz'}"},
    };
    for (const auto& [bytes, expected] : rows)
    {
        StoreActorBytes(bytes);
        EXPECT_EQ(Eval("attempt(MvStudio.getActorPythonDictionary)"), expected) << bytes;
    }
    EXPECT_FALSE(std::filesystem::exists(marker));
}

// Small pickles that ask for huge allocations: a count for bytes or
// bytearray, a memo slot or frame past the end, counted strings longer than
// the pickle, and one memoised value copied over and over. Each is refused
// before anything large is made.
TEST_F(StudioData, PicklesCannotAskForMoreThanTheirLength)
{
    BuildActor();
    Exec("def copies(n):\n"
         "    data = b'C\\xff' + b'a' * 255 + b'q\\x02'\n"
         "    return (b'\\x80\\x03}X\\x01\\x00\\x00\\x00x](c__builtin__\\nbytearray\\nq\\x01' + data + b'\\x85R' +\n"
         "            b'h\\x01h\\x02\\x85R' * n + b'es.')\n");
    const std::string refused = "\"RuntimeError: getActorPythonDictionary: pickle module's loads failed!\"";
    const std::pair<std::string, std::string> rows[] = {
        // {'x': bytearray(2**32)} in a few dozen bytes, and its kin.
        {"b'\\x80\\x02}q\\x00X\\x01\\x00\\x00\\x00xq\\x01c__builtin__\\nbytearray\\nq\\x02\\x8a\\x05\\x00\\x00\\x00\\x00"
         "\\x01\\x85q\\x03Rq\\x04s.'",
         refused},
        {"b'\\x80\\x02}X\\x01\\x00\\x00\\x00xc__builtin__\\nbytes\\nJ\\xff\\xff\\xff\\x7f\\x85Rs.'", refused},
        {"b'\\x80\\x02}X\\x01\\x00\\x00\\x00xc__builtin__\\nbytes\\n\\x88\\x85Rs.'", refused},
        {"b'\\x80\\x03}X\\x01\\x00\\x00\\x00xc__builtin__\\nbytearray\\nK\\x05K\\x06\\x86Rs.'", refused},
        // A memo slot far past the end.
        {"b'\\x80\\x02}r\\xff\\xff\\xff\\x7f.'", refused},
        {"b'(dp2147483647\\n.'", refused},
        // Counted strings and a frame longer than the pickle.
        {"b'\\x80\\x04}X\\x01\\x00\\x00\\x00x\\x8e\\x00\\x00\\x00\\x00\\x00\\x01\\x00\\x00s.'", refused},
        {"b'\\x80\\x05}X\\x01\\x00\\x00\\x00x\\x96\\x00\\x00\\x00\\x00\\x00\\x01\\x00\\x00s.'", refused},
        {"b'\\x80\\x04\\x95\\x00\\x00\\x00\\x00\\x01\\x00\\x00\\x00}.'", refused},
        // One 255-byte value copied 500 times (one copy fits, below).
        {"copies(500)", refused},
    };
    for (const auto& [bytes, expected] : rows)
    {
        StoreActorBytes(bytes);
        EXPECT_EQ(Eval("attempt(MvStudio.getActorPythonDictionary)"), expected) << bytes;
    }
    StoreActorBytes("copies(0)");
    EXPECT_EQ(Eval("len(MvStudio.getActorPythonDictionary()['x'][0])"), "255");
}

TEST_F(StudioData, PythonTwoPicklesReadWithTheirStrTextAsUtf8ElseLatin1)
{
    BuildActor();
    const std::pair<std::string, std::string> rows[] = {
        // Protocol 0: {'a': 1}
        {"b\"(dp0\\nS'a'\\np1\\nI1\\ns.\"", "{'a': 1}"},
        // Protocol 2 with a UTF-8 str value and a unicode value.
        {"b'\\x80\\x02}q\\x00(U\\x04nameq\\x01U\\x05caf\\xc3\\xa9q\\x02U\\x01uX\\x02\\x00\\x00\\x00\\xc3\\xa9u.'",
         "{'name': 'café', 'u': 'é'}"},
        // A str that is no UTF-8 keeps its bytes as Latin-1.
        {"b'\\x80\\x02}q\\x00U\\x04nameq\\x01U\\x04caf\\xe9q\\x02s.'", "{'name': 'café'}"},
        // Python 2's set.
        {"b'\\x80\\x02}q\\x00U\\x01sc__builtin__\\nset\\nq\\x01]q\\x02K\\x01a\\x85Rq\\x03s.'", "{'s': {1}}"},
    };
    for (const auto& [bytes, expected] : rows)
    {
        StoreActorBytes(bytes);
        EXPECT_EQ(Eval("attempt(MvStudio.getActorPythonDictionary)"), expected) << bytes;
    }
}

TEST_F(StudioData, ChangeTrackingFollowsTheAudioAndTranscriptFiles)
{
    BuildActor();
    const std::string audio = folder.File("take01.wav");
    const std::string text = folder.File("take01.txt");
    WriteFile(audio, Wav({0, 100, -100}));
    WriteFile(text, "Hello  there\r\nworld");
    talk->GetEditorOnlyData()->SetAudioPathFull(MvString(audio.c_str()));
    ExpectRows({
        {"(MvStudio.hasAnimationAudioChanged('Default', 'talk'), MvStudio.hasAnimationTextChanged('Default', 'talk'))",
         "(True, True)"},
        {"(MvStudio.markAnimationAudioUnchanged('Default', 'talk'), MvStudio.markAnimationTextUnchanged('Default', "
         "'talk'))",
         "(None, None)"},
        {"(MvStudio.hasAnimationAudioChanged('Default', 'talk'), MvStudio.hasAnimationTextChanged('Default', 'talk'))",
         "(False, False)"},
    });
    // The stored digests are md5 of the same bytes, as any tool computes them.
    Exec("import hashlib\naudioDigest = hashlib.md5(open('" + audio + "', 'rb').read()).hexdigest()\n"
         "textDigest = hashlib.md5('Hello there world'.encode('utf-8')).hexdigest()\n");
    EXPECT_EQ(Eval("audioDigest"), std::string("'") + talk->GetEditorOnlyData()->GetAudioFileHash().GetData() + "'");
    EXPECT_EQ(Eval("textDigest"), std::string("'") + talk->GetEditorOnlyData()->GetTextFileHash().GetData() + "'");

    const std::pair<const char*, const char*> edits[] = {
        {"Hello there\nworld", "False"},
        {"Hello there  \n\n world", "False"},
        {"Hello\tthere world", "True"},
        {"Hello there world!", "True"},
    };
    for (const auto& [edit, changed] : edits)
    {
        WriteFile(text, edit);
        EXPECT_EQ(Eval("MvStudio.hasAnimationTextChanged('Default', 'talk')"), changed) << edit;
    }
    WriteFile(audio, Wav({0, 100, -99}));
    EXPECT_EQ(Eval("MvStudio.hasAnimationAudioChanged('Default', 'talk')"), "True");
    // Marking does not make the actor modified.
    MvSessionProxy::SetActorModified(false);
    Exec("MvStudio.markAnimationAudioUnchanged('Default', 'talk')");
    EXPECT_FALSE(session->GetModifiedFlag());
}

TEST_F(StudioData, AudioOfTheSelectedAnimation)
{
    BuildActor();
    EXPECT_EQ(Eval("attempt(MvStudio.getAudio)"),
              "'RuntimeError: getAudio: no animation selected, animation contains no audio, or no actor loaded!'");
    const std::string audio = folder.File("take01.wav");
    WriteFile(audio, Wav({0, 16384, -32768}));
    const int32_t id = MvStudioAudioCache::Get()->LoadAudio(MvString(), MvString(audio.c_str()), nullptr);
    ASSERT_GE(id, 0);
    talk->GetEditorOnlyData()->SetAudioId(id);
    talk->SetAudioPath(MvString("take01.wav"));
    EXPECT_EQ(Eval("MvStudio.getAudio()"), "('take01.wav', 1, 16, 16000, (0.0, 16384.0, -32768.0))");
}

}  // namespace

#include "analysis/recognition/MvEspeakPronouncer.h"

#include <espeak-ng/speak_lib.h>
#include <unicode/unistr.h>

#include <mutex>

#include "analysis/recognition/MvEnginePhoneSet.h"

MV_NAMESPACE_BEGIN

namespace {

// espeak-ng has one state for the whole process: one word at a time.
std::mutex g_espeakMutex;

bool InitializeEspeak()
{
    // espeak-ng holds one process-wide state; it is set up once and kept.
    static const bool ready = [] {
        if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT) <= 0)
            return false;
        return espeak_SetVoiceByName("en-us") == EE_OK;
    }();
    return ready;
}

}  // namespace

bool MvEspeakPronounce(const char* word, MvArray<MvString>& phones)
{
    if (!word || !*word)
        return false;
    const std::lock_guard<std::mutex> lock(g_espeakMutex);
    if (!InitializeEspeak())
        return false;
    MvArray<MvString> result;
    const void* text = word;
    // One clause per call; phonemes come as IPA, '_' between them.
    while (text)
    {
        const char* ipa = espeak_TextToPhonemes(&text, espeakCHARS_UTF8, espeakPHONEMES_IPA | ('_' << 8));
        if (!ipa)
            break;
        const icu::UnicodeString wide = icu::UnicodeString::fromUTF8(ipa);
        const MvWString symbols(reinterpret_cast<const char16_t*>(wide.getBuffer()),
                                static_cast<uint32_t>(wide.length()));
        MvIpaToEnginePhones(symbols.GetData(), result);
    }
    if (result.IsEmpty())
        return false;
    phones.Swap(result);
    return true;
}

MV_NAMESPACE_END

/*
 * Sends each message through Forward, which undoes the doubled percent signs and prints the result
 * at the level the calling method names. Narrow and wide texts share the same templates, so both
 * widths follow one rule.
 */
#include "console/MvStudioAudioConsoleOutputRedirector.h"

#include <string>

#include "console/MvConsoleLog.h"

MV_NAMESPACE_BEGIN

namespace {

// "%%" becomes "%"; a single '%' stays.
template <typename T>
MvStringBase<T> UndoubledPercents(const MvStringBase<T>& text)
{
    // A text without a percent sign needs no rebuilding and is returned as it is.
    if (text.FindFirst(T('%')) == MvStringBase<T>::kNpos)
        return text;
    std::basic_string<T> plain;
    plain.reserve(text.Length());
    for (uint32_t i = 0; i < text.Length(); ++i)
    {
        plain += text[i];
        // Skips the second sign of a pair, so pairs are taken from the left and never overlap:
        // "100%%" gives "100%", and "%%%" gives "%%", one from the pair and one left single.
        if (text[i] == T('%') && i + 1 < text.Length() && text[i + 1] == T('%'))
            ++i;
    }
    return MvStringBase<T>(plain.data(), static_cast<uint32_t>(plain.size()));
}

template <typename T>
void Forward(int level, const MvStringBase<T>& text)
{
    MvConsolePrintText(level, UndoubledPercents(text));
}

}  // namespace

void MvStudioAudioConsoleOutputRedirector::Msg(const MvString& text) { Forward(MvConsoleLevel::Info, text); }
void MvStudioAudioConsoleOutputRedirector::Msg(const MvWString& text) { Forward(MvConsoleLevel::Info, text); }
// Dev messages have their own target, the Command level; the other methods use the level that
// matches their purpose.
void MvStudioAudioConsoleOutputRedirector::Dev(const MvString& text) { Forward(MvConsoleLevel::Command, text); }
void MvStudioAudioConsoleOutputRedirector::Dev(const MvWString& text) { Forward(MvConsoleLevel::Command, text); }
void MvStudioAudioConsoleOutputRedirector::Warn(const MvString& text) { Forward(MvConsoleLevel::Warning, text); }
void MvStudioAudioConsoleOutputRedirector::Warn(const MvWString& text) { Forward(MvConsoleLevel::Warning, text); }
void MvStudioAudioConsoleOutputRedirector::Error(const MvString& text) { Forward(MvConsoleLevel::Error, text); }
void MvStudioAudioConsoleOutputRedirector::Error(const MvWString& text) { Forward(MvConsoleLevel::Error, text); }
void MvStudioAudioConsoleOutputRedirector::Critical(const MvString& text) { Forward(MvConsoleLevel::Critical, text); }
void MvStudioAudioConsoleOutputRedirector::Critical(const MvWString& text)
{
    Forward(MvConsoleLevel::Critical, text);
}

MV_NAMESPACE_END

#pragma once
// The studio's receiver of the audio library's messages: each goes to the
// console level of the same name and width, as message text (never as a
// format). The library doubles every '%' of its texts for a printf-style
// receiver; this one undoes that, so the console shows the text as the
// library meant it.

#include "analysis/audio/MvAudioConsoleOutputRedirector.h"

MV_NAMESPACE_BEGIN

class MvStudioAudioConsoleOutputRedirector : public MvAudioConsoleOutputRedirector
{
public:
    void Msg(const MvString& text) override;
    void Msg(const MvWString& text) override;
    void Dev(const MvString& text) override;
    void Dev(const MvWString& text) override;
    void Warn(const MvString& text) override;
    void Warn(const MvWString& text) override;
    void Error(const MvString& text) override;
    void Error(const MvWString& text) override;
    void Critical(const MvString& text) override;
    void Critical(const MvWString& text) override;
};

MV_NAMESPACE_END

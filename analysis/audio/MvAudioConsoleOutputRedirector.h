#pragma once
// Where the audio library's messages go. The host implements it; each call
// takes one complete message without a line end. The studio's implementation
// treats the text as a printf-style format, so text taken from elsewhere
// arrives with every '%' doubled.

#include "runtime/core/MvMemory.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvAudioConsoleOutputRedirector : public MvUseAllocator
{
public:
    virtual ~MvAudioConsoleOutputRedirector() = default;
    virtual void Msg(const MvString& text) = 0;
    virtual void Msg(const MvWString& text) = 0;
    virtual void Dev(const MvString& text) = 0;
    virtual void Dev(const MvWString& text) = 0;
    virtual void Warn(const MvString& text) = 0;
    virtual void Warn(const MvWString& text) = 0;
    virtual void Error(const MvString& text) = 0;
    virtual void Error(const MvWString& text) = 0;
    virtual void Critical(const MvString& text) = 0;
    virtual void Critical(const MvWString& text) = 0;
};

// Drops every message: the library's output when the host gave none.
class MvDefaultAudioConsoleOutputRedirector : public MvAudioConsoleOutputRedirector
{
public:
    void Msg(const MvString&) override {}
    void Msg(const MvWString&) override {}
    void Dev(const MvString&) override {}
    void Dev(const MvWString&) override {}
    void Warn(const MvString&) override {}
    void Warn(const MvWString&) override {}
    void Error(const MvString&) override {}
    void Error(const MvWString&) override {}
    void Critical(const MvString&) override {}
    void Critical(const MvWString&) override {}
};

MV_NAMESPACE_END

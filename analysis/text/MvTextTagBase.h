#pragma once
// What curve and event tags of a transcript have in common: the tag text as
// written, its normalised parameter text, how it was read, whether it opens
// or closes, and the words it was aligned to.

#include <cstdint>

#include "analysis/text/MvTextTagSyntax.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvTextTagBase
{
public:
    const MvWString& GetText() const { return m_text; }
    const MvWString& GetParameters() const { return m_parameters; }
    int32_t GetStatus() const { return m_status; }  // an MvTextTagStatus
    int32_t GetFirstWord() const { return m_firstWord; }
    int32_t GetLastWord() const { return m_lastWord; }
    bool IsOpening() const { return m_opening; }

    void SetFirstWord(int32_t word) { m_firstWord = word; }
    void SetLastWord(int32_t word) { m_lastWord = word; }

protected:
    MvWString m_text;
    MvWString m_parameters;
    int32_t m_status = MTTS_Parsed;
    int32_t m_firstWord = -1;
    int32_t m_lastWord = -1;
    bool m_opening = true;
};

MV_NAMESPACE_END

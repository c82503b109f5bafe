#pragma once
// One event tag of a transcript, {group|animation parameters} or
// {/group|animation}: a request for an event over the words it encloses.

#include <cstdint>

#include "analysis/text/MvTextTagSyntax.h"
#include "runtime/animation/MvChildEvent.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvEventTextTag
{
public:
    MvEventTextTag() = default;
    // Parses the tag text (opening brace to closing brace) at once.
    explicit MvEventTextTag(const MvWString& text);

    const MvWString& GetText() const { return m_text; }
    const MvWString& GetParameters() const { return m_parameters; }
    int32_t GetStatus() const { return m_status; }  // an MvTextTagStatus
    const MvChildEvent& GetEvent() const { return m_event; }
    MvChildEvent& GetEvent() { return m_event; }
    int32_t GetFirstWord() const { return m_firstWord; }
    int32_t GetLastWord() const { return m_lastWord; }
    bool IsOpening() const { return m_opening; }

    void SetFirstWord(int32_t word) { m_firstWord = word; }
    void SetLastWord(int32_t word) { m_lastWord = word; }

    // The parsing steps, in calling order.
    void ParseTagText(const MvWString& text);
    void ParseTagBody(const MvWString& inside);
    // Reads the closing slash and the group and animation names; returns the
    // text after them.
    MvWString ParseEventTag(const MvWString& inside);
    void ParseParameters();
    void ParseEventTagParameter(const MvWString& token);

private:
    MvWString m_text;
    MvWString m_parameters;
    int32_t m_status = MTTS_Parsed;
    MvChildEvent m_event;
    int32_t m_firstWord = -1;
    int32_t m_lastWord = -1;
    bool m_opening = true;
};

MV_NAMESPACE_END

#pragma once
// One event tag of a transcript, {group|animation parameters} or
// {/group|animation}: a request for an event over the words it encloses.

#include <cstdint>

#include "analysis/text/MvTextTagBase.h"
#include "analysis/text/MvTextTagSyntax.h"
#include "runtime/animation/MvChildEvent.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvEventTextTag : public MvTextTagBase
{
public:
    MvEventTextTag() = default;
    // Parses the tag text (opening brace to closing brace) at once.
    explicit MvEventTextTag(const MvWString& text);

    const MvChildEvent& GetEvent() const { return m_event; }
    MvChildEvent& GetEvent() { return m_event; }

    // The parsing steps, in calling order.
    void ParseTagText(const MvWString& text);
    void ParseTagBody(const MvWString& inside);
    // Reads the closing slash and the group and animation names; returns the
    // text after them.
    MvWString ParseEventTag(const MvWString& inside);
    void ParseParameters();
    void ParseEventTagParameter(const MvWString& token);

private:
    MvChildEvent m_event;
};

MV_NAMESPACE_END

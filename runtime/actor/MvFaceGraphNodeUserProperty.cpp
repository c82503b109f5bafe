/*
 * Implements a named value whose type decides which field counts: the integer, the real or the
 * string list. A choice uses two of them, the list for its texts and the integer as an index into
 * it. Setters called on the wrong type mostly do nothing and report nothing.
 */
#include "runtime/actor/MvFaceGraphNodeUserProperty.h"

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveContainers.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvFaceGraphNodeUserProperty, MvNamedObject, 0)

MvFaceGraphNodeUserProperty::MvFaceGraphNodeUserProperty(int32_t type)
    : m_type(type), m_integerValue(0), m_realValue(0.0f)
{
    if (type == UPT_String)
        m_strings.PushBack(MvString());
}

MvFaceGraphNodeUserProperty& MvFaceGraphNodeUserProperty::operator=(const MvFaceGraphNodeUserProperty& other)
{
    if (this == &other)
        return *this;
    // A hand-written assignment has to call the base itself, or the name would stay the old one.
    MvNamedObject::operator=(other);
    m_type = other.m_type;
    m_integerValue = other.m_integerValue;
    m_realValue = other.m_realValue;
    m_strings = other.m_strings;
    return *this;
}

void MvFaceGraphNodeUserProperty::Serialize(MvArchive& archive)
{
    MvNamedObject::Serialize(archive);
    archive.SerializeClassVersion("MvFaceGraphNodeUserProperty");
    // All fields are stored whatever the type, so the layout does not depend on it.
    archive << m_type << m_integerValue << m_realValue;
    archive << m_strings;
}

const MvString& MvFaceGraphNodeUserProperty::GetStringValue() const
{
    // Static, because a reference to it is returned and must outlive the call.
    static const MvString empty;
    return m_strings.IsEmpty() ? empty : m_strings[0];
}

void MvFaceGraphNodeUserProperty::SetIntegerValue(int32_t value)
{
    if (m_type == UPT_Integer)
        m_integerValue = value;
}

void MvFaceGraphNodeUserProperty::SetRealValue(float value)
{
    if (m_type == UPT_Real)
        m_realValue = value;
}

void MvFaceGraphNodeUserProperty::SetStringValue(const MvString& value)
{
    if (m_type != UPT_String)
        return;
    if (m_strings.IsEmpty())
        m_strings.PushBack(value);
    else
        m_strings[0] = value;
}

void MvFaceGraphNodeUserProperty::SetChoiceValue(const MvString& value)
{
    if (m_type != UPT_Choice)
        return;
    // Choices a, b, a with the value a give index 2. An unknown text gives 0, the same as the
    // first entry.
    m_integerValue = 0;
    for (uint32_t i = 0; i < m_strings.Length(); ++i)
        if (m_strings[i] == value)
            m_integerValue = static_cast<int32_t>(i);
}

MV_NAMESPACE_END

#pragma once
// A named, typed setting of a face-graph node ("Bone Name", "Morph Target
// Name", ...): an integer, boolean, real, string or choice.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamedObject.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvFaceGraphNodeUserProperty : public MvNamedObject
{
    MV_DECLARE_CLASS(MvFaceGraphNodeUserProperty)

public:
    enum Type : int32_t
    {
        UPT_Integer = 0,
        UPT_Boolean = 1,
        UPT_Real = 2,
        UPT_String = 3,
        UPT_Choice = 4
    };

    // A string property starts with one empty string.
    explicit MvFaceGraphNodeUserProperty(int32_t type = UPT_Integer);
    MvFaceGraphNodeUserProperty(const MvFaceGraphNodeUserProperty& other) = default;
    MvFaceGraphNodeUserProperty& operator=(const MvFaceGraphNodeUserProperty& other);
    ~MvFaceGraphNodeUserProperty() override = default;

    void Serialize(MvArchive& archive) override;

    int32_t GetType() const { return m_type; }
    int32_t GetIntegerValue() const { return m_integerValue; }
    bool GetBoolValue() const { return m_integerValue != 0; }
    float GetRealValue() const { return m_realValue; }
    const MvString& GetStringValue() const;
    uint32_t GetNumStrings() const { return m_strings.Length(); }
    const MvString& GetString(uint32_t index) const { return m_strings[index]; }

    // Each setter acts only on its own type, except SetBoolValue and AddChoice.
    void SetIntegerValue(int32_t value);
    void SetBoolValue(bool value) { m_integerValue = value ? 1 : 0; }
    void SetRealValue(float value);
    void SetStringValue(const MvString& value);
    // The last entry equal to the text wins; 0 when none is.
    void SetChoiceValue(const MvString& value);
    void AddChoice(const MvString& value) { m_strings.PushBack(value); }

private:
    int32_t m_type;
    int32_t m_integerValue;
    float m_realValue;
    MvArray<MvString> m_strings;
};

MV_NAMESPACE_END

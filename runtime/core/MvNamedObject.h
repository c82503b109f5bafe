#pragma once
// An object with a name. Renaming goes through the shared name entry, so
// every holder of the name reads the new text.

#include "runtime/core/MvName.h"
#include "runtime/core/MvObject.h"

MV_NAMESPACE_BEGIN

class MvNamedObject : public MvObject
{
    MV_DECLARE_CLASS(MvNamedObject)

public:
    MvNamedObject() = default;
    explicit MvNamedObject(const MvName& name) : m_name(name) {}
    MvNamedObject(const MvNamedObject& other) : MvObject(other), m_name(other.m_name) {}
    MvNamedObject& operator=(const MvNamedObject& other)
    {
        if (this != &other)
            m_name = other.m_name;
        return *this;
    }
    ~MvNamedObject() override = default;

    void Serialize(MvArchive& archive) override;

    const MvName& GetName() const { return m_name; }
    void SetName(const MvName& name) { m_name = name; }
    // False when the text is refused (see MvName::Rename).
    bool Rename(const char* text) { return m_name.Rename(text); }
    const MvString& GetNameAsString() const { return m_name.GetAsString(); }
    const char* GetNameAsCstr() const { return m_name.GetAsCstr(); }

protected:
    MvName m_name;
};

MV_NAMESPACE_END

#pragma once
// One argument a command accepts: short and long name (each with its dash,
// "-cb" and "-changedbones"), a line of help, its value type and whether the
// usage text leaves it out.

#include "console/MvCommandArgType.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvCommandArgDesc
{
public:
    MvCommandArgDesc() : m_type(MvCommandArgFlag), m_hidden(false) {}
    MvCommandArgDesc(const MvString& shortName, const MvString& longName, const MvString& description,
                     MvCommandArgType type, bool hidden = false)
        : m_shortName(shortName), m_longName(longName), m_description(description), m_type(type), m_hidden(hidden)
    {
    }

    const MvString& GetShortName() const { return m_shortName; }
    const MvString& GetLongName() const { return m_longName; }
    const MvString& GetDescription() const { return m_description; }
    MvCommandArgType GetType() const { return m_type; }
    bool IsHidden() const { return m_hidden; }
    const char* GetTypeName() const { return MvCommandArgTypeName(m_type); }

private:
    MvString m_shortName;
    MvString m_longName;
    MvString m_description;
    MvCommandArgType m_type;
    bool m_hidden;
};

MV_NAMESPACE_END

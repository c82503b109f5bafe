#pragma once
// One entry of the name table: a reference count and the text of the table
// node that holds it.

#include "runtime/core/MvRefObject.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvNameEntry : public MvRefObject
{
    MV_DECLARE_CLASS(MvNameEntry)

public:
    MvNameEntry() : m_text(nullptr) {}
    ~MvNameEntry() override = default;

    // Names are stored by index in the archive's name table; the entry itself
    // writes nothing.
    void Serialize(MvArchive& archive) override;

    const MvString* GetText() const { return m_text; }
    void SetText(const MvString* text) { m_text = text; }

private:
    const MvString* m_text;
};

MV_NAMESPACE_END

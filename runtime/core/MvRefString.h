#pragma once
// A reference-counted text; holders assign the text through the pointer.

#include "runtime/core/MvRefObject.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvRefString : public MvRefObject
{
    MV_DECLARE_CLASS(MvRefString)

public:
    MvRefString() = default;
    explicit MvRefString(const MvString& text) : m_text(text) {}
    ~MvRefString() override = default;

    void Serialize(MvArchive& archive) override;

    MvString& GetText() { return m_text; }
    const MvString& GetText() const { return m_text; }
    void SetText(const MvString& text) { m_text = text; }

private:
    MvString m_text;
};

MV_NAMESPACE_END

#pragma once
// What a command accepts: a description and its argument descriptors in the
// order they were added, which is the order of matching, of the parsed list
// and of the usage text.

#include <cstdint>

#include "console/MvCommandArgDesc.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

class MvCommandSyntax
{
public:
    MvCommandSyntax() = default;
    explicit MvCommandSyntax(const MvString& description) : m_description(description) {}

    void AddArg(const MvCommandArgDesc& arg) { m_args.PushBack(arg); }
    uint32_t GetNumArgs() const { return m_args.Length(); }
    const MvCommandArgDesc& GetArg(uint32_t index) const { return m_args[index]; }
    const MvString& GetDescription() const { return m_description; }

private:
    MvString m_description;
    MvArray<MvCommandArgDesc> m_args;
};

MV_NAMESPACE_END

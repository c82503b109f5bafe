#pragma once
// The arguments a command line gave, in syntax order, each at most once,
// with typed getters. A getter finds the argument by its short or its long
// name; an absent argument gives false silently, a type other than the
// getter's prints "Argument Type Mismatch: <name> expected MvBool!" (the
// text whatever type was expected) and gives false. Numbers never fail:
// text that is not a number reads as 0.

#include <cstdint>

#include "console/MvCommandArgDesc.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

// A descriptor and the value text it was given (empty for a flag).
class MvCommandArg
{
public:
    MvCommandArg() = default;
    MvCommandArg(const MvCommandArgDesc& desc, const MvString& value) : m_desc(desc), m_value(value) {}

    const MvCommandArgDesc& GetDesc() const { return m_desc; }
    const MvString& GetValue() const { return m_value; }

private:
    MvCommandArgDesc m_desc;
    MvString m_value;
};

class MvCommandArgList
{
public:
    void AddArg(const MvCommandArg& arg) { m_args.PushBack(arg); }
    void AddArg(const MvCommandArgDesc& desc, const MvString& value) { m_args.EmplaceBack(desc, value); }
    uint32_t GetNumArgs() const { return m_args.Length(); }
    const MvCommandArg& GetArg(uint32_t index) const { return m_args[index]; }

    // Index of the first argument whose short or long name equals name; -1.
    int32_t FindArg(const MvString& name) const;
    bool HasArg(const MvString& name) const { return FindArg(name) >= 0; }

    bool GetFloat(const MvString& name, float& value) const;
    bool GetDouble(const MvString& name, double& value) const;
    bool GetSize(const MvString& name, uint32_t& value) const;
    bool GetInt32(const MvString& name, int32_t& value) const;
    bool GetString(const MvString& name, MvString& value) const;
    // The array getters empty the array first.
    bool GetStringArray(const MvString& name, MvArray<MvString>& values) const;
    bool GetSizeArray(const MvString& name, MvArray<uint32_t>& values) const;
    bool GetInt32Array(const MvString& name, MvArray<int32_t>& values) const;
    bool GetFloatArray(const MvString& name, MvArray<float>& values) const;
    // "true" or "false" in any case; any other word prints
    // "Argument Type: MvBool expected true or false!" and gives false.
    bool GetBool(const MvString& name, bool& value) const;
    // The value decoded from Base64, then from UTF-8.
    bool GetUnicode(const MvString& name, MvWString& value) const;

    // The argument's value when it has the expected type; null, after the
    // mismatch message, when it has another, and null when it is absent.
    const MvString* CheckArgType(const MvString& name, MvCommandArgType expected) const;

    // The engine refuses a line whose number argument no command could
    // store: a value that reads as NaN or an infinity as its type holds it
    // ("nan" and "inf" for every number type, "1e39" for a 32-bit float),
    // or an empty value. Other words still read as 0, and so do empty pieces of
    // an array. False, with the reason naming the argument, at the first
    // such argument.
    bool CheckNumbers(MvString& reason) const;

    // Pieces between vertical bars: a bar always ends a piece (even an empty
    // one); the last piece counts only when it is not empty.
    static MvArray<MvString> SplitArray(const MvString& value);

private:
    MvArray<MvCommandArg> m_args;
};

MV_NAMESPACE_END

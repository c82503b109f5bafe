/*
 * Finds a parsed argument by name and turns its stored text into a typed value on demand. Each
 * getter goes through CheckArgType, which asks FindArg for the index and hands back the raw text
 * only when the declared type fits; the conversion comes after that. Numeric arrays are cut by
 * SplitArray and converted piece by piece. CheckNumbers is a separate pass over the whole list:
 * the getters neither call it nor repeat its tests, so they convert whatever text is stored.
 */
#include "console/MvCommandArgList.h"

#include <cmath>

#include "console/MvVM.h"
#include "runtime/core/MvBase64.h"
#include "runtime/core/MvFormat.h"
#include "runtime/core/MvUtf8.h"

MV_NAMESPACE_BEGIN

namespace {

// Parses at 64 bits and then narrows, so "1e39" becomes an infinity here; NumberProblem narrows in
// the same way to foresee it.
float ReadFloat(const MvString& text) { return static_cast<float>(MvReadDouble(text.GetData())); }
// atoi's value seen as unsigned, as the original assignment did.
uint32_t ReadSize(const MvString& text) { return static_cast<uint32_t>(MvReadInt(text.GetData())); }
int32_t ReadInt32(const MvString& text) { return MvReadInt(text.GetData()); }

// Float and Double are kept apart because a value can fit 64 bits and still overflow 32. None
// marks the types whose text is not checked as a number.
enum class NumberKind
{
    None,
    Integer,
    Float,
    Double
};

// Sets array on every path, but it means something only for a numeric kind: a string array gives
// None with array false.
NumberKind KindOf(MvCommandArgType type, bool& array)
{
    array = type == MvCommandArgSizeArray || type == MvCommandArgInt32Array || type == MvCommandArgFloatArray;
    switch (type)
    {
    case MvCommandArgFloat:
    case MvCommandArgFloatArray: return NumberKind::Float;
    case MvCommandArgDouble: return NumberKind::Double;
    case MvCommandArgSize:
    case MvCommandArgInt32:
    case MvCommandArgSizeArray:
    case MvCommandArgInt32Array: return NumberKind::Integer;
    default: return NumberKind::None;
    }
}

bool IsBlank(const MvString& text)
{
    for (uint32_t i = 0; i < text.Length(); ++i)
        if (text[i] != ' ' && text[i] != '\t')
            return false;
    return true;
}

// Empty when the text can be stored as a number of the kind; else the
// reason. A word that is no number still reads as 0, as the C conversions
// read it; what is refused reads as NaN or an infinity ("nan", "inf",
// "1e39" for a 32-bit float), or is no text at all.
MvString NumberProblem(const MvString& name, const MvString& text, NumberKind kind, bool array)
{
    const double value = MvReadDouble(text.GetData());
    // For Float the narrowed value decides: "1e39" is finite at 64 bits but not at 32. The other
    // kinds, integers included, are judged by the 64-bit value.
    const bool finite = kind == NumberKind::Float ? std::isfinite(static_cast<float>(value)) : std::isfinite(value);
    if (finite && (array || !IsBlank(text)))
        return MvString();
    MvString reason(name);
    reason += array ? " must hold finite numbers" : " must be a finite number";
    // Only Float can get here with a finite 64-bit value, so the range hint appears for "1e39" but
    // not for "inf" or a blank text.
    if (std::isfinite(value) && !finite)
        reason += " within the range of a 32-bit float";
    reason += ", not \"";
    reason += text;
    reason += "\".";
    return reason;
}

// Gives one value per piece, so positions are kept: "3||5" becomes 3, 0, 5, the empty piece
// reading as 0.
template <typename T, typename Convert>
void ConvertPieces(const MvString& value, MvArray<T>& values, Convert convert)
{
    values.Clear();
    for (const MvString& piece : MvCommandArgList::SplitArray(value))
        values.PushBack(convert(piece));
}

}  // namespace

const char* MvCommandArgTypeName(MvCommandArgType type)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a type added later; codes outside the enum reach the last return.
    switch (type)
    {
    case MvCommandArgFlag: return "flag";
    case MvCommandArgFloat: return "float";
    case MvCommandArgDouble: return "double";
    case MvCommandArgSize: return "size";
    case MvCommandArgInt32: return "int32";
    case MvCommandArgString: return "string";
    case MvCommandArgStringArray: return "string-array";
    case MvCommandArgSizeArray: return "size-array";
    case MvCommandArgInt32Array: return "int32-array";
    case MvCommandArgFloatArray: return "float-array";
    case MvCommandArgBoolean: return "boolean";
    case MvCommandArgUnicode: return "unicode";
    }
    return "Unknown";
}

int32_t MvCommandArgList::FindArg(const MvString& name) const
{
    // Both names of one argument are tried before the next argument, so when two arguments share a
    // name the earlier one wins.
    for (uint32_t i = 0; i < m_args.Length(); ++i)
    {
        const MvCommandArgDesc& desc = m_args[i].GetDesc();
        if (desc.GetShortName() == name || desc.GetLongName() == name)
            return static_cast<int32_t>(i);
    }
    return -1;
}

const MvString* MvCommandArgList::CheckArgType(const MvString& name, MvCommandArgType expected) const
{
    const int32_t index = FindArg(name);
    if (index < 0)
        return nullptr;
    const MvCommandArg& arg = m_args[static_cast<uint32_t>(index)];
    if (arg.GetDesc().GetType() != expected)
    {
        MvVM::PrintError(MvString("Argument Type Mismatch: ") + name + " expected MvBool!", true);
        return nullptr;
    }
    // The pointer leads into the list's own element, so it holds only while the list is neither
    // changed nor destroyed.
    return &arg.GetValue();
}

bool MvCommandArgList::CheckNumbers(MvString& reason) const
{
    for (const MvCommandArg& arg : m_args)
    {
        bool array = false;
        const NumberKind kind = KindOf(arg.GetDesc().GetType(), array);
        if (kind == NumberKind::None)
            continue;
        const MvString& name = arg.GetDesc().GetLongName();
        // A single value is checked whole. In an array, empty pieces are skipped and the loop
        // stops at the first bad one with its reason kept: "1||nan" is refused for "nan", not for
        // the gap.
        if (!array)
            reason = NumberProblem(name, arg.GetValue(), kind, false);
        else
            for (const MvString& piece : SplitArray(arg.GetValue()))
                if (!piece.IsEmpty() && !(reason = NumberProblem(name, piece, kind, true)).IsEmpty())
                    break;
        if (!reason.IsEmpty())
            return false;
    }
    return true;
}

// With "a|b" the bar at 1 ends the piece "a" and moves start to 2, and the rest, "b", is added
// after the loop. With "a|" start ends up equal to the length, so nothing follows "a". An empty
// value gives no pieces.
MvArray<MvString> MvCommandArgList::SplitArray(const MvString& value)
{
    MvArray<MvString> pieces;
    uint32_t start = 0;
    for (uint32_t i = 0; i < value.Length(); ++i)
    {
        if (value[i] != '|')
            continue;
        pieces.EmplaceBack(value.GetData() + start, i - start);
        start = i + 1;
    }
    if (start < value.Length())
        pieces.EmplaceBack(value.GetData() + start, value.Length() - start);
    return pieces;
}

// On false, value keeps what it held, so a caller can set a default beforehand. The same holds for
// the getters below, arrays included, because the type check comes before any write.
bool MvCommandArgList::GetFloat(const MvString& name, float& value) const
{
    const MvString* text = CheckArgType(name, MvCommandArgFloat);
    if (!text)
        return false;
    value = ReadFloat(*text);
    return true;
}

bool MvCommandArgList::GetDouble(const MvString& name, double& value) const
{
    const MvString* text = CheckArgType(name, MvCommandArgDouble);
    if (!text)
        return false;
    value = MvReadDouble(text->GetData());
    return true;
}

bool MvCommandArgList::GetSize(const MvString& name, uint32_t& value) const
{
    const MvString* text = CheckArgType(name, MvCommandArgSize);
    if (!text)
        return false;
    // "-1" arrives as 4294967295.
    value = ReadSize(*text);
    return true;
}

bool MvCommandArgList::GetInt32(const MvString& name, int32_t& value) const
{
    const MvString* text = CheckArgType(name, MvCommandArgInt32);
    if (!text)
        return false;
    value = ReadInt32(*text);
    return true;
}

bool MvCommandArgList::GetString(const MvString& name, MvString& value) const
{
    const MvString* text = CheckArgType(name, MvCommandArgString);
    if (!text)
        return false;
    value = *text;
    return true;
}

bool MvCommandArgList::GetStringArray(const MvString& name, MvArray<MvString>& values) const
{
    const MvString* text = CheckArgType(name, MvCommandArgStringArray);
    if (!text)
        return false;
    values = SplitArray(*text);
    return true;
}

bool MvCommandArgList::GetSizeArray(const MvString& name, MvArray<uint32_t>& values) const
{
    const MvString* text = CheckArgType(name, MvCommandArgSizeArray);
    if (!text)
        return false;
    ConvertPieces(*text, values, ReadSize);
    return true;
}

bool MvCommandArgList::GetInt32Array(const MvString& name, MvArray<int32_t>& values) const
{
    const MvString* text = CheckArgType(name, MvCommandArgInt32Array);
    if (!text)
        return false;
    ConvertPieces(*text, values, ReadInt32);
    return true;
}

bool MvCommandArgList::GetFloatArray(const MvString& name, MvArray<float>& values) const
{
    const MvString* text = CheckArgType(name, MvCommandArgFloatArray);
    if (!text)
        return false;
    ConvertPieces(*text, values, ReadFloat);
    return true;
}

bool MvCommandArgList::GetBool(const MvString& name, bool& value) const
{
    const MvString* text = CheckArgType(name, MvCommandArgBoolean);
    if (!text)
        return false;
    // Lower-casing lets "True" and "TRUE" match, but the whole text must be the word: "1" or "yes"
    // is refused.
    const MvString lower = text->ToLower();
    if (lower == "true")
        value = true;
    else if (lower == "false")
        value = false;
    else
    {
        MvVM::PrintError(MvString("Argument Type: MvBool expected true or false!"), true);
        return false;
    }
    return true;
}

bool MvCommandArgList::GetUnicode(const MvString& name, MvWString& value) const
{
    const MvString* text = CheckArgType(name, MvCommandArgUnicode);
    if (!text)
        return false;
    value = MvUtf8ToWide(MvBase64Decode(*text));
    return true;
}

MV_NAMESPACE_END

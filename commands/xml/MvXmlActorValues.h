#pragma once
// Reading and writing the values of the XML actor format: integers, floats
// and float lists in the C locale's notation whatever the process locale,
// switches, names, seven-bit and wide texts. Private to the library (and
// its tests).

#include <cstdint>
#include <string>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

namespace tinyxml2 {
class XMLElement;
}

MV_NAMESPACE_BEGIN
namespace MvXmlActor {

enum QueryResult : int32_t
{
    QR_Read = 0,
    QR_Absent = 1,     // the value is left unchanged
    QR_Malformed = 2   // the value is left unchanged
};

// Leading white space and sign, then decimal digits, as "%d" reads them
// ("12.7" reads 12). A value outside 32 bits is malformed.
QueryResult QueryIntAttribute(const tinyxml2::XMLElement* element, const char* name, int32_t& value);
// As "%f" reads into a 32-bit float (exponents, inf and nan allowed; 1e40
// reads as infinity), then sanitised, read or not.
QueryResult QueryFloatAttribute(const tinyxml2::XMLElement* element, const char* name, float& value);
// frame_rate: read as the float query does, without sanitising.
QueryResult QueryRawFloatAttribute(const tinyxml2::XMLElement* element, const char* name, float& value);
// NaN and +infinity become 1.0, -infinity -1.0, each with its error line.
void SanitizeNonFinite(float& value);
inline void SanitizeFloat(float& value)
{
    if (!(value - value == 0.0f))  // NaN or infinite
        SanitizeNonFinite(value);
}
// A float list: trimmed of blanks, tabs, line feeds and carriage returns,
// items between single blanks until two blanks meet; each item read as
// atof reads it (not a number: 0.0), sanitised, appended to values.
void SplitFloats(const char* text, MvArray<float>& values);
// A decimal 64-bit integer; false when the text does not start with one.
bool ParseInt64(const char* text, int64_t& value);
// "on" or "off" without regard to case; anything else or absent: neither.
bool IsSwitchOn(const tinyxml2::XMLElement* element, const char* name);
bool IsSwitchOff(const tinyxml2::XMLElement* element, const char* name);

// Reads a name attribute: QR_Read for a non-empty name, QR_Absent for an
// absent or empty one. Names of more than 511 bytes or holding a double
// quote or a control character are refused with an error line
// (QR_Malformed); the name is then left unchanged.
QueryResult ReadName(const tinyxml2::XMLElement* element, const char* attribute, MvName& name);
// The attribute's text, or empty.
MvString ReadString(const tinyxml2::XMLElement* element, const char* attribute);
// Drops a leading byte-order mark and clears the top bit of every byte.
MvString Utf8ToAscii(const char* text);
// Drops a leading byte-order mark and decodes UTF-8 into UTF-16; characters
// beyond 16 bits become surrogate pairs, bytes that form no character
// U+FFFD.
MvWString Utf8ToWide(const char* text);
// UTF-16 to UTF-8; a surrogate without its partner becomes U+FFFD.
std::string WideToUtf8(const MvWString& text);

// The shortest text that reads back as the same 32-bit float.
int FormatFloat(char* buffer, float value);
constexpr int kFloatTextSize = 32;
// Appends the floats separated by single blanks.
void AppendFloats(std::string& text, const float* values, uint32_t count);

// A user-given text shortened for a log line, so that every line keeps its
// whole message within the log's 1023 characters.
class LogText
{
public:
    static constexpr uint32_t kMaxBytes = 200;
    explicit LogText(const char* text);
    const char* Get() const { return m_text; }

private:
    char m_text[kMaxBytes + 4];
};

}  // namespace MvXmlActor
MV_NAMESPACE_END

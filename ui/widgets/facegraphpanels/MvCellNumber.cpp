/*
 * Reads a number from cell text in one pass: blanks and a sign are skipped by hand,
 * std::from_chars reads the digits, and the result is clamped to the float range and given its
 * sign.
 */
#include "ui/widgets/facegraphpanels/MvCellNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

MV_NAMESPACE_BEGIN

MvCellNumber MvReadCellNumber(const std::string& text)
{
    size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    // std::from_chars takes neither leading blanks nor a plus sign, so both are consumed first.
    bool negative = false;
    if (start < text.size() && (text[start] == '+' || text[start] == '-'))
    {
        negative = text[start] == '-';
        ++start;
    }
    double value = 0.0;
    const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    MvCellNumber number;
    const auto blankFrom = [&text](const char* from) {
        for (; from != text.data() + text.size(); ++from)
            if (*from != ' ' && *from != '\t')
                return false;
        return true;
    };
    if (result.ec == std::errc::invalid_argument)
    {
        // Tested from the start of the text, so a lone "-" is not whole while blanks alone are.
        number.whole = blankFrom(text.data());
        return number;
    }
    number.whole = blankFrom(result.ptr);
    if (result.ec == std::errc::result_out_of_range)
    {
        // Beyond double: a negative exponent underflows to 0, else it is huge.
        const std::string read(text.data() + start, result.ptr);
        const bool tiny = read.find("e-") != std::string::npos || read.find("E-") != std::string::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    if (std::isnan(value))
    {
        number.valid = false;
        return number;
    }
    // Clamped as a double, since casting an out-of-range double to float is undefined: "1e39"
    // becomes the largest float.
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (value > kLargest)
        value = kLargest;
    number.value = static_cast<float>(negative ? -value : value);
    return number;
}

MV_NAMESPACE_END

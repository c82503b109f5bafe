#pragma once
// Test helper: runs a test under a process locale whose numbers differ from
// the C locale (German: ',' decimal separator, '.' grouping), both for the C
// library and for ICU's default locale, and restores both afterwards.

#include <clocale>
#include <cstdlib>
#include <string>

#include <unicode/uloc.h>

namespace MvTesting {

class MvScopedNumericLocale
{
public:
    explicit MvScopedNumericLocale(const char* cLocale = "de_DE.UTF-8", const char* icuLocale = "de_DE")
    {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        m_savedC = previous ? previous : "C";
        m_savedIcu = uloc_getDefault();
        m_applied = std::setlocale(LC_ALL, cLocale) != nullptr;
        setenv("LC_ALL", cLocale, 1);
        setenv("LC_NUMERIC", cLocale, 1);
        UErrorCode status = U_ZERO_ERROR;
        uloc_setDefault(icuLocale, &status);
    }
    ~MvScopedNumericLocale()
    {
        std::setlocale(LC_ALL, m_savedC.c_str());
        unsetenv("LC_ALL");
        unsetenv("LC_NUMERIC");
        UErrorCode status = U_ZERO_ERROR;
        uloc_setDefault(m_savedIcu.c_str(), &status);
    }
    MvScopedNumericLocale(const MvScopedNumericLocale&) = delete;
    MvScopedNumericLocale& operator=(const MvScopedNumericLocale&) = delete;

    // False when the C library does not have the locale installed.
    bool Applied() const { return m_applied; }

private:
    std::string m_savedC;
    std::string m_savedIcu;
    bool m_applied;
};

}  // namespace MvTesting

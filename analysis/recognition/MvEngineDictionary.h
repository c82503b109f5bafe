#pragma once
// The model's pronunciation dictionary, read once and then only looked up:
// every pass of every thread shares it, and the decoders themselves start
// with a dictionary of one word, which keeps each pass's decoder cheap to
// make.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvEngineDictionary
{
public:
    // Reads a dictionary of lines "word PH PH ..." (alternatives as
    // "word(2)" and so on); false when the file cannot be read.
    bool Load(const std::string& path);
    // The same from text in memory.
    void Parse(std::string text);

    // The word's pronunciations, alternatives in their order; false when
    // the word is not in the dictionary. The look-up is exact.
    bool LookUp(std::string_view word, MvArray<MvArray<MvString>>& pronunciations) const;

private:
    struct Entry
    {
        std::string_view word;
        uint32_t alternative;
        std::string_view phones;
    };

    std::string m_text;
    std::vector<Entry> m_entries;  // by word, then alternative
};

MV_NAMESPACE_END

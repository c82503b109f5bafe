#pragma once
// The check of numeric character references before a document is parsed.
// The parser expands only the five predefined entities and numeric
// references, never entities a DTD declares; but it would turn &#0; into a
// terminator that silently cuts the text, and surrogates or values beyond
// U+10FFFF into bytes that are no UTF-8. Such a document is refused.

#include <cstddef>
#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN
namespace MvXmlActor {

struct RefusedCharacterReference
{
    bool found = false;
    uint32_t line = 0;
    // The reference as written, cut to fit.
    char text[24] = {};
};

// Looks at every numeric reference outside comments and CDATA sections.
RefusedCharacterReference FindRefusedCharacterReference(const char* data, size_t size);

}  // namespace MvXmlActor
MV_NAMESPACE_END

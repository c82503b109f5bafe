#pragma once
// Decoding transcript bytes of whatever encoding into UTF-16 text.

#include <unicode/unistr.h>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// Detected matches below this confidence are neither candidates nor confirm a hint.
inline constexpr int32_t kMvEncodingMinConfidence = 10;

struct MvTextEncodingResult
{
    MvString encoding;              // the converter actually used, as ICU names it
    MvArray<MvString> candidates;   // detected encodings of sufficient confidence, detector order
};

// Decodes count bytes. The hint (null, empty or "autodetect" for none) is
// used only when the detector also finds it with confidence of at least 10;
// else the best match, when above 10; else the system default converter. A
// byte-order mark is removed. The result record, when given, is cleared
// first and filled on success.
bool MvLoadTextBuffer(const void* bytes, int32_t count, const char* encodingHint, icu::UnicodeString& text,
                      MvTextEncodingResult* result);

// Reads the whole file and decodes it as above; false when it does not exist.
bool MvLoadTextFile(const char* path, const char* encodingHint, icu::UnicodeString& text,
                    MvTextEncodingResult* result);

// The same, reading no more than the file's first maxBytes bytes: a
// transcript far too long to use is not read whole.
bool MvLoadTextFilePrefix(const char* path, const char* encodingHint, uint32_t maxBytes, icu::UnicodeString& text,
                          MvTextEncodingResult* result);

MV_NAMESPACE_END

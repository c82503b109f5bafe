/*
 * Decodes bytes of unknown encoding into UTF-16 with ICU. The detector proposes matches, a
 * caller's hint is used only if it is among the confident ones, and otherwise the best match or,
 * failing that, the system default converter does the work. A leading byte-order mark is dropped
 * afterwards. Both file loaders only gather bytes and hand them to MvLoadTextBuffer, so the choice
 * of encoding is made in one place.
 */
#include "analysis/text/MvTextDecoding.h"

#include <cstring>
#include <vector>

#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>

#include "analysis/records/MvAnalysisLog.h"
#include "analysis/text/MvTextEncodings.h"
#include "runtime/core/MvFile.h"
#include "runtime/core/MvMemory.h"

MV_NAMESPACE_BEGIN

namespace {

// Owns an ICU detector or converter for the length of a scope.
struct DetectorCloser
{
    UCharsetDetector* detector;
    ~DetectorCloser()
    {
        if (detector)
            ucsdet_close(detector);
    }
    void Close()
    {
        ucsdet_close(detector);
        // Cleared so that the destructor does not close the detector a second time.
        detector = nullptr;
    }
};

struct ConverterCloser
{
    UConverter* converter;
    ~ConverterCloser()
    {
        if (converter)
            ucnv_close(converter);
    }
};

// Null, empty and the autodetect name all mean that there is no hint.
const char* EffectiveHint(const char* hint)
{
    if (!hint || !*hint || std::strcmp(hint, kMvAutodetectEncoding) == 0)
        return nullptr;
    return hint;
}

// Collects candidates and tells whether the hint is among the confident matches.
bool ScanMatches(const UCharsetMatch** matches, int32_t numMatches, const char* hint,
                 MvArray<MvString>& candidates)
{
    bool hintConfirmed = false;
    candidates.Reserve(static_cast<uint32_t>(numMatches));
    for (int32_t i = 0; i < numMatches; ++i)
    {
        // A fresh status for each match: ICU calls do nothing when handed a failed one, so a
        // single bad match would otherwise spoil those after it.
        UErrorCode status = U_ZERO_ERROR;
        const int32_t confidence = ucsdet_getConfidence(matches[i], &status);
        const char* name = U_SUCCESS(status) ? ucsdet_getName(matches[i], &status) : nullptr;
        if (U_FAILURE(status) || !name)
            continue;
        // The comparison ignores case and punctuation, so a hint of utf8 agrees with a detected
        // UTF-8.
        if (hint && confidence >= kMvEncodingMinConfidence && ucnv_compareNames(hint, name) == 0)
            hintConfirmed = true;
        if (confidence >= kMvEncodingMinConfidence)
            candidates.PushBack(MvString(name));
        MvAnalysisLogTrace(u"MvLoadTextBuffer(): encoding match[%d] (%s) has confidence %d", i, name, confidence);
    }
    return hintConfirmed;
}

// None lets the caller fall back to the default converter, while Failed ends the load: an encoding
// was chosen but could not be named or opened.
enum class ConverterChoice
{
    Opened,
    None,
    Failed
};

// The hint when confirmed, else the best match when confident enough.
ConverterChoice OpenDetectedConverter(const UCharsetMatch** matches, int32_t numMatches, const char* hint,
                                      bool hintConfirmed, UConverter*& converter)
{
    UErrorCode status = U_ZERO_ERROR;
    if (numMatches <= 0)
    {
        MvAnalysisLogTrace(u"MvLoadTextBuffer(): did not find any encoding matches!");
        return ConverterChoice::None;
    }
    if (hintConfirmed)
    {
        MvAnalysisLogTrace(
            u"MvLoadTextBuffer(): found supplied encoding hint in matches with sufficient confidence, using it");
        converter = ucnv_open(hint, &status);
        return U_SUCCESS(status) ? ConverterChoice::Opened : ConverterChoice::Failed;
    }
    // ICU sorts the matches by falling confidence, so the first one is the best. A hint that was
    // not confirmed plays no part from here on.
    const int32_t confidence = ucsdet_getConfidence(matches[0], &status);
    if (U_FAILURE(status))
    {
        MvAnalysisLogTrace(u"MvLoadTextBuffer(): could not get confidence of match[0]!");
        return ConverterChoice::None;
    }
    if (confidence <= kMvEncodingMinConfidence)
    {
        MvAnalysisLogTrace(u"MvLoadTextBuffer(): encoding match[0] confidence below threshold");
        return ConverterChoice::None;
    }
    const char* name = ucsdet_getName(matches[0], &status);
    if (U_FAILURE(status) || !name)
        return ConverterChoice::Failed;
    MvAnalysisLogTrace(u"MvLoadTextBuffer(): detected highest confidence match encoding %s", name);
    converter = ucnv_open(name, &status);
    return U_SUCCESS(status) ? ConverterChoice::Opened : ConverterChoice::Failed;
}

// Drops a leading byte-order mark that the converter passed on as U+FEFF.
void RemoveSignature(const char* bytes, int32_t count, icu::UnicodeString& text)
{
    if (!bytes || count <= 0)
        return;
    UErrorCode status = U_ZERO_ERROR;
    int32_t signatureLength = 0;
    ucnv_detectUnicodeSignature(bytes, count, &signatureLength, &status);
    // Both tests are needed. Some converters consume the mark themselves, and then the first
    // character is real text. The bytes EF BB BF 41 read as UTF-8 give U+FEFF and A, and only A
    // stays.
    if (U_SUCCESS(status) && signatureLength > 0 && text.length() > 0 && text.charAt(0) == 0xFEFF)
        text.remove(0, 1);
}

}  // namespace

bool MvLoadTextBuffer(const void* bytes, int32_t count, const char* encodingHint, icu::UnicodeString& text,
                      MvTextEncodingResult* result)
{
    // Emptied first and filled only at the end, so a failed load leaves no encoding or candidates
    // from an earlier call.
    if (result)
    {
        result->encoding = MvString();
        result->candidates.Clear();
    }
    const char* data = static_cast<const char*>(bytes);
    // ICU takes a length of -1 to mean text that ends at a zero byte, so a negative count must not
    // reach it.
    if (!data || count < 0)
        count = 0;

    const char* hint = EffectiveHint(encodingHint);
    if (hint)
        MvAnalysisLogTrace(u"MvLoadTextBuffer(): supplied encoding hint is %s", hint);
    else
        MvAnalysisLogTrace(u"MvLoadTextBuffer(): Autodetecting encoding...");

    UErrorCode status = U_ZERO_ERROR;
    DetectorCloser detector{ucsdet_open(&status)};
    if (U_FAILURE(status))
        return false;
    // The filter leaves out markup in angle brackets while guessing; the decoding below still sees
    // all the bytes.
    ucsdet_enableInputFilter(detector.detector, true);
    ucsdet_setText(detector.detector, data ? data : "", count, &status);
    if (U_FAILURE(status))
        return false;
    int32_t numMatches = 0;
    // The array and its matches belong to the detector and must not be used after it is closed.
    const UCharsetMatch** matches = ucsdet_detectAll(detector.detector, &numMatches, &status);
    if (U_FAILURE(status))
        return false;

    MvArray<MvString> candidates;
    const bool hintConfirmed = ScanMatches(matches, numMatches, hint, candidates);
    UConverter* opened = nullptr;
    // An encoding that was chosen but cannot be opened ends the load here, without trying the
    // default.
    if (OpenDetectedConverter(matches, numMatches, hint, hintConfirmed, opened) == ConverterChoice::Failed)
        return false;
    // Not before this point, since the steps above read the matches and their names.
    detector.Close();

    if (!opened)
    {
        MvAnalysisLogTrace(
            u"MvLoadTextBuffer(): could not determine encoding -- falling back to system default encoding (%s)",
            ucnv_getDefaultName());
        status = U_ZERO_ERROR;
        // A null name opens ICU's default converter.
        opened = ucnv_open(nullptr, &status);
        if (U_FAILURE(status))
            return false;
    }
    // Takes ownership before decoding, so the converter is closed on the failure return as well.
    ConverterCloser converter{opened};

    status = U_ZERO_ERROR;
    text = icu::UnicodeString(data, count, converter.converter, status);
    if (U_FAILURE(status))
        return false;
    RemoveSignature(data, count, text);
    if (result)
    {
        // A status of its own: the text is already decoded, and a missing name only leaves the
        // encoding empty.
        UErrorCode nameStatus = U_ZERO_ERROR;
        const char* name = ucnv_getName(converter.converter, &nameStatus);
        result->encoding = MvString(U_SUCCESS(nameStatus) && name ? name : "");
        result->candidates = candidates;
    }
    return true;
}

bool MvLoadTextFile(const char* path, const char* encodingHint, icu::UnicodeString& text,
                    MvTextEncodingResult* result)
{
    if (!path || !MvFile::Exists(path))
        return false;
    uint32_t length = 0;
    void* bytes = MvFile::ReadWholeFile(path, length);
    // Beyond what the decoder's int count can address: decoded as empty.
    const int32_t count = length > 0x7FFFFFFFu ? 0 : static_cast<int32_t>(length);
    const bool decoded = MvLoadTextBuffer(count ? bytes : nullptr, count, encodingHint, text, result);
    // Freed with the length that was read, not with count, which is 0 for an oversized file.
    MvFree(bytes, length);
    return decoded;
}

bool MvLoadTextFilePrefix(const char* path, const char* encodingHint, uint32_t maxBytes, icu::UnicodeString& text,
                          MvTextEncodingResult* result)
{
    if (!path || !MvFile::Exists(path))
        return false;
    MvFile file;
    std::vector<uint8_t> bytes;
    if (file.Open(path, MFM_Read | MFM_Binary))
    {
        const uint64_t length = file.Length();
        // The limit counts bytes, so a file of 10000 with a limit of 4096 gives 4096, and the cut
        // may fall inside a multi-byte character.
        bytes.resize(length < maxBytes ? static_cast<size_t>(length) : maxBytes);
        // Shrinks to what was really read, so that a short read does not decode the zero bytes
        // left by the first resize.
        bytes.resize(file.Read(bytes.data(), static_cast<uint32_t>(bytes.size())));
    }
    // A file that exists but does not open leaves no bytes, and is decoded as empty text.
    const int32_t count = bytes.size() > 0x7FFFFFFFu ? 0 : static_cast<int32_t>(bytes.size());
    return MvLoadTextBuffer(count ? bytes.data() : nullptr, count, encodingHint, text, result);
}

MV_NAMESPACE_END

#pragma once
// The speech engine's phones (the US English model's phone set) and their
// IPA symbol pairs, chosen so that the wrapper's phoneme map gives the
// MvPhoneme of the same name; and IPA text to engine phones.

#include <cstdint>

#include "analysis/recognition/MvAnalysisFonix.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// The symbol pair of an engine phone; false (and 0, 0) for silence, fillers
// and unknown names.
bool MvEnginePhoneToSymbolPair(const char* phone, MvAnalysisFonixSymbolPair& pair);

// Appends the engine phones of an IPA text (stress and length marks and
// unknown symbols are skipped, longest symbols first).
void MvIpaToEnginePhones(const char16_t* ipa, MvArray<MvString>& phones);

// The pronunciation of non-rhotic English (British, Australian and others)
// for one in engine phones, whose r-coloured vowel and r after a vowel the
// US model's dictionary always has: R not followed by a vowel is dropped
// and ER becomes AH. False when the pronunciation has neither.
bool MvNonRhoticPronunciation(const MvArray<MvString>& phones, MvArray<MvString>& variant);

// Southern British speakers (Received Pronunciation among them) start the
// vowel of "go" from a central vowel, [əʊ], which the US model's OW does not
// fit: the pronunciation with each OW said as AH gliding to UH, the two
// grammar phones reporting one OW ("OW=AH", then "+UH"). False when the
// pronunciation has no OW.
bool MvCentralGoatPronunciation(const MvArray<MvString>& phones, MvArray<MvString>& variant);

// A grammar phone is an engine phone, or "R=A" (heard as A, reported as R),
// or "+A" (heard as A, going on with the phone before it).
MvString MvGrammarPhoneHeard(const MvString& phone);
bool MvGrammarPhoneContinues(const MvString& phone);
MvString MvGrammarPhoneReported(const MvString& phone);  // empty for a continuation

MV_NAMESPACE_END

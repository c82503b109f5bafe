#pragma once
// The read-only phoneme information table: for every phoneme its class,
// Movara, SAMPA and IPA symbols, sample words, articulatory classification
// and the two duration statistics of the duration model
// 1 / (1 + exp(-1.7 * (d - mean) / spread)). Also the eight phoneme classes.
// Both tables are built on first use and live until the process exits.

#include <cstdint>

#include "runtime/animation/MvPhoneme.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

enum MvPhonemeClass : int32_t
{
    PHONEME_CLASS_VOWEL = 1,
    PHONEME_CLASS_DIPHTHONG = 2,
    PHONEME_CLASS_FRICATIVE = 3,
    PHONEME_CLASS_NASAL = 4,
    PHONEME_CLASS_APPROXIMATE = 5,
    PHONEME_CLASS_PLOSIVE = 6,
    PHONEME_CLASS_TRILL = 7,
    PHONEME_CLASS_SILENCE = 8
};

constexpr int32_t kMvNumPhonemeClasses = 8;

struct MvPhonemeClassInfo
{
    int32_t phonemeClass;
    MvWString name;
};

struct MvPhonemeInfo
{
    int32_t phoneme;       // equal to the record's index
    int32_t phonemeClass;  // 1 to 8
    MvWString name;        // Movara alphabet
    MvWString sampa;       // X-SAMPA where SAMPA has no symbol
    MvWString ipa;
    MvWString sampleWords;  // sounding letters between slashes: "/p/at"
    MvWString classification;
    float meanDuration;    // seconds
    float durationSpread;  // seconds
};

// The record of a phoneme 0 to 64. Ids outside that range (damaged data)
// answer the silence record rather than reading past the table.
const MvPhonemeInfo& MvGetPhonemeInfoRecord(const MvPhoneme& phoneme);
const MvPhonemeInfo& MvGetPhonemeInfo(MvPhoneme phoneme);

// The duration model's statistics of a phoneme in hundredths of a second,
// as the table holds them (a record's seconds are these over 100, as
// floats); ids outside 0 to 64 answer silence's.
struct MvPhonemeDurationStats
{
    double meanHundredths;
    double spreadHundredths;
};
MvPhonemeDurationStats MvGetPhonemeDurationStats(int32_t phoneme);

// The record of a class 1 to 8; other values answer the silence class.
const MvPhonemeClassInfo& MvGetPhonemeClassInfo(int32_t phonemeClass);

MV_NAMESPACE_END

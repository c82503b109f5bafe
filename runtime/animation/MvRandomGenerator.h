#pragma once
// The deterministic pseudo-random generator of event takes (Park and Miller's
// minimal standard with multiplier 48271) and its one process-wide instance.
// Every draw takes a fixed number of steps and rounds to float at fixed
// points, so a seed and a sequence of requests reproduce takes bit for bit.

#include <cstdint>

#include "runtime/animation/MvRange.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

class MvRandomGenerator
{
public:
    explicit MvRandomGenerator(int32_t seed = 1);

    // Seed 0 counts as 1; the cached Gaussian is dropped.
    void SetSeed(int32_t seed);
    int32_t GetSeed() const { return m_seed; }

    // New seed * 2^-31, in (0, 1].
    float Uniform();
    bool Bool(float probability);
    int32_t IntInRange(int32_t a, int32_t b);
    float RealInRange(float a, float b);
    float RealInRange(const MvRange& range) { return RealInRange(range.min, range.max); }
    float Gaussian(float mean, float deviation);
    // Redraws until |x| <= limit; a limit that is not positive gives the mean.
    float BoundedGaussian(float mean, float deviation, float limit);
    // First index whose running weight sum reaches the draw; -1 for none.
    int32_t WeightedIndex(const MvArray<float>& weights);
    int32_t IntInCentredRange(int32_t centre, int32_t variance);
    float RealInCentredRange(float centre, float variance);
    // The range's min is the centre, its max the variance.
    float RealInCentredRange(const MvRange& range) { return RealInCentredRange(range.min, range.max); }

    // The process-wide instance, created on first use with seed 1 (the
    // thread's MvRandomScope generator while there is one).
    static MvRandomGenerator& Global();
    // Puts the process-wide instance back into its start state (seed 1, no
    // cached Gaussian), so a restarted runtime draws the same sequences.
    static void ResetGlobal();

private:
    void Step();

    int32_t m_seed;
    float m_cachedGaussian;
};

// While one exists on a thread, Global() on that thread is a generator of
// its own, started at the given seed: a piece of work that draws gives the
// same values whatever ran before it, and on any thread. An inner scope on
// a thread that has one keeps the outer generator.
class MvRandomScope
{
public:
    explicit MvRandomScope(int32_t seed);
    ~MvRandomScope();
    MvRandomScope(const MvRandomScope&) = delete;
    MvRandomScope& operator=(const MvRandomScope&) = delete;

private:
    MvRandomGenerator m_generator;
    bool m_installed;
};

// The process-wide instance's operations (the thread's scope's, in one).
void MvRandomReset(int32_t seed);
bool MvRandomBool(float probability);
int32_t MvRandomIntInRange(int32_t a, int32_t b);
float MvRandomRealInRange(float a, float b);
float MvRandomRealInRange(const MvRange& range);
float MvRandomGaussian(float mean, float deviation);
float MvRandomBoundedGaussian(float mean, float deviation, float limit);
int32_t MvRandomWeightedIndex(const MvArray<float>& weights);
int32_t MvRandomIntInCentredRange(int32_t centre, int32_t variance);
float MvRandomRealInCentredRange(float centre, float variance);
float MvRandomRealInCentredRange(const MvRange& range);

MV_NAMESPACE_END

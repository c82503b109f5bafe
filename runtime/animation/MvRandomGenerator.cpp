/*
 * Draws numbers by advancing one integer seed: Uniform steps it and scales it, and the other draws
 * are built on Uniform. State is the seed plus one spare Gaussian value, so results depend on the
 * order of all earlier requests. The free functions go through Global(), which picks the thread's
 * scoped generator if there is one and the shared instance otherwise.
 */
#include "runtime/animation/MvRandomGenerator.h"

#include <cmath>

#include "runtime/core/MvNumeric.h"

MV_NAMESPACE_BEGIN

MvRandomGenerator::MvRandomGenerator(int32_t seed) : m_seed(1), m_cachedGaussian(kMvUnsetValue)
{
    SetSeed(seed);
}

void MvRandomGenerator::SetSeed(int32_t seed)
{
    // From 0, Step would reach 2147483647 and then return that same value for ever.
    m_seed = seed == 0 ? 1 : seed;
    m_cachedGaussian = kMvUnsetValue;
}

// Schrage's method: no intermediate leaves 32 bits for seeds in range; the
// 64-bit sums only keep odd seeds given by callers well defined.
void MvRandomGenerator::Step()
{
    // Seed 1 gives hi 0, lo 1 and next 48271.
    const int64_t hi = m_seed / 44488;
    const int64_t lo = m_seed % 44488;
    int64_t next = 48271 * lo - 3399 * hi;
    // Seed 44488 gives hi 1, lo 0 and next -3399, which wraps to 2147480248. One addition is
    // enough for any int32 seed.
    if (next <= 0)
        next += 2147483647;
    m_seed = static_cast<int32_t>(next);
}

float MvRandomGenerator::Uniform()
{
    Step();
    return static_cast<float>(static_cast<double>(m_seed) * 4.656612873077393e-10);
}

bool MvRandomGenerator::Bool(float probability)
{
    // Uniform() is above 0, so a probability of 0 never gives true.
    return probability > Uniform();
}

int32_t MvRandomGenerator::IntInRange(int32_t a, int32_t b)
{
    const float u = MvClamp(Uniform(), 0.0f, 1.0f);
    // Half a unit is added at each end so that the end values are as likely as the rest: 2 to 4
    // becomes 1.5 to 4.5, and a draw of 0.1 gives 1.8, rounded to 2.
    const float lo = static_cast<float>(static_cast<double>(a) - 0.5);
    const float hi = static_cast<float>(static_cast<double>(b) + 0.5);
    const float e = lo + (hi - lo) * u;
    return MvRoundToInt(e);
}

float MvRandomGenerator::RealInRange(float a, float b)
{
    const float u = MvClamp(Uniform(), 0.0f, 1.0f);
    return a + (b - a) * u;
}

float MvRandomGenerator::Gaussian(float mean, float deviation)
{
    if (!MvIsUnset(m_cachedGaussian))
    {
        // The spare is stored without mean or deviation, so this call applies its own. It is used
        // once and takes no step of the seed.
        const float cached = m_cachedGaussian;
        m_cachedGaussian = kMvUnsetValue;
        return mean + cached * deviation;
    }
    float x1;
    float x2;
    float s;
    do
    {
        x1 = 2.0f * Uniform() - 1.0f;
        x2 = 2.0f * Uniform() - 1.0f;
        // Points outside the unit circle are redrawn, as are those so near 0 that the logarithm
        // and division would break down.
        s = x1 * x1 + x2 * x2;
    } while (!(s < 1.0f && s >= 1e-30f));
    const float logS = static_cast<float>(std::log(static_cast<double>(s)));
    const float m = static_cast<float>(std::sqrt(static_cast<double>(logS * (-2.0f / s))));
    m_cachedGaussian = x2 * m;
    return mean + (x1 * m) * deviation;
}

float MvRandomGenerator::BoundedGaussian(float mean, float deviation, float limit)
{
    // No draw can meet a limit of 0 or below (or NaN): the loop would never end.
    if (!(limit > 0.0f))
        return mean;
    float x;
    do
    {
        // Redrawing, unlike clamping, piles up no values at the limit. The limit applies to the
        // offset: mean 10 and limit 2 give 8 to 12.
        x = Gaussian(0.0f, deviation);
    } while (!(MvAbs(x) <= limit));
    return x + mean;
}

int32_t MvRandomGenerator::WeightedIndex(const MvArray<float>& weights)
{
    float total = 0.0f;
    for (uint32_t i = 0; i < weights.Length(); ++i)
        total += weights[i];
    // Weights 1 and 3 total 4; a draw of 2.5 passes the first sum, 1, and stops at index 1. An
    // empty array still uses up a draw.
    const float r = RealInRange(0.0f, total);
    float running = 0.0f;
    for (uint32_t i = 0; i < weights.Length(); ++i)
    {
        running += weights[i];
        if (r <= running)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t MvRandomGenerator::IntInCentredRange(int32_t centre, int32_t variance)
{
    return IntInRange(centre - variance, centre + variance);
}

float MvRandomGenerator::RealInCentredRange(float centre, float variance)
{
    return RealInRange(centre - variance, centre + variance);
}

namespace {
thread_local MvRandomGenerator* t_scoped = nullptr;
}

MvRandomGenerator& MvRandomGenerator::Global()
{
    // A thread inside a scope leaves the shared instance untouched.
    if (t_scoped)
        return *t_scoped;
    static MvRandomGenerator global(1);
    return global;
}

MvRandomScope::MvRandomScope(int32_t seed) : m_generator(seed), m_installed(t_scoped == nullptr)
{
    // Only the outermost scope installs itself; an inner one's seed has no effect.
    if (m_installed)
        t_scoped = &m_generator;
}

MvRandomScope::~MvRandomScope()
{
    // An inner scope must not clear the pointer, which still belongs to the outer one.
    if (m_installed)
        t_scoped = nullptr;
}

void MvRandomGenerator::ResetGlobal()
{
    // Inside a scope this reseeds the scope's generator.
    Global().SetSeed(1);
}

void MvRandomReset(int32_t seed) { MvRandomGenerator::Global().SetSeed(seed); }
bool MvRandomBool(float probability) { return MvRandomGenerator::Global().Bool(probability); }
int32_t MvRandomIntInRange(int32_t a, int32_t b) { return MvRandomGenerator::Global().IntInRange(a, b); }
float MvRandomRealInRange(float a, float b) { return MvRandomGenerator::Global().RealInRange(a, b); }
float MvRandomRealInRange(const MvRange& range) { return MvRandomGenerator::Global().RealInRange(range); }
float MvRandomGaussian(float mean, float deviation) { return MvRandomGenerator::Global().Gaussian(mean, deviation); }
float MvRandomBoundedGaussian(float mean, float deviation, float limit)
{
    return MvRandomGenerator::Global().BoundedGaussian(mean, deviation, limit);
}
int32_t MvRandomWeightedIndex(const MvArray<float>& weights) { return MvRandomGenerator::Global().WeightedIndex(weights); }
int32_t MvRandomIntInCentredRange(int32_t centre, int32_t variance)
{
    return MvRandomGenerator::Global().IntInCentredRange(centre, variance);
}
float MvRandomRealInCentredRange(float centre, float variance)
{
    return MvRandomGenerator::Global().RealInCentredRange(centre, variance);
}
float MvRandomRealInCentredRange(const MvRange& range) { return MvRandomGenerator::Global().RealInCentredRange(range); }

MV_NAMESPACE_END

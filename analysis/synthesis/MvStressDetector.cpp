/*
 * Measures power and pitch of speech at regular hops and condenses them into one record per vowel
 * or long pause, with prominence, rate and stress category. Audio enters through SetAudio or
 * AdoptAudio, AnalyzeFrames then fills the frame tables, and AnalyzeSyllables combines these with
 * a phoneme timeline. The prominence pass needs the measured vowels and the category pass needs
 * the prominences, so their order is fixed. The timeline is kept by pointer and must stay alive
 * while vowel queries or further analysis use it.
 */
#include "analysis/synthesis/MvStressDetector.h"

#include <cfloat>

#include "runtime/core/MvTrigonometry.h"
#include "analysis/records/MvAnalysisLog.h"
#include "analysis/synthesis/MvPhonemeTimelineQueries.h"

MV_NAMESPACE_BEGIN

namespace {

// The frequency ratio of one semitone, the twelfth root of 2.
constexpr float kSemitone = 1.0594631f;
constexpr int32_t kLastConsonant = 33;  // ids above are vowels

// Prominence divides one score by a mean of scores, so scaling both weights by the same factor
// changes nothing there; only their proportion matters.
float Score(const MvSyllableInfo& u, const MvGestureConfig& config)
{
    return u.maxPower * config.peakPowerWeight + u.meanPower * config.meanPowerWeight;
}

bool IsVowelRecord(const MvSyllableInfo& u) { return !u.IsPause(); }

}  // namespace

// FLT_MAX and FLT_MIN stand for "no frame measured yet", and the getters report them as 0. FLT_MIN
// is the smallest normal positive float, a fitting lower start because power is never negative.
MvStressDetector::MvStressDetector(const double* samples, int32_t count, int32_t rate, float window, float hop,
                                   bool pitch)
    : m_minFramePower(FLT_MAX), m_maxFramePower(FLT_MIN)
{
    SetAudio(samples, count, rate, window, hop, pitch);
}

// Works on a copy, so the caller's buffer is not needed afterwards. Null or a count of zero or
// less passes on an empty array, which clears the detector.
void MvStressDetector::SetAudio(const double* samples, int32_t count, int32_t rate, float window, float hop,
                                bool pitch)
{
    MvArray<double> copy;
    if (samples && count > 0)
    {
        copy.Reserve(static_cast<uint32_t>(count));
        for (int32_t i = 0; i < count; ++i)
            copy.PushBack(samples[i]);
    }
    AdoptAudio(copy, rate, window, hop, pitch);
}

// Takes the samples over by swapping, so on success the caller's array gives up its contents. Old
// audio, frames and syllables are dropped first in every case; if the new audio is empty or too
// short, the caller keeps it and the detector holds no samples.
void MvStressDetector::AdoptAudio(MvArray<double>& samples, int32_t rate, float window, float hop, bool pitch)
{
    m_pitchEnabled = pitch;
    m_samples.Deallocate();
    m_filteredSamples.Deallocate();
    m_framePitch.Clear();
    m_framePeriodicity.Clear();
    m_framePower.Clear();
    m_syllables.Clear();
    const int32_t count = static_cast<int32_t>(samples.Length());
    if (count <= 0)
        return;
    m_sampleCount = count;
    m_sampleRate = rate;
    m_hopSize = static_cast<int32_t>(static_cast<float>(rate) * hop);
    m_windowSize = static_cast<int32_t>(static_cast<float>(rate) * window);
    // Pitch analysis compares a window with copies shifted by up to one window, so two windows
    // must fit: at 16000 samples per second a window of 0.03125 s is 500 samples and needs 1000. A
    // hop of 0 would stall the frame loop and divide by zero in FrameAt.
    if (2 * m_windowSize > count || m_hopSize <= 0 || m_windowSize <= 0)
    {
        MvAnalysisLogWarning(u"Stress Detector: not enough audio samples (need at least %d but got %d)",
                             2 * m_windowSize, count);
        return;
    }
    m_samples.Swap(samples);
    if (!pitch)
        return;
    // Three first-order low-pass passes; the first reads the raw samples.
    const uint32_t n = static_cast<uint32_t>(count);
    const double* x = m_samples.GetData();
    constexpr double a = 0.1;
    m_filteredSamples.Reserve(n);
    m_filteredSamples.PushBack(a * a * a * x[0]);
    for (uint32_t i = 1; i < n; ++i)
        m_filteredSamples.PushBack(a * x[i] + (1.0 - a) * x[i - 1]);
    double* y = m_filteredSamples.GetData();
    // Each pass must run forward, because y[i - 1] has to be this pass's finished output while
    // y[i] is still its input.
    for (int pass = 0; pass < 2; ++pass)
        for (uint32_t i = 1; i < n; ++i)
            y[i] = a * y[i] + (1.0 - a) * y[i - 1];
}

// Fills the tables with one entry per hop, all in step, so that entry f belongs to the time f *
// hop / rate in each of them. FrameAt relies on this layout.
void MvStressDetector::AnalyzeFrames()
{
    if (!HasSamples())
        return;
    const uint32_t reserve = static_cast<uint32_t>(m_sampleCount / m_hopSize);
    m_framePower.Clear();
    m_framePower.Reserve(reserve);
    m_framePitch.Clear();
    m_framePeriodicity.Clear();
    if (m_pitchEnabled)
    {
        m_framePitch.Reserve(reserve);
        m_framePeriodicity.Reserve(reserve);
    }
    // The bounds restart with each run, so they never mix with those of earlier audio.
    m_minFramePower = FLT_MAX;
    m_maxFramePower = FLT_MIN;

    const int32_t w = m_windowSize;
    MvArray<float> window(static_cast<uint32_t>(w));
    for (int32_t i = 0; i < w; ++i)
    {
        // A Hamming window. With a single sample the usual divisor w - 1 would be 0, so the cosine
        // is fixed at 1 and the weight is 0.08.
        const double c = w > 1 ? MvCos(i * 6.283185307179586 / (w - 1)) : 1.0;
        window.PushBack(static_cast<float>(0.54f - 0.46f * c));
    }

    // Scratch space shared by all frames; ComputeFramePitch clears it at each call.
    MvArray<float> difference;
    for (uint32_t i = 0; i < static_cast<uint32_t>(w); ++i)
        difference.PushBack(0.0f);
    // Stops two windows before the end, because the pitch step reads as far as s + 2 * w - 1.
    for (int32_t s = 0; s < m_sampleCount - 2 * w; s += m_hopSize)
    {
        if (m_pitchEnabled)
            ComputeFramePitch(s, difference);
        const float power = ComputeFramePower(s, window);
        m_framePower.PushBack(power);
        if (power < m_minFramePower)
            m_minFramePower = power;
        if (power > m_maxFramePower)
            m_maxFramePower = power;
    }
    if (m_pitchEnabled)
    {
        // Without a timeline no frame lies in a vowel yet.
        double sum = 0.0;
        uint32_t count = 0;
        for (uint32_t f = 0; f < m_framePitch.Length(); ++f)
        {
            const float p = m_framePitch[f];
            if (IsInVowel(static_cast<float>(f) * m_hopSize / m_sampleRate) && IsValidPitch(p))
            {
                sum += p;
                ++count;
            }
        }
        m_averagePitch = count ? static_cast<float>(sum / count) : 0.0f;
    }
}

// Finds the period with the difference function of the YIN method: d(tau) sums the squared
// differences between the signal and itself shifted by tau, and drops towards 0 where tau is a
// period. It appends exactly one pitch and one periodicity, which keeps the two tables aligned.
void MvStressDetector::ComputeFramePitch(int32_t start, MvArray<float>& difference)
{
    const int32_t w = m_windowSize;
    const double* y = m_filteredSamples.GetData() + start;
    float* d = difference.GetData();
    for (int32_t tau = 0; tau < w; ++tau)
        d[tau] = 0.0f;
    // Lag innermost: every d(tau) still sums over j in order, and the lag loop vectorises.
    for (int32_t j = 1; j <= w; ++j)
    {
        const double yj = y[j];
        const double* shifted = y + j;
        for (int32_t tau = 0; tau < w; ++tau)
        {
            const float diff = static_cast<float>(yj - shifted[tau]);
            d[tau] += diff * diff;
        }
    }
    // Cumulative-mean normalisation in place; d(0) becomes 1.
    float running = d[0];
    d[0] = 1.0f;
    int32_t period = -1;
    for (int32_t tau = 1; tau < w; ++tau)
    {
        running += d[tau];
        const float mean = running / static_cast<float>(tau);
        // The mean is 0 as long as the signal has not differed from its shifted copies, as in
        // silence. The value 1 then means "not periodic" and avoids dividing by zero.
        d[tau] = mean == 0.0f ? 1.0f : d[tau] / mean;
    }
    // The smallest lag under the threshold wins, not the deepest dip, because multiples of the
    // true period dip as well and would give too low a pitch.
    for (int32_t tau = 0; tau < w && period < 0; ++tau)
        if (d[tau] < m_periodThreshold)
            period = tau;
    // With no lag under the threshold the lowest value is taken. Lag 0 holds 1, so it survives
    // only if no other lag is below 1, and the frame is then unvoiced.
    if (period < 0)
    {
        period = 0;
        for (int32_t tau = 1; tau < w; ++tau)
            if (d[tau] < d[period])
                period = tau;
    }
    // A period of 160 samples at a rate of 16000 is a pitch of 100. Pitch 0 marks an unvoiced
    // frame.
    m_framePitch.PushBack(period == 0 ? 0.0f : static_cast<float>(m_sampleRate) * (1.0f / static_cast<float>(period)));
    m_framePeriodicity.PushBack(1.0f - d[period]);
}

// Mean square of the windowed samples centred on start. Positions outside the audio are left out
// of the divisor too, so the first frame is not diluted: with a window of 400 at start 0, 199
// samples are summed and divided by 199.
float MvStressDetector::ComputeFramePower(int32_t start, const MvArray<float>& window) const
{
    const int32_t w = m_windowSize;
    const double* x = m_samples.GetData();
    float sum = 0.0f;
    int32_t count = 0;
    for (int32_t i = 0; i < w; ++i)
    {
        const int32_t k = start + i - w / 2;
        if (k <= 0 || k >= m_sampleCount)
            continue;  // sample 0 never counts
        const double v = static_cast<double>(window[static_cast<uint32_t>(i)]) * x[k];
        sum += static_cast<float>(v * v);
        ++count;
    }
    return count ? sum / static_cast<float>(count) : 0.0f;
}

// Returns the frame holding the time, or -1 outside the analysed stretch. The upper limit equals
// the loop bound in AnalyzeFrames, so after analysis each index returned has an entry. With a rate
// of 16000 and a hop of 160, time 0.5 is frame 50. The hop must not be 0, hence the HasSamples
// test in the callers.
int32_t MvStressDetector::FrameAt(float time) const
{
    const int32_t k = static_cast<int32_t>(static_cast<float>(m_sampleRate) * time);
    if (k < 0 || k >= m_sampleCount - 2 * m_windowSize)
        return -1;
    return k / m_hopSize;
}

float MvStressDetector::GetPowerAt(float time) const
{
    if (!HasSamples())
        return 0.0f;
    const int32_t f = FrameAt(time);
    // The length test also covers a query made after the audio was set but before the frames were
    // analysed.
    return f >= 0 && static_cast<uint32_t>(f) < m_framePower.Length() ? m_framePower[static_cast<uint32_t>(f)] : 0.0f;
}

float MvStressDetector::GetPitchAt(float time) const
{
    if (!HasSamples() || !m_pitchEnabled)
        return 0.0f;
    const int32_t f = FrameAt(time);
    return f >= 0 && static_cast<uint32_t>(f) < m_framePitch.Length() ? m_framePitch[static_cast<uint32_t>(f)] : 0.0f;
}

float MvStressDetector::GetMinPower() const { return m_minFramePower == FLT_MAX ? 0.0f : m_minFramePower; }

// Digital silence never raises the bound above its start value either, so it too reports 0.
float MvStressDetector::GetMaxPower() const { return m_maxFramePower == FLT_MIN ? 0.0f : m_maxFramePower; }

// A span includes its start and excludes its end, so a time on a boundary belongs to the later
// phoneme and one at or after the timeline's end is in no vowel.
bool MvStressDetector::IsInVowel(float time) const
{
    if (!m_timeline)
        return false;
    // The last phoneme whose span holds the time.
    for (uint32_t i = MvTimelineNumPhonemes(*m_timeline); i-- > 0;)
        if (MvTimelineStartTime(*m_timeline, i) <= time && time < MvTimelineEndTime(*m_timeline, i))
            return MvTimelinePhoneme(*m_timeline, i) > kLastConsonant;
    return false;
}

// Replaces the average left by AnalyzeFrames, now that vowels are known and pitches outside the
// range can be dropped. It averages frames, so long vowels weigh more than short ones.
void MvStressDetector::AverageVowelPitch(const MvRange& range)
{
    double sum = 0.0;
    uint32_t count = 0;
    for (uint32_t f = 0; f < m_framePitch.Length(); ++f)
    {
        const float p = m_framePitch[f];
        if (p >= range.min && p <= range.max && IsInVowel(static_cast<float>(f) * m_hopSize / m_sampleRate))
        {
            sum += p;
            ++count;
        }
    }
    m_averagePitch = count ? static_cast<float>(sum / count) : 0.0f;
}

// Power comes from the middle third of the vowel, pitch from its whole span. The pitch limits are
// worked out once by AnalyzeSyllables and are not used when pitch is off.
void MvStressDetector::MeasureVowel(MvSyllableInfo& unit, const MvGestureConfig&, float hopTime, float high,
                                    float low, float half, float twice) const
{
    const float third = unit.duration / 3.0f;
    float sum = 0.0f;
    uint32_t count = 0;
    // The outer thirds blend into the neighbouring sounds: a vowel from 1.0 to 1.3 is read from
    // about 1.1 to 1.2.
    for (float t = unit.startTime + third; t <= unit.endTime - third; t += hopTime)
    {
        const float p = GetPowerAt(t);
        // The first reading replaces the bounds whatever they held before, so no start value can
        // leak into the result.
        if (count == 0 || p < unit.minPower)
            unit.minPower = p;
        if (count == 0 || p > unit.maxPower)
            unit.maxPower = p;
        sum += p;
        ++count;
    }
    unit.meanPower = count ? sum / static_cast<float>(count) : 0.0f;
    if (!m_pitchEnabled)
        return;

    // The mask runs parallel to the values. Readings below half or above twice the average are
    // treated as octave errors: with an average of 120, only 60 to 240 counts.
    MvArray<float> values;
    MvArray<bool> valid;
    for (float t = unit.startTime; t < unit.endTime; t += hopTime)
    {
        const float p = GetPitchAt(t);
        values.PushBack(p);
        // Pitch 0 marks an unvoiced frame, also when no average pitch was found.
        valid.PushBack(p > 0.0f && p >= half && p <= twice);
    }
    const uint32_t n = values.Length();
    float pitchSum = 0.0f;
    uint32_t validCount = 0;
    for (uint32_t i = 0; i < n; ++i)
    {
        if (!valid[i])
            continue;
        if (validCount == 0)
            unit.pitchStart = values[i];
        unit.pitchEnd = values[i];
        pitchSum += values[i];
        ++validCount;
    }
    const uint32_t c = n / 2;
    // Searches outward from the centre, trying the later side first: with 5 values the order is 2,
    // 3, 1. The bound keeps both indices inside the array.
    for (uint32_t k = 0; k < c; ++k)
    {
        if (valid[c + k])
        {
            unit.pitchMiddle = values[c + k];
            break;
        }
        if (valid[c - k])
        {
            unit.pitchMiddle = values[c - k];
            break;
        }
    }
    if (validCount == 0)
    {
        // Nothing voiced to compare: a level tone in the middle register.
        unit.pitchLevel = MPL_Middle;
        unit.pitchContour = MPC_Level;
        return;
    }
    unit.meanPitch = pitchSum / static_cast<float>(validCount);
    // Both limits are inclusive, and high is tested first, so with 0 semitones configured a pitch
    // equal to the average counts as high.
    unit.pitchLevel = unit.meanPitch >= high ? MPL_High : (unit.meanPitch <= low ? MPL_Low : MPL_Middle);
    // A change counts from two semitones on: a start of 200 gives limits near 224.5 and 178.2. The
    // end is judged before the middle, so a rise and fall is reported only when the end has come
    // back within those limits.
    const float up = unit.pitchStart * kSemitone * kSemitone;
    const float down = unit.pitchStart / kSemitone / kSemitone;
    if (unit.pitchEnd >= up)
        unit.pitchContour = MPC_Rising;
    else if (unit.pitchEnd <= down)
        unit.pitchContour = MPC_Falling;
    else if (unit.pitchMiddle >= up)
        unit.pitchContour = MPC_RiseFall;
    else if (unit.pitchMiddle <= down)
        unit.pitchContour = MPC_FallRise;
    else
        unit.pitchContour = MPC_Level;
}

// The timeline must be stored before anything else, because AverageVowelPitch finds the vowels
// through it. Without a timeline or samples the earlier syllables are left untouched.
void MvStressDetector::AnalyzeSyllables(const MvPhonemeTimeline* timeline, const MvGestureConfig& config)
{
    m_timeline = timeline;
    if (!timeline || !HasSamples())
        return;
    const float hopTime = static_cast<float>(m_hopSize) / static_cast<float>(m_sampleRate);
    float high = 0.0f, low = 0.0f, half = 0.0f, twice = 0.0f;
    if (m_pitchEnabled)
    {
        AverageVowelPitch(config.pitchRange);
        high = m_averagePitch;
        // Semitones are ratios, hence repeated multiplication: 3 semitones around an average of
        // 100 put the limits near 118.9 and 84.1.
        for (int32_t i = 0; i < config.highPitchSemitones; ++i)
            high *= kSemitone;
        low = m_averagePitch;
        for (int32_t i = 0; i < config.lowPitchSemitones; ++i)
            low /= kSemitone;
        half = m_averagePitch * 0.5f;
        twice = m_averagePitch * 2.0f;
    }

    m_syllables.Clear();
    float vowelTotal = 0.0f;
    uint32_t vowelCount = 0;
    // Consonants and short silences get no record, so a unit's index differs from its phoneme's
    // index; phonemeIndex is the link back.
    for (uint32_t i = 0; i < MvTimelineNumPhonemes(*timeline); ++i)
    {
        const int32_t phoneme = MvTimelinePhoneme(*timeline, i);
        MvSyllableInfo unit;
        unit.phonemeIndex = static_cast<int32_t>(i);
        unit.startTime = MvTimelineStartTime(*timeline, i);
        unit.endTime = MvTimelineEndTime(*timeline, i);
        unit.duration = MvTimelineDuration(*timeline, i);
        if (phoneme > kLastConsonant)
        {
            MeasureVowel(unit, config, hopTime, high, low, half, twice);
            vowelTotal += unit.duration;
            ++vowelCount;
        }
        else if (phoneme == 0 && unit.duration > config.shortPauseDuration)
        {
            unit.meanPower = unit.minPower = unit.maxPower = kMvSyllableUnset;
            unit.pitchStart = unit.pitchMiddle = unit.pitchEnd = unit.meanPitch = kMvSyllableUnset;
        }
        else
            continue;
        m_syllables.PushBack(unit);
    }
    const float averageVowel = vowelCount ? vowelTotal / static_cast<float>(vowelCount) : 0.0f;
    ComputeProminence(config, averageVowel);
    ComputeRates(config);
    ComputeStressCategories(config);
}

// Relates each vowel's score to the mean score around it, so 1.5 times the mean gives 0.5 before
// bonuses. This makes stress independent of the recording level.
void MvStressDetector::ComputeProminence(const MvGestureConfig& config, float averageVowel)
{
    const int32_t n = static_cast<int32_t>(m_syllables.Length());
    for (int32_t i = 0; i < n; ++i)
    {
        MvSyllableInfo& unit = m_syllables[static_cast<uint32_t>(i)];
        if (!IsVowelRecord(unit))
            continue;
        float sum = 0.0f;
        int32_t count = 0;
        bool forwardOpen = true;
        bool backwardOpen = true;
        // At k = 0 both directions meet the unit itself, so its score normally enters twice: a
        // score of 4 between two neighbours of 1 gives a mean of 2.5 and a prominence of 0.6.
        for (int32_t k = 0; k < config.prominenceNeighbours; ++k)
        {
            if (i + k < n)
            {
                const MvSyllableInfo& j = m_syllables[static_cast<uint32_t>(i + k)];
                // Once a pause has closed a direction, vowels beyond it no longer count, even
                // those within the allowed gap.
                if (IsVowelRecord(j) && j.startTime - unit.endTime <= config.prominenceMaxGap && forwardOpen)
                {
                    sum += Score(j, config);
                    ++count;
                }
                else if (j.IsPause() && j.duration > config.shortPauseDuration)
                    forwardOpen = false;
            }
            if (i - k >= 0)
            {
                const MvSyllableInfo& j = m_syllables[static_cast<uint32_t>(i - k)];
                if (IsVowelRecord(j) && unit.startTime - j.endTime <= config.prominenceMaxGap && backwardOpen)
                {
                    sum += Score(j, config);
                    ++count;
                }
                else if (j.IsPause() && j.duration > config.shortPauseDuration)
                    backwardOpen = false;
            }
        }
        // Digital silence leaves no power to compare with: nothing stands out.
        const float mean = count ? sum / static_cast<float>(count) : 0.0f;
        // With nothing to compare, for instance when no neighbours are configured, the unit gets
        // exactly the threshold and so still counts as stressed.
        unit.prominence = count == 0 ? config.stressThreshold : (mean > 0.0f ? Score(unit, config) / mean - 1.0f : 0.0f);
        if (m_pitchEnabled && unit.pitchLevel == MPL_High)
            unit.prominence += config.highPitchBonus;
        if (unit.duration > averageVowel)
            unit.prominence += config.longSyllableBonus;
    }
}

// Derives the mean phoneme length around each unit and maps it linearly onto the scale range. With
// durations from 0.05 to 0.15, a mean of 0.1 lands halfway between the two scales.
void MvStressDetector::ComputeRates(const MvGestureConfig& config)
{
    const int32_t phonemes = static_cast<int32_t>(MvTimelineNumPhonemes(*m_timeline));
    const MvRange& durations = config.phonemeDurationRange;
    const MvRange& scales = config.rateScaleRange;
    for (MvSyllableInfo& unit : m_syllables)
    {
        // A window of 5 around phoneme 10 covers 8 to 12, an even window of 4 covers 8 to 11.
        // Positions outside the timeline and silences are skipped rather than counted as zero.
        const int32_t first = unit.phonemeIndex - config.rateWindow / 2;
        int32_t count = 0;
        float total = 0.0f;
        for (int32_t p = first; p < first + config.rateWindow; ++p)
        {
            if (p < 0 || p >= phonemes || MvTimelinePhoneme(*m_timeline, static_cast<uint32_t>(p)) == 0)
                continue;
            total += MvTimelineDuration(*m_timeline, static_cast<uint32_t>(p));
            ++count;
        }
        // No timed speech around the unit counts as the slowest rate.
        unit.speechRate = count > 0 && total > 0.0f ? static_cast<float>(count) / total : 0.0f;
        float mean = unit.speechRate > 0.0f ? 1.0f / unit.speechRate : durations.max;
        // Clamping keeps the scale within its range even for extremely fast or slow speech.
        mean = mean < durations.min ? durations.min : (mean > durations.max ? durations.max : mean);
        const float span = durations.max - durations.min;
        // An empty duration range would divide by zero; each unit then gets the lower scale.
        const float u = span != 0.0f ? (mean - durations.min) / span : 0.0f;
        unit.rateScale = u * (scales.max - scales.min) + scales.min;
    }
}

// Sorts the stressed vowels by their distance to neighbouring stresses and by pauses. The tests
// further down are ranked: an earlier match hides a later one, so a stress that is both quick and
// final is Final.
void MvStressDetector::ComputeStressCategories(const MvGestureConfig& config)
{
    MvArray<uint32_t> stressed;
    for (uint32_t i = 0; i < m_syllables.Length(); ++i)
        if (IsVowelRecord(m_syllables[i]) && m_syllables[i].prominence >= config.stressThreshold)
            stressed.PushBack(i);
    // Starts true so that the first stress of the utterance is Initial, as is each one that
    // follows a Final.
    bool afterFinal = true;
    for (uint32_t s = 0; s < stressed.Length(); ++s)
    {
        MvSyllableInfo& unit = m_syllables[stressed[s]];
        bool quick = false;
        bool isolated = true;
        // Called for the gap before and the gap after. One small gap is enough for quick, while
        // isolated survives only if no gap is below its limit.
        auto judge = [&](float gap) {
            if (gap < config.quickGap)
                quick = true;
            if (gap < config.isolatedGap)
                isolated = false;
        };
        if (s > 0)
            judge(unit.startTime - m_syllables[stressed[s - 1]].endTime);
        // The last stress counts as followed by a pause, since no further stress comes after it.
        bool pauseFollows = s + 1 == stressed.Length();
        if (!pauseFollows)
        {
            judge(m_syllables[stressed[s + 1]].startTime - unit.endTime);
            // Looks only at records between the two stresses, where a pause of exactly
            // longPauseDuration already counts.
            for (uint32_t j = stressed[s] + 1; j < stressed[s + 1] && !pauseFollows; ++j)
                pauseFollows = m_syllables[j].IsPause() && m_syllables[j].duration >= config.longPauseDuration;
        }
        if (afterFinal)
            unit.stressCategory = MSC_Initial;
        else if (pauseFollows)
            unit.stressCategory = MSC_Final;
        else if (quick)
            unit.stressCategory = MSC_Quick;
        else if (isolated)
            unit.stressCategory = MSC_Isolated;
        else
            unit.stressCategory = MSC_Normal;
        afterFinal = unit.stressCategory == MSC_Final;
    }
}

MV_NAMESPACE_END

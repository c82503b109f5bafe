/*
 * Holds the process-wide option values, limits the audio cache size and restores the general
 * options. Accessors go through one shared object, so a change is seen by later readers at once.
 */
#include "app/MvStudioOptions.h"

#include "console/MvConsoleLog.h"
#include "session/MvStudioAudioCache.h"

MV_NAMESPACE_BEGIN

MvStudioOptionValues& MvStudioOptions::Values()
{
    // Built on first use, so other static initialisers can call it too.
    static MvStudioOptionValues values;
    return values;
}

void MvStudioOptions::SetMaxAudioCacheMegabytes(int32_t megabytes)
{
    // The cast lets one comparison catch both ends: -1 becomes 4294967295, is above 1024 and is
    // clamped to 1024.
    uint32_t limit = static_cast<uint32_t>(megabytes);
    if (limit > kMaxAudioCacheMegabytes)
    {
        MvConsoleWarn("Clamping MaxAudioCacheMegabytes from %d to the maximum allowed value of %d", megabytes,
                      static_cast<int>(kMaxAudioCacheMegabytes));
        limit = kMaxAudioCacheMegabytes;
    }
    Values().maxAudioCacheMegabytes = limit;
    // GetMaxAudioCacheBytes reads the value stored just above, so the store must come first.
    // Without a cache the value is simply kept.
    if (MvStudioAudioCache* cache = MvStudioAudioCache::Get())
        cache->SetLimitBytes(GetMaxAudioCacheBytes());
}

void MvStudioOptions::SetDefaults()
{
    MvStudioOptionValues& values = Values();
    // Copied field by field because assigning the whole struct would also reset folders, workspace
    // mode and window layout. A new general option needs its own line here.
    const MvStudioOptionValues defaults;
    values.phoneticAlphabet = defaults.phoneticAlphabet;
    values.defaultAnalysisLanguage = defaults.defaultAnalysisLanguage;
    values.defaultTextEncodingHint = defaults.defaultTextEncodingHint;
    values.showDragAndDropAnalysisWarnings = defaults.showDragAndDropAnalysisWarnings;
    values.minValueColour = defaults.minValueColour;
    values.zeroValueColour = defaults.zeroValueColour;
    values.maxValueColour = defaults.maxValueColour;
    values.lowPhonemeConfidenceColour = defaults.lowPhonemeConfidenceColour;
    values.highPhonemeConfidenceColour = defaults.highPhonemeConfidenceColour;
    values.overlayColour = defaults.overlayColour;
    values.focusedWidgetColour = defaults.focusedWidgetColour;
    values.timelineGridFormat = defaults.timelineGridFormat;
    values.snapToFrame = defaults.snapToFrame;
    values.phonemeBarHeight = defaults.phonemeBarHeight;
    values.unicodeFontName = defaults.unicodeFontName;
    values.maxAudioCacheMegabytes = defaults.maxAudioCacheMegabytes;
    values.defaultFrameRate = defaults.defaultFrameRate;
}

MV_NAMESPACE_END

/*
 * Collects the configuration files that apply to an audio path and merges them into one result.
 * Derive walks the list from GetCandidates, takes each file from m_table or parses it on first
 * sight, and merges from the outermost folder inwards, so the nearest file wins. The table owns
 * the parsed objects until the cache is destroyed.
 */
#include "session/MvStudioAnalysisConfigCache.h"

#include <filesystem>
#include <string>
#include <system_error>

MV_NAMESPACE_BEGIN

MvStudioAnalysisConfigCache::MvStudioAnalysisConfigCache(const MvStudioAnalysisConfigNames& names) : m_names(names) {}

MvStudioAnalysisConfigCache::~MvStudioAnalysisConfigCache()
{
    // Null entries are deleted too, which has no effect.
    for (auto it = m_table.Begin(); it != m_table.End(); ++it)
        delete it.GetValue();
    m_table.Clear();
}

MvArray<MvString> MvStudioAnalysisConfigCache::GetCandidates(const MvString& audioPath)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path audio = fs::absolute(fs::path(audioPath.GetData()), error);
    // If the path can't be made absolute it is placed under the root, so no candidate is relative.
    if (error)
        audio = fs::path("/") / fs::path(audioPath.GetData());
    // Works on the text alone: "/a/x/../b.wav" becomes "/a/b.wav", and folder x is not searched.
    audio = audio.lexically_normal();

    MvArray<MvString> candidates;
    std::string folder = "/";
    candidates.PushBack(MvString((folder + kMvAnalysisConfigFileName).c_str()));
    const fs::path parent = audio.parent_path();
    for (const fs::path& part : parent.relative_path())
    {
        if (part.empty())
            continue;
        folder += part.string();
        folder += '/';
        candidates.PushBack(MvString((folder + kMvAnalysisConfigFileName).c_str()));
    }
    fs::path own = audio;
    // Replaces the audio's extension and adds the dot: "/a/b.wav" looks for
    // "/a/b.mvanalysis-config".
    own.replace_extension(kMvAnalysisConfigExtension);
    candidates.PushBack(MvString(own.string().c_str()));
    return candidates;
}

void MvStudioAnalysisConfigCache::Derive(const MvString& audioPath, MvStudioAnalysisConfig& out)
{
    MvStudioAnalysisConfig accumulated;
    for (const MvString& candidate : GetCandidates(audioPath))
    {
        auto found = m_table.Find(candidate);
        MvStudioAnalysisConfig* config;
        if (found == m_table.End())
        {
            config = MvStudioAnalysisConfig::ParseFile(candidate, m_names);
            ++m_parseCount;
            // Null is stored as well, so an absent file is not tried again for the next audio.
            m_table.Insert(candidate, config);
        }
        else
            config = found.GetValue();
        if (config)
            accumulated.Merge(candidate, *config);
    }
    // Replaces the whole of out, including settings it held before.
    out = accumulated;
}

MV_NAMESPACE_END

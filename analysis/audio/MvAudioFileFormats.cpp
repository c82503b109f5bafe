/*
 * Asks libsndfile for its major formats and keeps their extensions and names in two file-wide
 * lists that grow in step. Each getter builds both lists on first use, and the extension test goes
 * through the same getter. Releasing the lists ends the life of references handed out earlier; a
 * later call builds them again.
 */
#include "analysis/audio/MvAudioFileFormats.h"

#include <sndfile.h>

MV_NAMESPACE_BEGIN

namespace {

MvArray<MvString>* g_extensions = nullptr;
MvArray<MvString>* g_names = nullptr;

void BuildFormatLists()
{
    // One pointer stands for both lists, since they are created and released together.
    if (g_extensions)
        return;
    int count = 0;
    sf_command(nullptr, SFC_GET_FORMAT_MAJOR_COUNT, &count, sizeof(count));
    if (count < 0)
        count = 0;
    g_extensions = new MvArray<MvString>();
    g_names = new MvArray<MvString>();
    // Room for the two extra spellings added below.
    g_extensions->Reserve(static_cast<uint32_t>(count) + 2);
    g_names->Reserve(static_cast<uint32_t>(count) + 2);
    for (int i = 0; i < count; ++i)
    {
        SF_FORMAT_INFO info = {};
        // On input the format field carries the index; libsndfile overwrites it with the format
        // code and fills in the name and extension.
        info.format = i;
        sf_command(nullptr, SFC_GET_FORMAT_MAJOR, &info, sizeof(info));
        const MvString extension(info.extension);
        const MvString name(info.name);
        g_extensions->PushBack(extension);
        g_names->PushBack(name);
        // Both spellings of these extensions are common; the names stay parallel.
        if (extension == "aiff")
            g_extensions->PushBack(MvString("aif"));
        else if (extension == "oga")
            g_extensions->PushBack(MvString("ogg"));
        if (name.Find(MvString("AIFF")) != MvString::kNpos || name.Find(MvString("OGG")) != MvString::kNpos)
            g_names->PushBack(name);
    }
}

}  // namespace

const MvArray<MvString>& MvAudioFileGetSupportedExtensions()
{
    BuildFormatLists();
    return *g_extensions;
}

const MvArray<MvString>& MvAudioFileGetSupportedFormatNames()
{
    BuildFormatLists();
    return *g_names;
}

bool MvAudioFileIsSupportedExtension(const MvString& path)
{
    const MvString extension = path.AfterLast('.');
    for (const MvString& entry : MvAudioFileGetSupportedExtensions())
        if (entry == extension)
            return true;
    return false;
}

void MvAudioFileReleaseFormatLists()
{
    delete g_extensions;
    g_extensions = nullptr;
    delete g_names;
    g_names = nullptr;
}

MV_NAMESPACE_END

/*
 * Keeps an animation's names, options, language and extra texts in memory, and its audio, analysis
 * text and word list in a block that can be read on demand. Serialize goes to Write or Read, and
 * Read either loads the block at once or skips it and registers the object as a lazy loader. The
 * block's getters call Load first, which reads it when m_loaded is false, and Unload frees it
 * again. The block's setters turn m_loaded on, so a later Load leaves their values alone.
 */
#include "session/MvAnimUserData.h"

#include <ctime>

#include "analysis/audio/MvAudio.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/core/MvArchive.h"
#include "session/MvLanguageInfo.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvAnimUserData, MvNamedObject, 9)

MvArchive& operator<<(MvArchive& archive, MvAnimUserDataOption& option)
{
    return archive << option.name << option.value;
}

namespace {

// Takes the pointer by reference so the caller's member is null afterwards. With a null archive
// the object is deleted but no object table is touched.
template <typename T>
void DeleteOwned(T*& object, MvArchive* archive)
{
    if (!object)
        return;
    // A later Load creates the object anew instead of finding this one.
    if (archive)
    {
        const uint32_t index = archive->GetObjectIndex(object);
        if (index != MvArchive::kNoIndex)
            archive->ReplaceObject(nullptr, index);
    }
    delete object;
    object = nullptr;
}

}  // namespace

MvAnimUserData::MvAnimUserData() : m_language(DefaultLanguage()) {}

MvAnimUserData::~MvAnimUserData()
{
    // Must run before the members go: the archive's table would otherwise keep pointers to the
    // deleted objects.
    ReleaseBlock(GetArchive());
    if (MvArchive* archive = GetArchive())
        archive->RemoveLazyLoader(this);
}

// The first language marked as default wins; an empty string means none was marked.
MvString MvAnimUserData::DefaultLanguage()
{
    MvArray<MvLanguageInfo> languages;
    MvSessionProxy::QueryLanguageInfo(languages);
    for (const MvLanguageInfo& language : languages)
        if (language.isDefault)
            return language.name;
    return MvString();
}

void MvAnimUserData::Serialize(MvArchive& archive)
{
    MvNamedObject::Serialize(archive);
    m_storedVersion = archive.SerializeClassVersion("MvAnimUserData");
    if (archive.IsSaving())
        Write(archive);
    else
        Read(archive, m_storedVersion);
}

void MvAnimUserData::Write(MvArchive& archive)
{
    // A block that was never read is written complete.
    Load();
    archive << m_groupName << m_animName;
    archive << m_options;
    archive << m_userFlag << m_timeStamp << m_language << m_extraText1 << m_extraText2;
    uint32_t length = 0;
    if (archive.GetMode() == MAM_Collect)
    {
        // The collecting pass counts bytes only: no position to go back to.
        archive << length;
        SerializeBlock(archive, 9);
        return;
    }
    const uint32_t field = archive.Tell();
    archive << length;
    SerializeBlock(archive, 9);
    const uint32_t end = archive.Tell();
    // The length excludes its own four bytes: with the field at 200 and the end at 260 it is 56.
    // It is known only after the block is written, hence the seek back to fill it in.
    length = end - field - 4;
    archive.Seek(field);
    archive << length;
    archive.Seek(end);
}

void MvAnimUserData::Read(MvArchive& archive, uint16_t version)
{
    if (version >= 6)
    {
        archive << m_groupName << m_animName;
    }
    else
    {
        // "Group.Anim.Part": the group before the first '.', the rest
        // without its dots.
        const MvString& name = GetNameAsString();
        // "Group.Anim.Part" gives the group "Group" and the animation "AnimPart". A name without a
        // dot becomes the group and leaves the animation empty.
        const uint32_t dot = name.FindFirst('.');
        MvString anim;
        if (dot != MvString::kNpos)
            for (uint32_t i = dot + 1; i < name.Length(); ++i)
                if (name[i] != '.')
                    anim += name[i];
        m_groupName = dot == MvString::kNpos ? name : name.Substring(0, dot);
        m_animName = anim;
    }
    archive << m_options;
    // Values that are no longer kept must still be read, or every later field would be taken from
    // the wrong position.
    if (version >= 4 && version <= 8)
    {
        bool obsolete = false;
        archive << obsolete;
    }
    if (version >= 7)
        archive << m_userFlag;
    else
        m_userFlag = true;
    if (version >= 1)
        archive << m_timeStamp;
    else
        m_timeStamp = static_cast<int32_t>(std::time(nullptr));
    if (version >= 2)
        archive << m_language;
    if (version >= 2 && version <= 7)
    {
        MvString obsolete1;
        MvString obsolete2;
        archive << obsolete1 << obsolete2;
    }
    if (version >= 8)
        archive << m_extraText1;
    if (version >= 4)
        archive << m_extraText2;
    if (m_language == MvString("USEnglish"))
        m_language = "American English";
    // Versions 0 and 1 store no language and keep the constructor's default; this covers a stored
    // but empty one.
    if (m_language.IsEmpty())
        m_language = DefaultLanguage();

    uint32_t stored = 0;
    archive << stored;
    if (archive.GetMode() == MAM_Load)
    {
        // The block is read right here without registering a lazy loader, so Unload must not drop
        // it.
        m_unloadable = false;
        SerializeBlock(archive, version);
        m_loaded = true;
        return;
    }
    // Deferred: remember where the block starts and skip it. Versions 0 to
    // 4 store the block's end, later ones its length.
    ReleaseBlock(nullptr);
    m_loaded = false;
    archive.AddLazyLoader(this);
    // With the block starting at 100, version 5 stores 40 and version 4 stores 140; both end at
    // 140.
    const uint32_t end = version >= 5 ? archive.Tell() + stored : stored;
    // The second test catches an end before the block, including a sum that wrapped around.
    if (end > archive.Tell() + archive.GetBytesLeft() || end < archive.Tell())
    {
        archive.SetError(MV_ERROR_INVALID_ARCHIVE);
        return;
    }
    archive.Seek(end);
}

// Reading and writing share this order: audio, text, word list. The version matters only when
// loading, where versions up to 2 hold the text as a narrow string.
void MvAnimUserData::SerializeBlock(MvArchive& archive, uint16_t version)
{
    MvSerializeOwnedObject(archive, m_audio);
    if (archive.IsLoading() && version <= 2)
    {
        MvString narrow;
        archive << narrow;
        m_analysisText = MvWString(narrow.GetData());
    }
    else
    {
        archive << m_analysisText;
    }
    MvSerializeOwnedObject(archive, m_phonWordList);
}

void MvAnimUserData::Load()
{
    MvArchive* archive = GetArchive();
    if (m_loaded || !archive)
        return;
    // The position is restored afterwards, so a getter can trigger this without disturbing other
    // use of the archive.
    const uint32_t back = archive->Tell();
    archive->Seek(static_cast<uint32_t>(GetPosition()));
    SerializeBlock(*archive, m_storedVersion);
    m_loaded = true;
    archive->Seek(back);
}

void MvAnimUserData::Unload()
{
    MvArchive* archive = GetArchive();
    if (!m_loaded || !m_unloadable || !archive)
        return;
    // Passing the archive clears the table entries too, so the next Load builds new objects.
    ReleaseBlock(archive);
    m_loaded = false;
}

void MvAnimUserData::ReleaseBlock(MvArchive* archive)
{
    DeleteOwned(m_audio, archive);
    DeleteOwned(m_phonWordList, archive);
    m_analysisText = MvWString();
}

void MvAnimUserData::SetNames(const MvString& group, const MvString& anim)
{
    m_groupName = group;
    m_animName = anim;
}

// May return null. The object stays owned here, and the pointer dangles after Unload or SetAudio.
MvAudio* MvAnimUserData::GetAudio()
{
    Load();
    return m_audio;
}

const MvWString& MvAnimUserData::GetAnalysisText()
{
    Load();
    return m_analysisText;
}

MvPhonWordList* MvAnimUserData::GetPhonWordList()
{
    Load();
    return m_phonWordList;
}

bool MvAnimUserData::GetUserFlag()
{
    Load();
    return m_userFlag;
}

int32_t MvAnimUserData::GetTimeStamp()
{
    Load();
    return m_timeStamp;
}

// Stores a copy, so the caller keeps its own object; null just removes the current audio.
void MvAnimUserData::SetAudio(const MvAudio* audio)
{
    DeleteOwned(m_audio, GetArchive());
    if (audio)
    {
        m_audio = new MvAudio;
        *m_audio = *audio;
    }
    m_loaded = true;
}

void MvAnimUserData::SetPhonWordList(const MvPhonWordList* list)
{
    DeleteOwned(m_phonWordList, GetArchive());
    if (list)
    {
        m_phonWordList = new MvPhonWordList;
        *m_phonWordList = *list;
    }
    m_loaded = true;
}

void MvAnimUserData::SetAnalysisText(const MvWString& text)
{
    m_analysisText = text;
    m_loaded = true;
}

void MvAnimUserData::SetUserFlag(bool flag)
{
    m_userFlag = flag;
    m_loaded = true;
}

void MvAnimUserData::SetTimeStamp(int32_t stamp)
{
    m_timeStamp = stamp;
    m_loaded = true;
}

// An option that was never set answers false, the same as one set to false.
bool MvAnimUserData::GetOption(const MvName& name) const
{
    for (const MvAnimUserDataOption& option : m_options)
        if (option.name == name)
            return option.value;
    return false;
}

// Overwrites the first entry with this name and appends only when there is none, so repeated calls
// do not grow the list.
void MvAnimUserData::SetOption(const MvName& name, bool value)
{
    for (MvAnimUserDataOption& option : m_options)
        if (option.name == name)
        {
            option.value = value;
            return;
        }
    m_options.PushBack(MvAnimUserDataOption{name, value});
}

MV_NAMESPACE_END

#pragma once
// A per-animation record that older archives hold: the animation's group
// and name, named options, the analysis language, two free texts and a
// deferred block (the audio, the analysis text and the phoneme and word
// list) stored with its length in front, so that a reader can read it at
// once or skip it and read it on first use. The studio reads it and does
// not edit it.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvLazyLoader.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvNamedObject.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvAudio;
class MvPhonWordList;

struct MvAnimUserDataOption
{
    MvName name;
    bool value = false;
};

// The name, then the value as a 4-byte bool.
MvArchive& operator<<(MvArchive& archive, MvAnimUserDataOption& option);

class MvAnimUserData : public MvNamedObject, public MvLazyLoader
{
    MV_DECLARE_CLASS(MvAnimUserData)

public:
    MvAnimUserData();
    MvAnimUserData(const MvAnimUserData&) = delete;
    MvAnimUserData& operator=(const MvAnimUserData&) = delete;
    ~MvAnimUserData() override;

    void Serialize(MvArchive& archive) override;
    void Load() override;
    void Unload() override;

    void SetNames(const MvString& group, const MvString& anim);
    const MvName& GetGroupName() const { return m_groupName; }
    const MvName& GetAnimName() const { return m_animName; }
    MvAudio* GetAudio();
    const MvWString& GetAnalysisText();
    MvPhonWordList* GetPhonWordList();
    bool GetUserFlag();
    int32_t GetTimeStamp();
    void SetAudio(const MvAudio* audio);
    void SetPhonWordList(const MvPhonWordList* list);
    void SetAnalysisText(const MvWString& text);
    void SetUserFlag(bool flag);
    void SetTimeStamp(int32_t stamp);
    bool GetOption(const MvName& name) const;
    void SetOption(const MvName& name, bool value);
    void ClearOptions() { m_options.Clear(); }
    const MvString& GetLanguage() const { return m_language; }
    void SetLanguage(const MvString& language) { m_language = language; }
    const MvString& GetExtraText1() const { return m_extraText1; }
    void SetExtraText1(const MvString& text) { m_extraText1 = text; }
    const MvString& GetExtraText2() const { return m_extraText2; }
    void SetExtraText2(const MvString& text) { m_extraText2 = text; }
    void SetUnloadable(bool unloadable) { m_unloadable = unloadable; }
    bool IsUnloadable() const { return m_unloadable; }
    bool IsBlockLoaded() const { return m_loaded; }
    uint16_t GetStoredVersion() const { return m_storedVersion; }

private:
    void Write(MvArchive& archive);
    void Read(MvArchive& archive, uint16_t version);
    // The deferred block's members, read or written in place.
    void SerializeBlock(MvArchive& archive, uint16_t version);
    void ReleaseBlock(MvArchive* archive);
    static MvString DefaultLanguage();

    MvName m_groupName;
    MvName m_animName;
    bool m_userFlag = true;
    int32_t m_timeStamp = 0;
    bool m_unloadable = true;
    MvString m_language;
    MvString m_extraText1;
    MvString m_extraText2;
    MvAudio* m_audio = nullptr;
    MvWString m_analysisText;
    MvPhonWordList* m_phonWordList = nullptr;
    MvArray<MvAnimUserDataOption> m_options;
    uint16_t m_storedVersion = 9;
    bool m_loaded = true;
};

MV_NAMESPACE_END

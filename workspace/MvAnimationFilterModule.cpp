/*
 * Flattens the animation groups of an actor into one list of texts and narrows it by a
 * case-insensitive substring search. Signals about actor, animation and group changes rebuild the
 * list, and each rebuild ends by resetting the filter. The filtered view holds pointers into the
 * full list, so the two must be changed together; lookups by index or by text read the view alone.
 */
#include "workspace/MvAnimationFilterModule.h"

#include <cctype>
#include <cstring>
#include <string>

#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimGroup.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace {

// Byte-wise, as the C library maps each byte.
MvString ToLower(const MvString& text)
{
    std::string lower(text.GetData(), text.Length());
    // The cast to unsigned char comes first because tolower is undefined for negative values,
    // which bytes above 127 have where char is signed.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return MvString(lower.c_str());
}

}  // namespace

MvAnimationFilterModule::MvAnimationFilterModule() : MvModule(kMvAnimationFilterModuleId)
{
    // The notification's own actor: while an actor closes, the session
    // still holds it when it says that no actor is current.
    Connect(m_actorChanged, &MvWidgetMessageTranslator::ActorChangedArgsSignal,
            [this](MvActor* actor) { RebuildEntries(actor); });
    Connect(m_created, &MvWidgetMessageTranslator::CreateAnimSignal,
            [this] { RebuildEntries(MvSessionProxy::GetCurrentActor()); });
    Connect(m_deleted, &MvWidgetMessageTranslator::DeleteAnimSignal,
            [this] { RebuildEntries(MvSessionProxy::GetCurrentActor()); });
    Connect(m_dataChanged, &MvWidgetMessageTranslator::ActorInternalDataChangedArgsSignal,
            [this](MvActorDataChangedFlag flags) {
                // Other kinds of change leave the list alone, and with it the filter the user has
                // typed.
                if (flags & (ADCF_Animations | ADCF_AnimGroups))
                    RebuildEntries(MvSessionProxy::GetCurrentActor());
            });
}

void MvAnimationFilterModule::RebuildEntries(MvActor* actor)
{
    // The view goes first, as its pointers would dangle once the entries are destroyed.
    m_filtered.clear();
    m_entries.clear();
    if (actor)
        for (uint32_t g = 0; g < actor->GetNumAnimGroups(); ++g)
        {
            MvAnimGroup& group = actor->GetAnimGroup(g);
            for (auto it = group.BeginAnims(); it != group.EndAnims(); ++it)
            {
                const MvAnim* anim = it->value;
                if (!anim)
                    continue;
                Entry entry{group.GetName(), anim->GetName(), MvString(), MvString()};
                entry.text = group.GetNameAsString();
                entry.text += "/";
                entry.text += anim->GetNameAsCstr();
                entry.lowerText = ToLower(entry.text);
                m_entries.push_back(entry);
            }
        }
    m_filtered.reserve(m_entries.size());
    // Empty text is found in every entry, so a rebuild drops the earlier filter and shows the
    // whole list.
    SetFilter(MvString());
}

void MvAnimationFilterModule::SetFilter(const MvString& filter)
{
    m_filtered.clear();
    const MvString lower = ToLower(filter);
    // The group name and slash are searched too: "Face/H" becomes "face/h" and keeps "Face/Happy".
    // List nodes do not move, so the stored addresses hold until the next rebuild.
    for (const Entry& entry : m_entries)
        if (std::strstr(entry.lowerText.GetData(), lower.GetData()))
            m_filtered.push_back(&entry);
}

MvString MvAnimationFilterModule::GetFilteredName(uint32_t index) const
{
    return index < m_filtered.size() ? m_filtered[index]->text : MvString();
}

bool MvAnimationFilterModule::FindEntry(const MvString& text, MvName& group, MvName& anim) const
{
    // Entries hidden by the filter are not found. Should group "a/b" with animation "c" and group
    // "a" with "b/c" both exist, they share the text "a/b/c" and the earlier one wins.
    for (const Entry* entry : m_filtered)
        if (entry->text == text)
        {
            group = entry->group;
            anim = entry->anim;
            return true;
        }
    return false;
}

MV_NAMESPACE_END

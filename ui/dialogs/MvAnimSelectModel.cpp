/*
 * Copies the filter module's narrowed entries into a local list and turns a chosen row back into a
 * group and an animation name. SetFilter has to run before Choose, which indexes the copy made
 * there. The filter is set on the module itself, not on something private to this model.
 */
#include "ui/dialogs/MvAnimSelectModel.h"

#include "workspace/MvAnimationFilterModule.h"
#include "workspace/MvModuleManager.h"

MV_NAMESPACE_BEGIN

namespace {

MvAnimationFilterModule* FindFilterModule()
{
    MvModuleManager* manager = MvModuleManager::Get();
    return manager ? dynamic_cast<MvAnimationFilterModule*>(manager->FindModule(kMvAnimationFilterModuleId)) : nullptr;
}

}  // namespace

MvAnimSelectModel::MvAnimSelectModel(MvAnimationFilterModule* module)
    : m_module(module ? module : FindFilterModule()), m_group(MvName()), m_anim(MvName())
{
}

bool MvAnimSelectModel::SetFilter(const std::string& text)
{
    if (!m_module)
        return false;
    m_module->SetFilter(MvString(text.data(), static_cast<uint32_t>(text.size())));
    m_items.clear();
    m_items.reserve(m_module->GetNumFiltered());
    for (uint32_t i = 0; i < m_module->GetNumFiltered(); ++i)
    {
        const MvString name = m_module->GetFilteredName(i);
        m_items.emplace_back(name.GetData(), name.Length());
    }
    return true;
}

bool MvAnimSelectModel::Choose(int32_t selected)
{
    if (!m_module)
        return false;
    // Both names are cleared first, so row -1 or a row past the end returns false instead of the
    // names of an earlier choice.
    m_group = MvName();
    m_anim = MvName();
    if (selected >= 0 && static_cast<size_t>(selected) < m_items.size())
    {
        const std::string& text = m_items[static_cast<size_t>(selected)];
        m_module->FindEntry(MvString(text.data(), static_cast<uint32_t>(text.size())), m_group, m_anim);
    }
    return m_group != MvName() && m_anim != MvName();
}

MV_NAMESPACE_END

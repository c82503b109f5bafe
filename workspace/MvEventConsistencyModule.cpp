#include "workspace/MvEventConsistencyModule.h"

#include "runtime/actor/MvActorInstance.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr uint32_t kRelinkFlags =
    ADCF_FaceGraph | ADCF_Curves | ADCF_Animations | ADCF_AnimGroups | ADCF_Take | ADCF_AnimationBounds;
// What changes the bindings or the animations events link to: with none of
// these, only takes (and the bounds that follow them) changed.
constexpr uint32_t kWholeRelinkFlags = ADCF_FaceGraph | ADCF_Curves | ADCF_Animations | ADCF_AnimGroups;

}  // namespace

MvEventConsistencyModule::MvEventConsistencyModule() : MvModule(kMvNoModuleId)
{
    Connect(m_created, &MvWidgetMessageTranslator::CreateAnimSignal, [] { RelinkEvents(); });
    Connect(m_deleted, &MvWidgetMessageTranslator::DeleteAnimSignal, [] { RelinkEvents(); });
    Connect(m_dataChanged, &MvWidgetMessageTranslator::ActorInternalDataChangedArgsSignal,
            [](MvActorDataChangedFlag flags) {
                if (flags & kWholeRelinkFlags)
                    RelinkEvents();
                else if (flags & kRelinkFlags)
                    RelinkEventTakes();
            });
}

void MvEventConsistencyModule::RelinkEvents()
{
    MvActorInstance* instance = nullptr;
    if (MvSessionProxy::GetCurrentActor() && MvSessionProxy::GetActorInstance(instance) && instance)
        instance->RelinkClientEvents();
}

void MvEventConsistencyModule::RelinkEventTakes()
{
    // An event added to a take links on its own, where relinking every
    // event of the take made each add cost the whole take.
    MvActorInstance* instance = nullptr;
    if (MvSessionProxy::GetCurrentActor() && MvSessionProxy::GetActorInstance(instance) && instance)
        instance->RelinkClientEventTakes();
}

MV_NAMESPACE_END

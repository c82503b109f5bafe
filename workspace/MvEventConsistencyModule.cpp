#include "workspace/MvEventConsistencyModule.h"

#include "runtime/actor/MvActorInstance.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr uint32_t kRelinkFlags =
    ADCF_FaceGraph | ADCF_Curves | ADCF_Animations | ADCF_AnimGroups | ADCF_Take | ADCF_AnimationBounds;

}  // namespace

MvEventConsistencyModule::MvEventConsistencyModule() : MvModule(kMvNoModuleId)
{
    Connect(m_created, &MvWidgetMessageTranslator::CreateAnimSignal, [] { RelinkEvents(); });
    Connect(m_deleted, &MvWidgetMessageTranslator::DeleteAnimSignal, [] { RelinkEvents(); });
    Connect(m_dataChanged, &MvWidgetMessageTranslator::ActorInternalDataChangedArgsSignal,
            [](MvActorDataChangedFlag flags) {
                if (flags & kRelinkFlags)
                    RelinkEvents();
            });
}

void MvEventConsistencyModule::RelinkEvents()
{
    MvActorInstance* instance = nullptr;
    if (MvSessionProxy::GetCurrentActor() && MvSessionProxy::GetActorInstance(instance) && instance)
        instance->RelinkClientEvents();
}

MV_NAMESPACE_END

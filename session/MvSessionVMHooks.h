#pragma once
// The command engine's hooks that belong to the session: the notification
// holds and the combined announcement around a batch, the main window's
// refresh after each accepted line, the face graph compile put off until
// the outermost line ends, the close request and the actor path of
// scripts. The application derives its hooks from this class and adds
// the layers above the session.

#include "console/MvVMHooks.h"

MV_NAMESPACE_BEGIN

class MvSessionVMHooks : public MvVMHooks
{
public:
    void UpdateMainWindow() override;
    void OuterCommandLineEnded() override;
    void UndoHistoryFlushing() override;
    void SetNoActorDataChangedMessages(bool hold) override;
    void ActorInternalDataChanged(uint32_t flags) override;
    void SetNoRefreshMessages(bool hold) override;
    void Refresh() override;
    void HoldPhonemeMappingChanged() override;
    void ReleasePhonemeMappingChanged() override;
    void ExitApplication() override;
    MvString GetActorPath() override;
    MvDeveloperOptionResult RunDeveloperOption(const MvString& longName, const MvCommandArgList& args,
                                               MvDeveloperCommand& command) override;
};

MV_NAMESPACE_END

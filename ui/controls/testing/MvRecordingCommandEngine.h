#pragma once
// A command engine that runs nothing and keeps every line it is given, for
// views whose edits are command lines.

#include <string>
#include <vector>

#include "session/MvCommandExecutor.h"

MV_NAMESPACE_BEGIN

class MvRecordingCommandEngine : public MvCommandExecutor
{
public:
    bool ExecuteCommand(const MvString& line) override
    {
        lines.emplace_back(line.GetData());
        return succeed;
    }
    bool LastCommandSucceeded() const override { return succeed; }
    bool CanUndo() const override { return !lines.empty(); }
    void FlushUndoRedo() override { ++flushes; }

    std::vector<std::string> lines;
    bool succeed = true;
    int flushes = 0;
};

MV_NAMESPACE_END

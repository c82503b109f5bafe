#pragma once
// Base of every console command. A command sets the flags it needs in its
// constructor, reads its arguments in Execute and keeps in its own fields
// what Undo must restore. The engine creates one object per command line
// through the registered factory and sets its command text: the line with a
// trailing semicolon.

#include "console/MvCommandArgList.h"
#include "console/MvCommandResult.h"
#include "runtime/core/MvObject.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvCommand : public MvObject
{
    MV_DECLARE_CLASS(MvCommand)

public:
    MvCommand() = default;
    MvCommand(const MvCommand&) = delete;
    MvCommand& operator=(const MvCommand&) = delete;
    ~MvCommand() override = default;

    // Commands are never archived.
    void Serialize(MvArchive&) override {}

    virtual MvCommandResult Execute(const MvCommandArgList& args) = 0;
    virtual MvCommandResult Undo() { return MvCommandResult::Success; }
    virtual MvCommandResult Redo() { return MvCommandResult::Success; }
    virtual bool IsUndoable() const { return m_undoable; }
    virtual bool FlushesUndo() const { return m_flushesUndo; }
    virtual bool ShouldEcho() const { return m_echoes; }
    virtual bool ModifiesState() const { return m_modifiesState; }
    // Hidden commands are left out of the help listing.
    bool IsHidden() const { return m_hidden; }

    const MvString& GetCommandText() const { return m_commandText; }
    void SetCommandText(const MvString& text) { m_commandText = text; }

protected:
    bool m_undoable = false;
    bool m_flushesUndo = false;
    bool m_echoes = true;
    bool m_modifiesState = true;
    bool m_hidden = false;

private:
    MvString m_commandText;
};

MV_NAMESPACE_END

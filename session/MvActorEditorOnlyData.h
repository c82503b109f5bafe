#pragma once
// The studio's block inside an actor file: node groups, cameras, workspaces
// and colours (read and written straight through their process-wide
// managers), the selection, the current time, the face-graph view and the
// per-actor settings. Inside the actor it is an opaque byte array holding a
// complete archive of its own.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvError.h"
#include "runtime/core/MvObject.h"
#include "session/MvSessionEditorState.h"

MV_NAMESPACE_BEGIN

class MvStudioSession;

// The workspace list is kept by the workspace manager of the UI; until it
// exists the block carries an empty workspace list.
class MvWorkspaceSerializer
{
public:
    virtual ~MvWorkspaceSerializer() = default;
    virtual void Serialize(MvArchive& archive) = 0;
};

class MvActorEditorOnlyData : public MvObject
{
    MV_DECLARE_CLASS(MvActorEditorOnlyData)

public:
    MvActorEditorOnlyData() = default;
    explicit MvActorEditorOnlyData(const MvStudioSession& session) { CopyFromSession(session); }

    void CopyFromSession(const MvStudioSession& session);
    void ApplyToSession(MvStudioSession& session) const;

    // Replaces the contents of bytes with the block.
    MV_ERROR SaveToBytes(MvArray<unsigned char>& bytes);
    // Never reads past the block; on an error the caller keeps the defaults.
    MV_ERROR LoadFromBytes(const MvArray<unsigned char>& bytes);

    void Serialize(MvArchive& archive) override;

    const MvSessionEditorState& GetState() const { return m_state; }
    MvSessionEditorState& GetState() { return m_state; }

    // The workspace block's owner; null writes and reads an empty list.
    static void SetWorkspaceSerializer(MvWorkspaceSerializer* serializer);

private:
    void SerializeFaceGraphView(MvArchive& archive);

    MvSessionEditorState m_state;
};

MV_NAMESPACE_END

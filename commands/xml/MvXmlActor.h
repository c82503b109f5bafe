#pragma once
// The XML actor library: reads an XML actor file into an existing actor and
// writes an actor to such a file. It knows nothing of its host; it reports
// progress and exchanges editor-only data through the interfaces it is
// given, and logs through the runtime log.

#include <cstdint>

#include "commands/xml/MvXmlActorEditorDataProviderInterface.h"
#include "commands/xml/MvXmlActorEditorDataReceptorInterface.h"
#include "commands/xml/MvXmlActorProgressReporterInterface.h"

MV_NAMESPACE_BEGIN

class MvActor;

namespace MvXmlActor {

// The format version the writer writes. Files before it carry no usable
// canvas positions: a host lays their face graph out itself.
constexpr int32_t kCurrentVersion = 2150;
inline bool NeedsFaceGraphLayout(int32_t version) { return version < kCurrentVersion; }

// True when the file was read (elements may still have been left out, each
// with its message); false when it could not be loaded, is no well-formed
// XML or has no actor root, and then the actor is untouched. Null reporter
// or receptor: nothing is reported.
bool Import(MvActor& actor, const char* path, ProgressReporterInterface* reporter,
            EditorDataReceptorInterface* receptor);

// True when the file was written; the target is replaced only then. Without
// a provider, nodes sit at (0, 0) and the editor-only actor attributes are
// empty. systemError, when given, receives the system's error number of a
// failed write (0 when there is none).
bool Export(MvActor& actor, const char* path, ProgressReporterInterface* reporter,
            EditorDataProviderInterface* provider, int* systemError = nullptr);

}  // namespace MvXmlActor
MV_NAMESPACE_END

#pragma once
// The steps of the import, one per element kind, and what they share.
// Private to the library (and its tests).

#include <string>

#include "commands/xml/MvXmlActorEditorDataReceptorInterface.h"
#include "commands/xml/MvXmlActorProgressReporterInterface.h"
#include "commands/xml/MvXmlActorValues.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvName.h"

namespace tinyxml2 {
class XMLElement;
}

MV_NAMESPACE_BEGIN

class MvActor;
class MvAnimGroup;
class MvBone;

namespace MvXmlActor {

struct ImportContext
{
    MvActor& actor;
    ProgressReporterInterface& reporter;
    EditorDataReceptorInterface& receptor;
};

// A bone element: false (with a warning for a bad transform) when skipped.
bool ImportBone(const tinyxml2::XMLElement* element, MvBone& bone);
void ImportNode(ImportContext& context, const tinyxml2::XMLElement* element);
void ImportLink(ImportContext& context, const tinyxml2::XMLElement* element);
void ImportFaceGraph(ImportContext& context, const tinyxml2::XMLElement* root, const tinyxml2::XMLElement* faceGraph);
void ImportMapping(ImportContext& context, const tinyxml2::XMLElement* mapping);
void ImportAnimGroup(ImportContext& context, const tinyxml2::XMLElement* element);
void ImportAnim(ImportContext& context, MvAnimGroup& group, const tinyxml2::XMLElement* element);
// Regenerates the takes that do not fit their templates; true when any was.
bool ValidateActorEventTakes(MvActor& actor);

std::string Lower(const char* text);
inline bool EqualsNoCase(const char* text, const char* word)
{
    return Lower(text) == Lower(word);
}

// "group/animation" in quotes for log lines, each part shortened.
struct GroupAnimText
{
    GroupAnimText(const MvName& group, const MvName& anim) : group(group.GetAsCstr()), anim(anim.GetAsCstr()) {}
    LogText group;
    LogText anim;
};

inline Logging::MvLogStream& operator<<(Logging::MvLogStream& stream, const GroupAnimText& text)
{
    return stream << "\"" << text.group.Get() << "/" << text.anim.Get() << "\"";
}

}  // namespace MvXmlActor
MV_NAMESPACE_END

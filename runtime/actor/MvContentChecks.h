#pragma once
// Repairs of derived animation data that fell out of step with its source:
// takes that no longer fit their templates, templates whose event ids
// collide; and the digest that tells whether an animation changed since its
// speech analysis.

#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvAnim;
class MvAnimGroup;
class MvEventList;
class MvEventTemplate;

namespace MvContentChecks {

// True when it regenerated the take (and possibly the template).
bool ValidateEventTake(MvActor* actor, const MvName& groupName, MvAnim* anim);
bool ValidateGroupEventTakes(MvActor* actor, MvAnimGroup& group);
// True when the digest of the animation's bytes differs from the stored
// analysis digest; false without editor-only data.
bool ComputeAnimationHash(MvAnim& anim, MvString* stored = nullptr, MvString* current = nullptr);

namespace Internal {

bool TemplateHasEventId(const MvEventTemplate& eventTemplate, int32_t id);
bool AreTemplateIdsUnique(const MvEventTemplate& eventTemplate);
bool IsTakeValid(const MvEventTemplate& eventTemplate, const MvEventList& take);
void NewTake(MvActor* actor, const MvName& groupName, MvAnim* anim);
void CorrectTemplate(MvActor* actor, const MvName& groupName, MvAnim* anim);

}  // namespace Internal

}  // namespace MvContentChecks

// The studio's report of corrected assets (asset kind, asset name); returns
// corrected. Without a report installed only the log line is written.
using MvAssetInconsistencyReportFn = bool (*)(bool corrected, const char* assetKind, const char* assetName);
void MvSetAssetInconsistencyReport(MvAssetInconsistencyReportFn report);
bool MvReportAssetInconsistencies(bool corrected, const char* assetKind, const char* assetName);

bool MvCheckActorContent(MvActor* actor);

MV_NAMESPACE_END

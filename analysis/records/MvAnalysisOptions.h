#pragma once
// What a caller asks of one analysis: the phoneme map, the language, the
// analysis actor and which stages run.

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvPhonemeMap;

// The float that marks an unset time or value.
inline constexpr float kMvAnalysisUnsetValue = -2147483648.0f;

struct MvAnalysisActorSettings
{
    MvAnalysisActorSettings();

    MvArray<MvName> curveNames;       // gesture curves to generate
    MvArray<MvName> eventGroupNames;  // gesture event groups to generate
    bool useAllOutputs;               // refill both lists with every output of the actor
    MvActor* actor;                   // already loaded, not owned; may be null
    MvString actorPath;               // loaded when actor is null or unusable
};

struct MvAnalysisOptions
{
    MvAnalysisOptions();

    MvPhonemeMap* phonemeMap;  // not owned
    MvString language;
    MvAnalysisActorSettings analysisActor;
    bool doCoarticulation;
    bool useNewCoarticulation;
    bool doTextTags;
    bool doSpeechGestures;
    // The range given to the gesture writer on regeneration; unset until the
    // caller sets both.
    float regenerateStart;
    float regenerateEnd;
};

MV_NAMESPACE_END

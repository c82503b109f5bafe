// Import: the forgiving reader. Apart from a file that cannot be read at
// all, every problem costs only the element concerned, with its log line.

#include "commands/xml/MvXmlActor.h"

#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <tinyxml2.h>

#include "commands/xml/MvXmlActorCharacterReferences.h"
#include "commands/xml/MvXmlActorImportSteps.h"
#include "commands/xml/MvXmlActorNullInterfaces.h"
#include "commands/xml/MvXmlActorProgressScope.h"
#include "commands/xml/MvXmlActorValues.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvContentChecks.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/actor/MvLinkFn.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/core/MvFile.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvMemory.h"

using tinyxml2::XMLElement;

// Reads an XML actor file and replays it as calls on an MvActor, driven from top to bottom by
// Import. LoadDocument parses the file, a count of the face graph nodes may still refuse it, and
// only then do the face graph, the mapping and the animation groups change the actor, in that
// order. The steps share an ImportContext with the actor, the progress reporter and the receptor,
// which is told of each imported node and section. Inside a section the order matters as well:
// links look up their nodes by name, and mapping entries look up their targets. Linking and
// hashing the animations comes last, because the hash has to cover what the earlier steps left
// behind.
MV_NAMESPACE_BEGIN
namespace MvXmlActor {

namespace {

// The node kinds a file may name, in the order they are compared.
MvFaceGraphNode* ConstructNode(const char* type)
{
    // Both sides are lowered, so case does not matter: "mvdeltanode" also yields an MvDeltaNode. A
    // null type becomes an empty string, which matches none of the kinds.
    const std::string lower = Lower(type);
    if (lower == Lower("MvBonePoseNode"))
        return new MvBonePoseNode();
    if (lower == Lower("MvCombinerNode"))
        return new MvCombinerNode();
    if (lower == Lower("MvDeltaNode"))
        return new MvDeltaNode();
    if (lower == Lower("MvBoneWeightNode"))
        return new MvBoneWeightNode();
    if (lower == Lower("MvCurrentTimeNode"))
        return new MvCurrentTimeNode();
    if (lower == Lower("FUnrealMovaraMaterialParameterNode"))
        return new FUnrealMovaraMaterialParameterNode();
    if (lower == Lower("FUnrealMovaraMorphNode"))
        return new FUnrealMovaraMorphNode();
    if (lower == Lower("MvMaterialParameterNode"))
        return new MvMaterialParameterNode();
    if (lower == Lower("MvMorphTargetNode"))
        return new MvMorphTargetNode();
    // Null stands for an absent type as well as an unknown one; ImportNode tells them apart by its
    // own type pointer.
    return nullptr;
}

// Overwrites a property that the node already has; a file cannot add one. The new value is built
// apart and handed over in the last step, so a false return leaves the node as it was.
bool ImportUserProperty(MvFaceGraphNode& node, const XMLElement* element)
{
    MvName name;
    if (ReadName(element, "name", name) != QR_Read)
        return false;
    const int32_t index = node.FindUserProperty(name);
    int32_t type = -1;
    // The type is used as a case below, so it must lie from 0 to UPT_Choice. It starts at -1 and a
    // missing attribute ends here too.
    if (index < 0 || QueryIntAttribute(element, "property_enum", type) != QR_Read || type < 0 ||
        type > MvFaceGraphNodeUserProperty::UPT_Choice)
        return false;
    MvFaceGraphNodeUserProperty property(type);
    property.SetName(name);
    switch (type)
    {
    case MvFaceGraphNodeUserProperty::UPT_Integer:
    case MvFaceGraphNodeUserProperty::UPT_Boolean:
    {
        int32_t value = 0;
        if (QueryIntAttribute(element, "value", value) != QR_Read)
            return false;
        if (type == MvFaceGraphNodeUserProperty::UPT_Integer)
            property.SetIntegerValue(value);
        else
            property.SetBoolValue(value != 0);
        break;
    }
    case MvFaceGraphNodeUserProperty::UPT_Real:
    {
        float value = 0.0f;
        if (QueryFloatAttribute(element, "value", value) != QR_Read)
            return false;
        property.SetRealValue(value);
        break;
    }
    case MvFaceGraphNodeUserProperty::UPT_String:
        property.SetStringValue(ReadString(element, "value"));
        break;
    default:
        // The choice is set on a copy of the node's own property rather than on the fresh one, so
        // that whatever else that property holds is kept. The cast is sound because a negative
        // index has already returned.
        property = node.GetUserProperty(static_cast<uint32_t>(index));
        property.SetChoiceValue(ReadString(element, "value"));
        break;
    }
    node.ReplaceUserProperty(property);
    return true;
}

}  // namespace

// Changes only the letters A to Z and leaves other bytes alone, whatever the locale, so UTF-8 text
// comes through whole. Null gives an empty string.
std::string Lower(const char* text)
{
    std::string lower(text ? text : "");
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// On false the caller must drop the bone: it may already carry its name but has no transform from
// the file. A bone without a readable name gets no log line here.
bool ImportBone(const XMLElement* element, MvBone& bone)
{
    MvName name;
    if (ReadName(element, "name", name) != QR_Read)
        return false;
    bone.SetName(name);
    MvArray<float> values;
    SplitFloats(element->GetText(), values);
    // The count must match exactly: three values for the first vector, four for the quaternion,
    // three for the second vector. With 9 or 11 values there is no telling which one is missing or
    // extra, so none are used.
    if (values.Length() == 10)
    {
        bone.SetTransform(MvTransform(MvVec3(values[0], values[1], values[2]),
                                      MvQuat(values[3], values[4], values[5], values[6]),
                                      MvVec3(values[7], values[8], values[9])));
        return true;
    }
    MV_LOG(Logging::Warning) << "Could not import bone \"" << LogText(name.GetAsCstr()).Get()
                             << "\": expected 10 values for the transform but found " << values.Length();
    return false;
}

// Fills the node completely before the face graph sees it, and tells the receptor only about nodes
// that the graph accepted. An unknown type, bad range or bad operation costs just that setting; a
// missing or duplicate name costs the node.
void ImportNode(ImportContext& context, const XMLElement* element)
{
    MvName name;
    if (ReadName(element, "name", name) != QR_Read)
    {
        MV_LOG(Logging::Warning) << "Skipping unnamed face graph node!";
        return;
    }
    const LogText nodeText(name.GetAsCstr());
    const char* type = element->Attribute("type");
    // Owned here until the face graph takes it.
    std::unique_ptr<MvFaceGraphNode> node(ConstructNode(type));
    if (!node)
    {
        // An absent type is the documented default, not a mistake.
        if (type)
            MV_LOG(Logging::Warning) << "Unrecognized node type for node \"" << nodeText.Get()
                                     << "\"! Assuming MvCombiner.";
        // A combiner takes the place of the unknown kind, so the node still exists under its name
        // and links to it can be made.
        node.reset(new MvCombinerNode());
    }
    // Only bone pose nodes look at a bones child; for the other kinds it is passed over without a
    // log line.
    if (MvBonePoseNode* pose = dynamic_cast<MvBonePoseNode*>(node.get()))
    {
        MV_LOG(Logging::Detail) << "Importing bone pose \"" << nodeText.Get() << "\"";
        if (const XMLElement* bones = element->FirstChildElement("bones"))
            for (const XMLElement* b = bones->FirstChildElement(); b; b = b->NextSiblingElement())
            {
                MvBone bone;
                if (ImportBone(b, bone))
                    pose->AddBone(bone);
            }
    }
    node->SetName(name);

    float min = 0.0f;
    float max = 1.0f;
    // An absent min or max keeps 0 or 1 silently. A malformed one is reported and the default is
    // assigned again, so the result does not depend on what the failed query left in the variable.
    if (QueryFloatAttribute(element, "min", min) == QR_Malformed)
    {
        MV_LOG(Logging::Warning) << "Invalid min parameter for node \"" << nodeText.Get() << "\". Using default.";
        min = 0.0f;
    }
    if (QueryFloatAttribute(element, "max", max) == QR_Malformed)
    {
        MV_LOG(Logging::Warning) << "Invalid max parameter for node \"" << nodeText.Get() << "\". Using default.";
        max = 1.0f;
    }
    if (!node->SetMin(min))
        MV_LOG(Logging::Warning) << "A value was clamped to ensure the node minimum is less than or equal to zero.";
    if (!node->SetMax(max))
        MV_LOG(Logging::Warning) << "A value was clamped to ensure the node maximum is greater than or equal to zero.";

    // An absent operation means sum and is not reported. The last test names "sum" only to keep a
    // correctly written default from being warned about.
    const char* operation = element->Attribute("input_op");
    int32_t inputOperation = MvFaceGraphNode::IO_Sum;
    if (operation && EqualsNoCase(operation, "multiply"))
        inputOperation = MvFaceGraphNode::IO_Multiply;
    else if (operation && EqualsNoCase(operation, "max"))
        inputOperation = MvFaceGraphNode::IO_Max;
    else if (operation && EqualsNoCase(operation, "min"))
        inputOperation = MvFaceGraphNode::IO_Min;
    else if (operation && !EqualsNoCase(operation, "sum"))
        MV_LOG(Logging::Warning) << "Unrecognized input operation for node \"" << nodeText.Get() << "\". Using sum.";
    node->SetInputOperation(inputOperation);

    const XMLElement* properties = element->FirstChildElement("properties");
    // A node kind without user properties skips the whole list quietly. On a kind that has some,
    // each entry that fails is reported and the others still count.
    if (properties && node->GetNumUserProperties() > 0)
        for (const XMLElement* p = properties->FirstChildElement(); p; p = p->NextSiblingElement())
            if (!ImportUserProperty(*node, p))
                MV_LOG(Logging::Error) << "Error importing user property for node \"" << nodeText.Get() << "\"!";

    // When the graph refuses the node, the unique_ptr deletes it on return. When it accepts, graph
    // and unique_ptr both hold the pointer until the release below, so a return added in between
    // would delete a node that the graph still uses.
    if (!context.actor.GetFaceGraph().AddNode(node.get()))
    {
        MV_LOG(Logging::Error) << "Failed to add node \"" << nodeText.Get()
                               << "\" to the face graph! The probable cause is a node with the same name already "
                                  "exists in the face graph.";
        return;
    }
    // The position goes to the receptor and not into the node; an absent coordinate stays 0.
    int32_t x = 0;
    int32_t y = 0;
    QueryIntAttribute(element, "x", x);
    QueryIntAttribute(element, "y", y);
    context.receptor.OnNodeImported(node.release(), x, y);
}

// Needs both end nodes in the graph already. A missing attribute is reported, and unusable
// parameters cost only the parameters: the link is still made.
void ImportLink(ImportContext& context, const XMLElement* element)
{
    MvName to;
    MvName from;
    MvName function;
    const bool hasTo = ReadName(element, "to", to) == QR_Read;
    const bool hasFrom = ReadName(element, "from", from) == QR_Read;
    const bool hasFunction = ReadName(element, "function", function) == QR_Read;
    if (!hasTo || !hasFrom || !hasFunction)
    {
        MV_LOG(Logging::Warning) << "Ignoring a face graph link without all to, from, and function attributes.";
        return;
    }
    MvFaceGraph& graph = context.actor.GetFaceGraph();
    const MvLinkFn* linkFn = MvLinkFn::FindLinkFn(function);
    // A link to a node that ImportNode skipped, or one with an unknown function, ends here without
    // a log line.
    if (!graph.FindNode(to) || !graph.FindNode(from) || !linkFn)
        return;
    // Stays empty unless the parameters pass the test below; an empty list makes the link with the
    // function's defaults.
    MvArray<float> params;
    if (const XMLElement* parameters = element->FirstChildElement("parameters"))
    {
        MvArray<float> values;
        SplitFloats(parameters->GetText(), values);
        int32_t count = -1;
        // Three counts must agree: num_params, the values found and what the function takes. Two
        // values with num_params 2 fail for a function of three. The 64-bit comparison keeps a
        // num_params of -1 from turning into 4294967295 against the unsigned length.
        if (QueryIntAttribute(parameters, "num_params", count) == QR_Read &&
            static_cast<int64_t>(count) == static_cast<int64_t>(values.Length()) && count == linkFn->GetNumParams())
            params = values;
        else
            MV_LOG(Logging::Warning) << "Error importing link function parameters for the link from \""
                                     << LogText(from.GetAsCstr()).Get() << "\" to \"" << LogText(to.GetAsCstr()).Get()
                                     << "\". Using default values.";
    }
    graph.Link(to, from, function, params);
}

// False, with the reason logged, when the face graph section holds more
// nodes than a compiled graph may have: its dependents table alone would
// take gigabytes.
bool IsFaceGraphWithinBound(const XMLElement* root)
{
    const XMLElement* faceGraph = root->FirstChildElement("face_graph");
    const XMLElement* nodes = faceGraph ? faceGraph->FirstChildElement("nodes") : nullptr;
    uint64_t count = 0;
    // Counts each child element, including those that ImportNode would skip, so the result is
    // never below the number of nodes built from the section. Without a section the count is 0.
    for (const XMLElement* n = nodes ? nodes->FirstChildElement() : nullptr; n; n = n->NextSiblingElement())
        ++count;
    if (MvCompiledFaceGraph::IsWithinDependentsBound(count))
        return true;
    MV_LOG(Logging::Error) << MvCompiledFaceGraph::DescribeDependentsBound(count).GetData();
    return false;
}

// A graph that already has nodes makes the whole section count for nothing, its rest pose bones
// included. Otherwise bones, nodes and links are read in that order and the graph is compiled once
// at the end.
void ImportFaceGraph(ImportContext& context, const XMLElement* root, const XMLElement* faceGraph)
{
    MvActor& actor = context.actor;
    if (actor.GetFaceGraph().GetNumNodes() > 0)
    {
        MV_LOG(Logging::Warning)
            << "Ignoring face_graph section due to existing nodes. Use templates to merge face graphs.";
        return;
    }
    if (const XMLElement* bones = faceGraph->FirstChildElement("bones"))
    {
        MV_LOG(Logging::Detail) << "Importing rest pose bones";
        // The actor's rest pose gives way only when the file brings at least one bone element; an
        // empty bones element leaves it in place.
        if (bones->FirstChildElement() && actor.GetNumRefBones() > 0)
        {
            actor.RemoveAllRefBones();
            MV_LOG(Logging::Warning) << "Found rest pose bones; overwriting the actor's existing rest pose.";
        }
        for (const XMLElement* b = bones->FirstChildElement(); b; b = b->NextSiblingElement())
        {
            MvBone bone;
            if (!ImportBone(b, bone))
                continue;
            // The bone goes in first because its weight is then set by name. Without a readable
            // weight, no weight is set here.
            actor.AddRefBone(bone);
            float weight = 1.0f;
            if (QueryFloatAttribute(b, "weight", weight) == QR_Read)
                actor.GetMasterBoneList().SetRefBoneWeight(bone.GetName(), weight);
        }
    }
    if (const XMLElement* nodes = faceGraph->FirstChildElement("nodes"))
        for (const XMLElement* n = nodes->FirstChildElement(); n; n = n->NextSiblingElement())
            ImportNode(context, n);
    // The loop over the nodes has to be finished before the first link is read, since a link may
    // name a node that stands last in the file.
    context.reporter.SetTaskProgress(0.5f);
    if (const XMLElement* links = faceGraph->FirstChildElement("links"))
        for (const XMLElement* l = links->FirstChildElement(); l; l = l->NextSiblingElement())
            ImportLink(context, l);
    // Compiling once, after the last link, covers the complete graph. Import has checked the node
    // count before, as the compiled form is what the bound is about.
    actor.CompileFaceGraph();
    // The version is an attribute of the actor element, not of the face graph, and is 0 when
    // absent.
    int32_t version = 0;
    QueryIntAttribute(root, "version", version);
    context.receptor.OnFaceGraphImported(version);
}

namespace {

// Builds a mapping as setting its entries one by one would, keeping the
// pairs and targets in hash tables so that a large mapping reads in linear
// time.
class MappingBuilder
{
public:
    explicit MappingBuilder(MvPhonemeMap& map) : m_map(map) {}

    // Targets have to enter the map through here. One added to the map directly would be missing
    // from m_targets, and SetMapping would add it again as Basic.
    void AddTarget(const MvName& name, MvPhonemeTargetType type)
    {
        m_map.AddTarget(name, type);
        m_targets.insert(name.GetEntry());
    }

    // For one pair, amount 0.5 appends an entry, a following 0.8 changes it where it stands, and a
    // following 0 removes it. If 0.3 comes after that, the pair is new again and goes to the end
    // of the list.
    void SetMapping(MvPhoneme phoneme, const MvName& target, float amount)
    {
        const Pair pair{phoneme, target.GetEntry()};
        const auto found = m_index.find(pair);
        if (found != m_index.end())
        {
            if (amount == 0.0f)
            {
                // The entry is only marked: erasing it from the vector would shift the positions
                // that m_index holds for later entries, and would cost linear time.
                m_alive[found->second] = false;
                m_index.erase(found);
            }
            else
            {
                m_entries[found->second].amount = amount;
            }
            return;
        }
        // Comes before the test for zero, so an entry with amount 0 still introduces its target.
        if (!m_targets.count(target.GetEntry()))
            AddTarget(target, PTT_Basic);
        if (amount == 0.0f)
            return;
        // The size before the push is the position that the entry is about to take.
        m_index[pair] = m_entries.size();
        m_entries.push_back({phoneme, target, amount});
        m_alive.push_back(true);
    }

    // To be called once, after the last SetMapping: until then the map holds the targets but no
    // entry from here, and a second call would add the entries twice.
    void Finish()
    {
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (m_alive[i])
                m_map.AddMappingEntry(m_entries[i]);
    }

private:
    struct Pair
    {
        int32_t phoneme;
        // Names are compared by the address of their entry, which relies on equal names sharing
        // one entry.
        const MvNameEntry* target;
        bool operator==(const Pair& other) const { return phoneme == other.phoneme && target == other.target; }
    };
    struct PairHash
    {
        size_t operator()(const Pair& pair) const
        {
            // A collision costs only time, because operator== compares both fields. Overflow of
            // the product wraps, as the arithmetic is unsigned.
            return std::hash<const void*>()(pair.target) * 131u + static_cast<size_t>(pair.phoneme);
        }
    };

    // Borrowed, so the map must outlive the builder.
    MvPhonemeMap& m_map;
    std::vector<MvPhonemeMappingEntry> m_entries;
    // Runs parallel to m_entries, one flag for each entry; m_index refers only to entries whose
    // flag is true.
    std::vector<bool> m_alive;
    std::unordered_map<Pair, size_t, PairHash> m_index;
    std::unordered_set<const MvNameEntry*> m_targets;
};

}  // namespace

// Builds a separate map and hands it to the actor in one call. The targets are read before the
// entries, so that a type given in the file is in place before SetMapping would add the name as
// Basic.
void ImportMapping(ImportContext& context, const XMLElement* mapping)
{
    MvPhonemeMap map;
    MappingBuilder builder(map);
    const XMLElement* targets = mapping->FirstChildElement("targets");
    if (targets)
        for (const XMLElement* t = targets->FirstChildElement(); t; t = t->NextSiblingElement())
        {
            MvName name;
            if (ReadName(t, "name", name) != QR_Read)
            {
                MV_LOG(Logging::Warning) << "Skipping unnamed mapping target!";
                continue;
            }
            const char* type = t->Attribute("type");
            int32_t found = -1;
            // Stops at the first match, as found is then no longer negative. An absent type
            // matches nothing and is warned about, unlike an absent node type.
            for (uint32_t k = 0; k < kMvNumPhonemeTargetTypes && found < 0; ++k)
                if (type && EqualsNoCase(type, kMvPhonemeTargetTypeTexts[k].text))
                    found = kMvPhonemeTargetTypeTexts[k].type;
            if (found < 0)
            {
                MV_LOG(Logging::Warning) << "Unrecognized target type for target \"" << LogText(name.GetAsCstr()).Get()
                                         << "\"! Assuming Basic.";
                found = PTT_Basic;
            }
            builder.AddTarget(name, static_cast<MvPhonemeTargetType>(found));
        }
    for (const XMLElement* e = mapping->FirstChildElement("entry"); e; e = e->NextSiblingElement())
    {
        // An entry without an amount counts as 0, which removes an earlier entry for the same pair
        // or merely introduces the target.
        float amount = 0.0f;
        QueryFloatAttribute(e, "amount", amount);
        const MvPhoneme phoneme = MvGetPhonemeFromName(e->Attribute("phoneme"));
        if (!MvIsValidPhoneme(phoneme))
        {
            const char* name = e->Attribute("phoneme");
            MV_LOG(Logging::Error) << "Phoneme id out-of-range! The phoneme mapping's entry for \""
                                   << LogText(name ? name : "").Get() << "\" names no known phoneme; it is left out.";
            continue;
        }
        MvName target;
        const QueryResult read = ReadName(e, "target", target);
        if (read == QR_Absent)
            MV_LOG(Logging::Warning) << "Skipping the mapping entry of phoneme "
                                     << MvGetPhonemeName(static_cast<uint32_t>(phoneme)) << ": it names no target.";
        if (read != QR_Read)
            continue;
        builder.SetMapping(phoneme, target, amount);
        // Only a warning: the entry has already been stored and stays.
        if (phoneme == PHONEME_SIL && amount != 0.0f)
            MV_LOG(Logging::Warning) << "Detected a non-zero mapping to the silence phoneme (SIL -> "
                                     << LogText(target.GetAsCstr()).Get() << " " << amount
                                     << "). Please ensure your content does not map any targets to the silence "
                                        "phoneme.";
    }
    builder.Finish();
    // Without a targets section, SetMapping has added the targets as Basic, so these four get
    // their types here, after the entries. When the file has the section, its own types stand.
    if (!targets && map.HasDefaultTargets())
    {
        map.SetTargetType(MvName("open"), PTT_JawOnly);
        map.SetTargetType(MvName("tBack"), PTT_TongueOnly);
        map.SetTargetType(MvName("tRoof"), PTT_TongueOnly);
        map.SetTargetType(MvName("tTeeth"), PTT_TongueOnly);
    }
    context.actor.SetPhonemeMap(map);
    context.receptor.OnMappingImported(map);
}

// Only a malformed name stops the group; with an absent one the import goes on under the name that
// a new MvName holds. A group that already exists is not an obstacle: the animations are put into
// it.
void ImportAnimGroup(ImportContext& context, const XMLElement* element)
{
    MvName name;
    if (ReadName(element, "name", name) == QR_Malformed)
        return;
    const std::string task = std::string("Importing Animation Group ") + name.GetAsCstr();
    context.reporter.SetTaskName(task.c_str());
    if (!context.actor.AddAnimGroup(name) && name != "Default")
        MV_LOG(Logging::Warning) << "An animation group named \"" << LogText(name.GetAsCstr()).Get()
                                 << "\" already exists.";
    // Looked up by name in either case, so a new group and an existing one take the same path from
    // here.
    MvAnimGroup* group = context.actor.FindAnimGroupByName(name);
    if (!group)
        return;
    for (const XMLElement* a = element->FirstChildElement(); a; a = a->NextSiblingElement())
        ImportAnim(context, *group, a);
}

// Hands the whole actor to the content check. Import calls it before events are linked and hashes
// stored, and goes on whatever it returns.
bool ValidateActorEventTakes(MvActor& actor)
{
    return MvCheckActorContent(&actor);
}

namespace {

// The document, or false (with its lines) when the file cannot be read.
bool LoadDocument(const char* path, tinyxml2::XMLDocument& document)
{
    if (!path)
        return false;
    uint32_t length = 0;
    void* data = MvFile::ReadWholeFile(path, length);
    if (!data)
        return false;
    // Has to scan the raw bytes: once parsed, a reference has been replaced by its character and
    // its line could no longer be reported in this way.
    const RefusedCharacterReference refused = FindRefusedCharacterReference(static_cast<const char*>(data), length);
    tinyxml2::XMLError error = tinyxml2::XML_SUCCESS;
    if (!refused.found)
        error = document.Parse(static_cast<const char*>(data), length);
    // The parser works on its own copy of the text, so the buffer can go at once, before either of
    // the failure returns below.
    MvFree(data, length);
    if (refused.found)
    {
        MV_LOG(Logging::Error) << "Refused the character reference " << refused.text << " on line " << refused.line
                               << ": it names no character that a text may hold.";
        return false;
    }
    if (error != tinyxml2::XML_SUCCESS)
    {
        MV_LOG(Logging::Error) << LogText(document.ErrorStr()).Get();
        return false;
    }
    return true;
}

// Goes through each group of the actor, so animations that were there before the import are linked
// and bounded again too.
void StoreHashesAndLink(MvActor& actor)
{
    for (uint32_t g = 0; g < actor.GetNumAnimGroups(); ++g)
    {
        MvAnimGroup& group = actor.GetAnimGroup(g);
        for (auto it = group.BeginAnims(); it != group.EndAnims(); ++it)
        {
            MvAnim* anim = it.GetValue();
            // Linked and bounded first: the hash is of the animation as the
            // import leaves it, so that one read as unedited is unedited
            // when it is written again.
            anim->LinkEvents(&actor);
            anim->FindBounds();
            if (MvAnimEditorOnlyData* data = anim->GetEditorOnlyData())
            {
                MvString stored;
                MvString current;
                MvContentChecks::ComputeAnimationHash(*anim, &stored, &current);
                // Empty means that the file did not mark the animation as edited, so its present
                // state becomes the reference. An edited one carries the marker set by
                // ImportEditorOnlyData and keeps it.
                if (stored.IsEmpty())
                    data->SetOriginalBytesHash(current);
            }
        }
    }
}

}  // namespace

// Returns false only when the document cannot be loaded, has no actor element or has too many
// nodes. At that point the actor is unchanged and the receptor has not been told of a beginning.
// Reporter and receptor may be null.
bool Import(MvActor& actor, const char* path, ProgressReporterInterface* reporterGiven,
            EditorDataReceptorInterface* receptorGiven)
{
    // Stand in for absent arguments, so that the steps can call both interfaces without testing
    // for null.
    NullProgressReporter nullReporter;
    NullEditorDataReceptor nullReceptor;
    ProgressReporterInterface& reporter = reporterGiven ? *reporterGiven : nullReporter;
    EditorDataReceptorInterface& receptor = receptorGiven ? *receptorGiven : nullReceptor;

    MV_LOG(Logging::Info) << "Importing actor from XML...";
    MV_LOG(Logging::Detail) << "XML input: \"" << LogText(path).Get() << "\"";
    reporter.BeginProgress("Importing actor from XML...");
    ProgressScope progress(reporter);
    reporter.SetOverallProgress(0.0f);

    // Entities are decoded, and runs of spaces in a text are kept as written instead of being
    // collapsed.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const XMLElement* root = nullptr;
    // The root and the elements under it belong to the document, which therefore has to live until
    // the import is done.
    if (LoadDocument(path, document))
        root = document.FirstChildElement("actor");
    if (!root || !IsFaceGraphWithinBound(root))
    {
        MV_LOG(Logging::Error) << "XML import failed!";
        return false;
    }

    ImportContext context{actor, reporter, receptor};
    receptor.BeginImport();
    MvName name;
    if (ReadName(root, "name", name) == QR_Read)
        actor.SetName(name);
    else
        MV_LOG(Logging::Warning) << "The actor has no name.";
    if (const char* analysisActor = root->Attribute("default_analysis_actor"))
        receptor.SetDefaultAnalysisActor(MvString(analysisActor));

    reporter.SetOverallProgress(0.1f);
    reporter.SetTaskName("Importing Face Graph...");
    if (const XMLElement* faceGraph = root->FirstChildElement("face_graph"))
        ImportFaceGraph(context, root, faceGraph);

    reporter.SetOverallProgress(0.2f);
    if (const XMLElement* mapping = root->FirstChildElement("mapping"))
        ImportMapping(context, mapping);
    if (const XMLElement* groups = root->FirstChildElement("animation_groups"))
        for (const XMLElement* g = groups->FirstChildElement(); g; g = g->NextSiblingElement())
            ImportAnimGroup(context, g);

    reporter.SetOverallProgress(0.95f);
    // The receptor hears of the end before the check and the linking, so hashes of unedited
    // animations are not filled in yet when it is called.
    receptor.EndImport(path, root->Attribute("render_asset"));
    ValidateActorEventTakes(actor);
    StoreHashesAndLink(actor);
    reporter.SetOverallProgress(1.0f);
    MV_LOG(Logging::Info) << "XML import succeeded.";
    return true;
}

}  // namespace MvXmlActor
MV_NAMESPACE_END

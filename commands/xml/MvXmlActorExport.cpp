// Export: the mirror of the import. The document is printed in blocks into a
// temporary file that replaces the target only when every byte is written.

#include "commands/xml/MvXmlActor.h"

#include <charconv>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <tinyxml2.h>

#include "commands/xml/MvXmlActorNullInterfaces.h"
#include "commands/xml/MvXmlActorProgressScope.h"
#include "commands/xml/MvXmlActorValues.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvContentChecks.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvAnimSet.h"
#include "runtime/core/MvAtomicFileWriter.h"
#include "runtime/core/MvClass.h"
#include "runtime/core/MvLog.h"

using tinyxml2::XMLPrinter;

MV_NAMESPACE_BEGIN
namespace MvXmlActor {

namespace {

// Indexed by the operation's number, so the order must follow the enum and the table must reach as
// far as IO_Min.
const char* const kInputOperationWords[] = {"sum", "multiply", "max", "min"};

// Turns an input operation into its word in the file. A number outside 0 to IO_Min is written as
// "sum", so the table is never read out of bounds and the attribute is always there.
const char* InputOperationWord(int32_t operation)
{
    return operation >= 0 && operation <= MvFaceGraphNode::IO_Min ? kInputOperationWords[operation] : "sum";
}

// Looks the type up in the shared table of texts. A type the table does not hold gets the text of
// its first entry.
const char* TargetTypeWord(int32_t type)
{
    for (const MvPhonemeTargetTypeText& text : kMvPhonemeTargetTypeTexts)
        if (text.type == type)
            return text.text;
    return kMvPhonemeTargetTypeTexts[0].text;
}

// Seven-bit strings are written as the reader will take them.
std::string Ascii(const MvString& text)
{
    // Built with an explicit length, so a NUL inside the string is kept and SevenBitIfSet can find
    // it. Clearing the top bit changes other bytes without a word: 0xE9 becomes 0x69, the letter
    // i.
    std::string ascii(text.GetData(), text.Length());
    for (char& c : ascii)
        c = static_cast<char>(static_cast<unsigned char>(c) & 0x7F);
    return ascii;
}

// A printer whose output goes in large blocks to a temporary file beside
// the target, rather than into one buffer of the whole document. The target
// is replaced only by a successful Commit.
class FilePrinter : public XMLPrinter
{
public:
    // The base printer gets no FILE and is set to indented output. What it prints arrives in the
    // three overrides below instead of its own buffer. A failed open is only remembered in m_ok;
    // the document can still be printed, and Commit then returns false.
    explicit FilePrinter(const char* path) : XMLPrinter(nullptr, false)
    {
        m_ok = m_file.Open(path);
        m_block.reserve(kBlockBytes);
    }
    FilePrinter(const FilePrinter&) = delete;
    FilePrinter& operator=(const FilePrinter&) = delete;

    // Call it once, after the last element is closed: it sends the part of the document still
    // waiting in the block. After a failed open or write the file's own Commit is not called, so
    // the target keeps its old content.
    bool Commit()
    {
        Flush();
        return m_ok && m_file.Commit();
    }
    int GetSystemError() const { return m_file.GetSystemError(); }

protected:
    // A carriage return in a name or a text goes out as a character
    // reference: a parser reads a bare one as a line feed. The printer's
    // own line ends are line feeds.
    void Write(const char* data, size_t size) override
    {
        // Copies the stretches between carriage returns in one piece each. "a\rb" goes out as "a",
        // "&#13;" and "b"; data without a carriage return is a single append. The replacement has
        // to happen here, behind the printer's escaping, or its ampersand would be escaped in
        // turn.
        for (const char* end = data + size; data < end;)
        {
            const char* cr = static_cast<const char*>(std::memchr(data, '\r', static_cast<size_t>(end - data)));
            const char* stop = cr ? cr : end;
            m_block.append(data, static_cast<size_t>(stop - data));
            if (cr)
                m_block.append("&#13;");
            data = cr ? cr + 1 : end;
        }
        // The size is tested after the append, so a block may grow past kBlockBytes by the length
        // of the last piece. Nothing is split to fit.
        if (m_block.size() >= kBlockBytes)
            Flush();
    }
    void Putc(char c) override { Write(&c, 1); }
    // Only the printer's own integer and spacing texts come here.
    void Print(const char* format, ...) override
    {
        char text[256];
        va_list arguments;
        va_start(arguments, format);
        const int n = std::vsnprintf(text, sizeof text, format, arguments);
        va_end(arguments);
        // vsnprintf returns the length the full text would have had, which may exceed the buffer.
        // In that case only the 255 characters that are really there are passed on; a negative
        // result, an error, writes nothing.
        if (n > 0)
            Write(text, static_cast<size_t>(n) < sizeof text ? static_cast<size_t>(n) : sizeof text - 1);
    }

private:
    static constexpr size_t kBlockBytes = size_t{1} << 20;

    // The first failed write leaves m_ok false for good, and later blocks are dropped unwritten.
    // The block is cleared even then, so memory stays bounded while the rest of the document is
    // printed.
    void Flush()
    {
        if (m_ok && !m_block.empty())
            m_ok = m_file.Write(m_block.data(), m_block.size());
        m_block.clear();
    }

    MvAtomicFileWriter m_file;
    std::string m_block;
    // True while the open and every block write so far have succeeded.
    bool m_ok;
};

// Walks the actor from top to bottom and prints it as nested elements. It owns nothing but its
// scratch text: printer, actor, reporter and provider must outlive it. It returns no result, since
// write errors are held by the printer until Commit.
class Writer
{
public:
    Writer(XMLPrinter& printer, MvActor& actor, ProgressReporterInterface& reporter,
           EditorDataProviderInterface* provider)
        : m_printer(printer), m_actor(actor), m_reporter(reporter), m_provider(provider)
    {
    }

    void WriteActor()
    {
        // The arguments ask for no byte order mark, but for the XML declaration.
        m_printer.PushHeader(false, true);
        m_printer.OpenElement("actor");
        // Throughout this class attributes come straight after OpenElement: the printer ends the
        // start tag at the first text or child element, and takes no attribute after that.
        m_printer.PushAttribute("name", m_actor.GetNameAsCstr());
        m_printer.PushAttribute("version", kCurrentVersion);
        if (m_provider)
        {
            // The provider returns a string by value. The temporary lives until the end of the
            // statement, so its characters are still there while the printer copies them out.
            // Without a provider neither attribute is written.
            m_printer.PushAttribute("default_analysis_actor", m_provider->GetDefaultAnalysisActor().GetData());
            m_printer.PushAttribute("render_asset", m_provider->GetRenderAsset().GetData());
        }
        m_reporter.SetOverallProgress(0.1f);
        m_reporter.SetTaskName("Exporting Face Graph...");
        WriteFaceGraph();
        m_reporter.SetOverallProgress(0.2f);
        m_reporter.SetTaskName("Exporting Mapping...");
        WriteMapping();
        WriteAnimGroups();
        m_printer.CloseElement();
    }

private:
    void Float(const char* name, float value)
    {
        char text[kFloatTextSize];
        FormatFloat(text, value);
        m_printer.PushAttribute(name, text);
    }

    // Joins the numbers in m_text, which is shared with Curves, so no caller may hold unfinished
    // text there. Clearing it keeps its memory for the next list. A list that yields no text
    // leaves the element empty.
    void Floats(const float* values, uint32_t count)
    {
        m_text.clear();
        AppendFloats(m_text, values, count);
        if (!m_text.empty())
            m_printer.PushText(m_text.c_str());
    }

    void Text(const std::string& text)
    {
        if (!text.empty())
            m_printer.PushText(text.c_str());
    }

    // An unset string leaves no attribute at all, rather than an empty one.
    void StringIfSet(const char* name, const MvString& value)
    {
        if (!value.IsEmpty())
            m_printer.PushAttribute(name, value.GetData());
    }

    // Only what reads back whole: a byte whose seven bits are all zero (0x80,
    // or a NUL inside the string) would end the attribute there, and the
    // next export would write less again.
    void SevenBitIfSet(const char* name, const MvString& value, const MvAnim& anim)
    {
        if (value.IsEmpty())
            return;
        const std::string ascii = Ascii(value);
        // The search goes by the string's length and so sees past a NUL, where c_str() in the push
        // below would end. Leaving the attribute out is no failure: the export goes on and only
        // the log tells of it.
        if (ascii.find('\0') != std::string::npos)
        {
            MV_LOG(Logging::Warning) << "Could not write the " << name << " of animation \""
                                     << LogText(anim.GetNameAsCstr()).Get()
                                     << "\": it holds a byte that has no seven-bit form; it is left out.";
            return;
        }
        m_printer.PushAttribute(name, ascii.c_str());
    }

    void Range(const char* minName, const char* maxName, const MvRange& range)
    {
        Float(minName, range.min);
        Float(maxName, range.max);
    }

    void Switch(const char* name, bool on) { m_printer.PushAttribute(name, on ? "on" : "off"); }

    // Used for the reference skeleton and for the bones of a pose node. Only the former has a
    // weight, which the actor keeps and not the bone, hence the lookup by name.
    void Bone(const MvBone& bone, bool withWeight)
    {
        m_printer.OpenElement("bone");
        m_printer.PushAttribute("name", bone.GetNameAsCstr());
        if (withWeight)
            Float("weight", m_actor.GetRefBoneWeight(bone.GetName()));
        const MvTransform& t = bone.GetTransform();
        // The order is part of the format: position x, y, z, then the rotation with w first, then
        // scale x, y, z. Changing it would still give ten numbers, but with other meanings.
        const float values[10] = {t.position.x, t.position.y, t.position.z, t.rotation.w, t.rotation.x,
                                  t.rotation.y, t.rotation.z, t.scale.x,    t.scale.y,    t.scale.z};
        Floats(values, 10);
        m_printer.CloseElement();
    }

    void Property(const MvFaceGraphNodeUserProperty& property)
    {
        m_printer.OpenElement("property");
        m_printer.PushAttribute("name", property.GetNameAsCstr());
        m_printer.PushAttribute("property_enum", property.GetType());
        // The type decides which getter holds the value. Integers and booleans share the integer,
        // and both are written as a number.
        switch (property.GetType())
        {
        case MvFaceGraphNodeUserProperty::UPT_Integer:
        case MvFaceGraphNodeUserProperty::UPT_Boolean:
            m_printer.PushAttribute("value", property.GetIntegerValue());
            break;
        case MvFaceGraphNodeUserProperty::UPT_Real:
            Float("value", property.GetRealValue());
            break;
        case MvFaceGraphNodeUserProperty::UPT_String:
            m_printer.PushAttribute("value", property.GetStringValue().GetData());
            break;
        default:
        {
            // For the remaining types the integer is an index into the property's strings, and the
            // chosen string is written rather than its number. The cast turns a negative index
            // into a very large one, -1 into 4294967295, so one comparison covers both ends. An
            // index out of range leaves the property without a value attribute.
            const uint32_t selected = static_cast<uint32_t>(property.GetIntegerValue());
            if (selected < property.GetNumStrings())
                m_printer.PushAttribute("value", property.GetString(selected).GetData());
            break;
        }
        }
        m_printer.CloseElement();
    }

    void Node(MvFaceGraphNode& node)
    {
        m_printer.OpenElement("node");
        m_printer.PushAttribute("name", node.GetNameAsCstr());
        // The type is the name of the node's own runtime class, not of the base class it is passed
        // as.
        m_printer.PushAttribute("type", node.GetClassDesc()->GetName().GetAsCstr());
        Float("min", node.GetMin());
        Float("max", node.GetMax());
        m_printer.PushAttribute("input_op", InputOperationWord(node.GetInputOperation()));
        // Zero is set first, so a provider that leaves the two untouched gives the same position
        // as having no provider.
        int32_t x = 0;
        int32_t y = 0;
        if (m_provider)
            m_provider->GetNodePosition(node.GetNameAsCstr(), x, y);
        m_printer.PushAttribute("x", x);
        m_printer.PushAttribute("y", y);
        if (node.GetNumUserProperties() > 0)
        {
            m_printer.OpenElement("properties");
            for (uint32_t i = 0; i < node.GetNumUserProperties(); ++i)
                Property(node.GetUserProperty(i));
            m_printer.CloseElement();
        }
        // Only pose nodes get a bones element, and they get it even with no bones in it. Other
        // kinds of node are written with their common attributes and user properties alone.
        if (const MvBonePoseNode* pose = dynamic_cast<const MvBonePoseNode*>(&node))
        {
            m_printer.OpenElement("bones");
            for (uint32_t i = 0; i < pose->GetNumBones(); ++i)
                Bone(pose->GetBone(i), false);
            m_printer.CloseElement();
        }
        m_printer.CloseElement();
    }

    void WriteFaceGraph()
    {
        m_printer.OpenElement("face_graph");
        m_printer.OpenElement("bones");
        for (uint32_t i = 0; i < m_actor.GetNumRefBones(); ++i)
            Bone(m_actor.GetRefBone(i), true);
        m_printer.CloseElement();

        MvFaceGraph& graph = m_actor.GetFaceGraph();
        m_printer.OpenElement("nodes");
        // All nodes are written before the first link, so both ends of a link already stand in the
        // file when it names them.
        for (uint32_t i = 0; i < graph.GetNumNodes(); ++i)
            Node(*graph.GetNode(i));
        m_printer.CloseElement();
        m_reporter.SetTaskProgress(0.5f);

        m_printer.OpenElement("links");
        for (uint32_t i = 0; i < graph.GetNumNodes(); ++i)
        {
            const MvFaceGraphNode& node = *graph.GetNode(i);
            // Links are walked from the receiving side: each node lists its inputs, so a link
            // appears once, under the node it leads to. That node is "to", and the link itself
            // supplies "from".
            for (uint32_t l = 0; l < node.GetNumInputLinks(); ++l)
            {
                const MvFaceGraphNodeLink& link = node.GetInputLink(l);
                m_printer.OpenElement("link");
                m_printer.PushAttribute("from", link.GetSourceName().GetAsCstr());
                m_printer.PushAttribute("to", node.GetNameAsCstr());
                m_printer.PushAttribute("function", link.GetLinkFnName().GetAsCstr());
                const MvArray<float>& params = link.GetFunctionParameters();
                // A link function without parameters gets no parameters element. Otherwise
                // num_params states how many numbers the text holds.
                if (!params.IsEmpty())
                {
                    m_printer.OpenElement("parameters");
                    m_printer.PushAttribute("num_params", static_cast<int>(params.Length()));
                    Floats(params.GetData(), params.Length());
                    m_printer.CloseElement();
                }
                m_printer.CloseElement();
            }
        }
        m_printer.CloseElement();
        m_printer.CloseElement();
    }

    void WriteMapping()
    {
        const MvPhonemeMap& map = m_actor.GetPhonemeMap();
        m_printer.OpenElement("mapping");
        m_printer.OpenElement("targets");
        // An unnamed target, and an entry of one, would not read back.
        for (uint32_t i = 0; i < map.GetNumTargets(); ++i)
        {
            if (map.GetTarget(i).name.GetAsCstr()[0] == '\0')
            {
                MV_LOG(Logging::Warning) << "Leaving out the mapping's unnamed target and its entries.";
                continue;
            }
            m_printer.OpenElement("target");
            m_printer.PushAttribute("name", map.GetTarget(i).name.GetAsCstr());
            m_printer.PushAttribute("type", TargetTypeWord(map.GetTarget(i).type));
            m_printer.CloseElement();
        }
        m_printer.CloseElement();
        for (uint32_t i = 0; i < map.GetNumMappingEntries(); ++i)
        {
            const MvPhonemeMappingEntry& entry = map.GetMappingEntry(i);
            const char* phoneme = MvGetPhonemeName(static_cast<uint32_t>(entry.phoneme));
            // Entries that carry nothing are left out in silence: a phoneme number without a name,
            // an amount of exactly zero, or the unnamed target already warned of above.
            if (!phoneme || entry.amount == 0.0f || entry.target.GetAsCstr()[0] == '\0')
                continue;
            m_printer.OpenElement("entry");
            m_printer.PushAttribute("phoneme", phoneme);
            m_printer.PushAttribute("target", entry.target.GetAsCstr());
            Float("amount", entry.amount);
            m_printer.CloseElement();
        }
        m_printer.CloseElement();
    }

    void WriteAnimGroups()
    {
        m_printer.OpenElement("animation_groups");
        // The default group and the named ones; mounted sets have files of their own.
        const uint32_t groups = m_actor.GetNumAnimGroups() - m_actor.GetMountedAnimSets().GetCount();
        // Takes the first groups by index, so it relies on mounted sets standing last in the
        // actor's list. With 5 groups of which 2 are mounted, groups 0, 1 and 2 are written.
        for (uint32_t g = 0; g < groups; ++g)
        {
            MvAnimGroup& group = m_actor.GetAnimGroup(g);
            const std::string task = std::string("Exporting Animation Group ") + group.GetNameAsCstr();
            m_reporter.SetTaskName(task.c_str());
            m_printer.OpenElement("animation_group");
            m_printer.PushAttribute("name", group.GetNameAsCstr());
            for (auto it = group.BeginAnims(); it != group.EndAnims(); ++it)
                Anim(*it.GetValue());
            m_printer.CloseElement();
        }
        m_printer.CloseElement();
    }

    // Writes one animation with its attributes first, then its child elements. The editor-only
    // data may be null; its attributes, the analysis text and the preview settings are then left
    // out, while timing, events and curves are still written.
    void Anim(MvAnim& anim)
    {
        m_printer.OpenElement("animation");
        m_printer.PushAttribute("name", anim.GetNameAsCstr());
        Float("frame_rate", anim.GetFrameRate());
        const MvAnimEditorOnlyData* data = anim.GetEditorOnlyData();
        if (data)
        {
            StringIfSet("language", data->GetLanguage());
            StringIfSet("analysis_actor", data->GetAnalysisActor());
            SevenBitIfSet("audio_path_full", data->GetAudioPathFull(), anim);
            StringIfSet("text_file_original_encoding", data->GetTextFileOriginalEncoding());
            StringIfSet("audio_file_hash", data->GetAudioFileHash());
            StringIfSet("text_file_hash", data->GetTextFileHash());
        }
        m_printer.PushAttribute("has_been_edited", MvContentChecks::ComputeAnimationHash(anim) ? 1 : 0);
        SevenBitIfSet("audio_path", anim.GetAudioPath(), anim);
        SevenBitIfSet("audio_name", anim.GetAudioName(), anim);
        m_printer.PushAttribute("audio_index", anim.GetAudioIndex());

        // The text is held in wide characters and goes out as UTF-8. An empty one gets no element.
        if (data && !data->GetAnalysisText().IsEmpty())
        {
            m_printer.OpenElement("analysis_text");
            Text(WideToUtf8(data->GetAnalysisText()));
            m_printer.CloseElement();
        }
        if (data)
            PreviewSettings(data->GetPreviewAnimationSettings());
        WarnOfBrokenChain(anim);
        Phonemes(anim.GetPhonWordList());
        Template(anim.GetEventTemplate());
        Take(anim.GetEventTake());
        Curves(anim);
        m_printer.CloseElement();
    }

    void PreviewSettings(const MvPreviewAnimationSettings& settings)
    {
        // Without a name there is no animation to preview, so the other settings are dropped with
        // it.
        if (!settings.IsAnimNameSet() || settings.GetAnimName().IsEmpty())
            return;
        m_printer.OpenElement("preview_anim");
        m_printer.PushAttribute("name", settings.GetAnimName().GetData());
        Float("start", settings.GetStart());
        Float("blend_in", settings.GetBlendIn());
        Float("blend_out", settings.GetBlendOut());
        Float("length", settings.GetLength());
        m_printer.PushAttribute("loop", settings.GetLoop() ? 1 : 0);
        m_printer.PushAttribute("blend_mode", settings.GetBlendMode());
        m_printer.CloseElement();
    }

    // The format holds one unbroken chain of phonemes. A list that is not
    // one (built entry by entry, say) is written as it is, and said, since
    // reading the file back closes it.
    static void WarnOfBrokenChain(const MvAnim& anim)
    {
        const MvPhonWordList& list = anim.GetPhonWordList();
        for (uint32_t i = 0; i < list.GetNumPhonemes(); ++i)
        {
            const int32_t k = static_cast<int32_t>(i);
            // A phoneme is in order when it has a positive length and starts exactly where the one
            // before it ends; the first has only the length to meet. With 0 to 0.1, 0.1 to 0.25
            // and 0.3 to 0.4, the third fails, as 0.3 is not 0.25, and the warning names 0.3 s.
            // The comparison has no tolerance, and only the first break is reported.
            if (list.GetPhonemeEndTime(k) > list.GetPhonemeStartTime(k) &&
                (k == 0 || list.GetPhonemeStartTime(k) == list.GetPhonemeEndTime(k - 1)))
                continue;
            MV_LOG(Logging::Warning) << "The phonemes of animation \"" << LogText(anim.GetNameAsCstr()).Get()
                                     << "\" are not one unbroken chain at " << list.GetPhonemeStartTime(k)
                                     << " s: reading the file back closes the chain there.";
            return;
        }
    }

    void Phonemes(const MvPhonWordList& list)
    {
        // Both elements are missing only when both lists are empty. Words without phonemes still
        // come after an empty phonemes element.
        if (list.GetNumPhonemes() == 0 && list.GetNumWords() == 0)
            return;
        m_printer.OpenElement("phonemes");
        for (uint32_t i = 0; i < list.GetNumPhonemes(); ++i)
        {
            const int32_t index = static_cast<int32_t>(i);
            m_printer.OpenElement("phoneme");
            const char* name = MvGetPhonemeName(static_cast<uint32_t>(list.GetPhoneme(index)));
            // A phoneme number without a name is written as "SIL" instead of being skipped, since
            // skipping it would leave a hole in the chain of times.
            m_printer.PushAttribute("phoneme", name ? name : "SIL");
            Float("start", list.GetPhonemeStartTime(index));
            Float("end", list.GetPhonemeEndTime(index));
            m_printer.CloseElement();
        }
        m_printer.CloseElement();
        if (list.GetNumWords() == 0)
            return;
        m_printer.OpenElement("words");
        for (uint32_t w = 0; w < list.GetNumWords(); ++w)
        {
            const int32_t index = static_cast<int32_t>(w);
            m_printer.OpenElement("word");
            Float("start", list.GetWordStart(index));
            Float("end", list.GetWordEnd(index));
            Text(WideToUtf8(list.GetWordText(index)));
            m_printer.CloseElement();
        }
        m_printer.CloseElement();
    }

    void Template(const MvEventTemplate& eventTemplate)
    {
        // Unlike the take below, an empty template leaves no element.
        if (eventTemplate.GetNumGroups() == 0)
            return;
        m_printer.OpenElement("events");
        for (uint32_t g = 0; g < eventTemplate.GetNumGroups(); ++g)
        {
            const MvChildEventGroup& group = eventTemplate.GetGroup(g);
            m_printer.OpenElement("event_group");
            for (uint32_t e = 0; e < group.GetNumEvents(); ++e)
                TemplateEvent(group.GetEvent(e), group.GetWeight(e));
            m_printer.CloseElement();
        }
        m_printer.CloseElement();
    }

    void TemplateEvent(const MvChildEvent& event, float weight)
    {
        m_printer.OpenElement("event");
        m_printer.PushAttribute("group", event.GetGroupName().GetAsCstr());
        m_printer.PushAttribute("anim", event.GetAnimName().GetAsCstr());
        // A negative id counts as none and leaves the attribute out; 0 is an id like any other.
        if (event.GetId() >= 0)
            m_printer.PushAttribute("id", event.GetId());
        Range("start_min", "start_max", event.GetStartRange());
        Range("magnitude_min", "magnitude_max", event.GetMagnitudeRange());
        Range("duration_min", "duration_max", event.GetDurationRange());
        Range("blendin_min", "blendin_max", event.GetBlendInRange());
        Range("blendout_min", "blendout_max", event.GetBlendOutRange());
        Float("probability", event.GetProbability());
        Range("sc_duration_min", "sc_duration_max", event.GetSpawnConditionDurationRange());
        Range("sc_magnitude_min", "sc_magnitude_max", event.GetSpawnConditionMagnitudeRange());
        Range("sc_start_min", "sc_start_max", event.GetSpawnConditionStartRange());
        Switch("persist", event.GetPersist());
        Switch("magnitude_scaling", event.GetMagnitudeScaling());
        Switch("duration_scaling", event.GetDurationScaling());
        Switch("blend_unscaled", event.GetBlendUnscaled());
        Switch("blend_use_parent", event.GetBlendUseParent());
        if (!event.GetPayload().GetAsString().IsEmpty())
            m_printer.PushAttribute("payload", event.GetPayload().GetAsCstr());
        Float("weight", weight);
        m_printer.CloseElement();
    }

    void Take(const MvEventList& take)
    {
        // Always written, also empty: without it a reader draws a new take.
        m_printer.OpenElement("event_take");
        for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
        {
            const MvEvent& event = take.GetEvent(i);
            m_printer.OpenElement("event");
            m_printer.PushAttribute("group", event.GetGroupName().GetAsCstr());
            m_printer.PushAttribute("anim", event.GetAnimName().GetAsCstr());
            if (event.GetId() >= 0)
                m_printer.PushAttribute("id", event.GetId());
            if (event.GetParentId() >= 0)
                m_printer.PushAttribute("parent_id", event.GetParentId());
            // to_chars writes no terminator, so one byte is held back for it and the zero is set
            // where the digits end. The 23 characters left are enough for any 64-bit integer,
            // which needs at most 20.
            char revision[24];
            *std::to_chars(revision, revision + sizeof revision - 1, event.GetRevision()).ptr = '\0';
            m_printer.PushAttribute("revision_id", revision);
            if (event.GetTemplateId() >= 0)
                m_printer.PushAttribute("template_parent_id", event.GetTemplateId());
            Float("start_time", event.GetStartTime());
            Float("duration_scale", event.GetDurationScale());
            Float("magnitude_scale", event.GetMagnitude());
            Float("blendin_time", event.GetBlendIn());
            Float("blendout_time", event.GetBlendOut());
            Switch("persist", event.GetPersist());
            if (event.HasPayload())
                m_printer.PushAttribute("payload", event.GetPayload().GetAsCstr());
            m_printer.CloseElement();
        }
        m_printer.CloseElement();
    }

    // Writes each curve as one run of numbers, four to a key: time, value, slope in, slope out. A
    // key at 0.5 with value 1 and flat slopes reads "0.5 1 0 0", and three keys give twelve
    // numbers. num_keys gives the number of keys, not of numbers.
    void Curves(const MvAnim& anim)
    {
        const MvAnimEditorOnlyData* data = anim.GetEditorOnlyData();
        m_printer.OpenElement("curves");
        for (uint32_t c = 0; c < anim.GetNumAnimCurves(); ++c)
        {
            const MvAnimCurve& curve = anim.GetAnimCurve(c);
            m_printer.OpenElement("curve");
            m_printer.PushAttribute("name", curve.GetNameAsCstr());
            m_printer.PushAttribute("num_keys", static_cast<int>(curve.GetNumKeys()));
            // Only curves owned by the analysis are marked. Without editor-only data no curve is,
            // since the ownership is recorded there.
            if (data && data->IsCurveOwnedByAnalysis(curve.GetName()))
                m_printer.PushAttribute("owner", "analysis");
            m_text.clear();
            char buffer[kFloatTextSize];
            for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
            {
                const MvAnimKey& key = curve.GetKey(k);
                const float values[4] = {key.GetTime(), key.GetValue(), key.GetSlopeIn(), key.GetSlopeOut()};
                for (float value : values)
                {
                    // The space goes before each number but the first, so the text has none at its
                    // end.
                    if (!m_text.empty())
                        m_text += ' ';
                    // to_chars gives the shortest text that reads back as the same float, with a
                    // point whatever the locale. It sets no terminator, so the end it returns
                    // bounds the append.
                    m_text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
                }
            }
            if (!m_text.empty())
                m_printer.PushText(m_text.c_str());
            m_printer.CloseElement();
        }
        m_printer.CloseElement();
    }

    XMLPrinter& m_printer;
    MvActor& m_actor;
    ProgressReporterInterface& m_reporter;
    // Null when the host gave none; each use has to test it.
    EditorDataProviderInterface* m_provider;
    // Scratch text of Floats and Curves, kept as a member so that its memory is reused from one
    // list to the next.
    std::string m_text;
};

}  // namespace

bool Export(MvActor& actor, const char* path, ProgressReporterInterface* reporterGiven,
            EditorDataProviderInterface* provider, int* systemError)
{
    // Set before anything can fail, so a failure without a system error, such as a null path,
    // leaves 0 and not the caller's old value.
    if (systemError)
        *systemError = 0;
    NullProgressReporter nullReporter;
    ProgressReporterInterface& reporter = reporterGiven ? *reporterGiven : nullReporter;
    MV_LOG(Logging::Info) << "Exporting actor to XML...";
    MV_LOG(Logging::Detail) << "XML output: \"" << LogText(path).Get() << "\"";
    reporter.BeginProgress("Exporting actor to XML...");
    // Made right after BeginProgress and local to the function, so it is destroyed on both ways
    // out, the failed one included.
    ProgressScope progress(reporter);
    reporter.SetOverallProgress(0.0f);
    if (provider)
        provider->BeginExport();

    bool written = false;
    // A null path writes nothing and ends as a failed export. The printer lives only in this
    // block, so it is gone before the outcome is logged and before the provider hears of the file.
    if (path)
    {
        FilePrinter printer(path);
        // The walk runs to its end even if the disk fails midway; whether the bytes arrived is
        // known only from Commit.
        Writer(printer, actor, reporter, provider).WriteActor();
        reporter.SetOverallProgress(0.95f);
        written = printer.Commit();
        // The error number has to be fetched here, while the printer still exists.
        if (!written && systemError)
            *systemError = printer.GetSystemError();
    }
    if (!written)
    {
        MV_LOG(Logging::Error) << "XML export failed!";
        return false;
    }
    // Reached only with the new file in place, so the provider may open it. After a failed export
    // it has had BeginExport but gets no EndExport, so it must not count on the pair.
    if (provider)
        provider->EndExport(path);
    reporter.SetOverallProgress(1.0f);
    MV_LOG(Logging::Info) << "XML export succeeded.";
    return true;
}

}  // namespace MvXmlActor
MV_NAMESPACE_END

#pragma once
// The link-function editor without its window: the functions it offers
// (every registered one whose type is not 0), the link between two nodes
// in whichever direction it runs, the parameter rows of a function (the
// link's values when their count fits, else the defaults), the one-line
// formula with the values and node names put in, what its plot draws
// and the "graph -editlink" line of OK. Without a link OK sends nothing;
// with parameters the line always carries them, because an edit without
// -linkfnparams resets them to the defaults.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvFaceGraph;
class MvLinkFn;

struct MvLinkFnParamRow
{
    std::string name;
    // As the grid holds it: "%f" when the dialog wrote it, the typed text otherwise.
    std::string value;
};

// What the plot draws: the function (none draws the grey area), its
// parameter values, and, once both nodes exist, their ranges.
struct MvLinkFnPlotInput
{
    const MvLinkFn* function = nullptr;
    std::vector<float> parameters;
    bool hasRanges = false;
    float xMin = 0.0f;
    float xMax = 0.0f;
    float yMin = 0.0f;
    float yMax = 0.0f;
};

class MvLinkFnEditModel
{
public:
    static constexpr const char* kNoLink = "No link selected.";

    explicit MvLinkFnEditModel(MvFaceGraph* graph);

    static std::vector<std::string> GetOfferedFunctions();

    // Binds to the link joining the two nodes; false when none does.
    bool SetLink(const std::string& first, const std::string& second);
    bool HasLink() const { return m_hasLink; }
    const std::string& GetSourceName() const { return m_source; }
    const std::string& GetDestinationName() const { return m_destination; }
    // The link's own function, offered or not.
    const std::string& GetLinkFunction() const { return m_linkFunction; }
    // The offered entry the choice shows first: the link's function
    // matched ignoring case, or -1.
    int32_t GetInitialChoice() const;

    std::vector<MvLinkFnParamRow> GetRows(const std::string& function) const;
    std::string GetDescription(const std::string& function, const std::vector<MvLinkFnParamRow>& rows) const;
    // The source's range across, the destination's up; no function
    // without a link or a registered one.
    MvLinkFnPlotInput GetPlotInput(const std::string& function, const std::vector<MvLinkFnParamRow>& rows) const;

    // The line OK sends; none without a link or a registered function.
    std::optional<std::string> BuildCommand(const std::string& function,
                                            const std::vector<MvLinkFnParamRow>& rows) const;

    // A value cell read as a number in the C locale; text that is no number is 0.
    static float ReadValue(const std::string& text);
    // "%f" in the C locale.
    static std::string FormatValue(float value);

private:
    static const MvLinkFn* Offered(const std::string& function);

    MvFaceGraph* m_graph;
    bool m_hasLink = false;
    std::string m_source;
    std::string m_destination;
    std::string m_linkFunction;
    std::vector<float> m_params;
};

MV_NAMESPACE_END

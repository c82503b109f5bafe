// The link-function editor's rules: the offered functions, the link found
// in either direction, the parameter rows, the formula with values and
// names put in, and the one line of OK.

#include <gtest/gtest.h>

#include "DialogsTesting.h"
#include "runtime/actor/MvLinkFn.h"
#include "ui/dialogs/MvLinkFnEditModel.h"

namespace MvTesting {
namespace {

using Mien::MvLinkFnEditModel;
using Rows = std::vector<Mien::MvLinkFnParamRow>;

// Each test starts from a fresh realistic actor. Graph() gives the model a pointer to that actor's
// own face graph, so the model works on the live graph. A test picks a link with SetLink, then
// asks for rows, a description, plot input or a command line. BuildCommand only returns text, and
// no test here runs it.
class LinkFnEdit : public DialogsFixture
{
protected:
    void SetUp() override
    {
        // Graph() dereferences actor, so it may only be called once this set-up is done.
        DialogsFixture::SetUp();
        MakeRealisticActor();
    }
    Mien::MvFaceGraph* Graph() { return &actor->GetFaceGraph(); }
};

TEST_F(LinkFnEdit, OffersEveryFunctionButTheDeprecatedOnes)
{
    // The order counts as well as the names: "linear" stands first, which is why the initial
    // choice for a linear link is 0. "custom" is absent.
    EXPECT_EQ(MvLinkFnEditModel::GetOfferedFunctions(),
              (Lines{"linear", "quadratic", "cubic", "square root", "negate", "inverse", "oneclamp", "constant",
                     "corrective", "clamped linear", "true quadratic"}));
}

TEST_F(LinkFnEdit, FindsTheLinkInEitherOrderAndDescribesIt)
{
    // The link runs from Jaw_Open to Lip_Upper, so the first pass names it backwards and the
    // second forwards. Both must give the same source, destination and command.
    for (const auto& [first, second] : std::vector<std::pair<std::string, std::string>>{
             {"Lip_Upper", "Jaw_Open"}, {"Jaw_Open", "Lip_Upper"}})
    {
        MvLinkFnEditModel model(Graph());
        ASSERT_TRUE(model.SetLink(first, second));
        EXPECT_EQ(model.GetSourceName(), "Jaw_Open");
        EXPECT_EQ(model.GetDestinationName(), "Lip_Upper");
        EXPECT_EQ(model.GetInitialChoice(), 0);
        const Rows rows = model.GetRows("linear");
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].name, "m");
        // Row values carry six decimals, while the description shows two: 2.000000 becomes 2.00.
        // The blanks at both ends of the description are part of the text.
        EXPECT_EQ(rows[0].value, "2.000000");
        EXPECT_EQ(rows[1].value, "0.500000");
        EXPECT_EQ(model.GetDescription("linear", rows), " Lip_Upper = 2.00 * Jaw_Open + 0.50 ");
        EXPECT_EQ(*model.BuildCommand("linear", rows),
                  "graph -editlink -from \"Jaw_Open\" -to \"Lip_Upper\" -linkfn \"linear\" -linkfnparams "
                  "\"m=2.000000|b=0.500000\"");
    }
}

TEST_F(LinkFnEdit, RowsKeepTheLinksValuesOnlyWhenTheCountFits)
{
    MvLinkFnEditModel model(Graph());
    ASSERT_TRUE(model.SetLink("Lip_Upper", "Jaw_Open"));
    // quadratic has one parameter: its default, not the link's 2.
    const Rows quadratic = model.GetRows("quadratic");
    ASSERT_EQ(quadratic.size(), 1u);
    EXPECT_EQ(quadratic[0].value, "1.000000");
    // An empty result does not tell a function without parameters from an unknown name.
    EXPECT_TRUE(model.GetRows("negate").empty());
    EXPECT_TRUE(model.GetRows("no such function").empty());
    // negate has no parameters: never -linkfnparams.
    EXPECT_EQ(*model.BuildCommand("negate", {}),
              "graph -editlink -from \"Jaw_Open\" -to \"Lip_Upper\" -linkfn \"negate\"");
}

TEST_F(LinkFnEdit, TypedValuesGoOutAsTypedAndDefaultsAreStillSent)
{
    MvLinkFnEditModel model(Graph());
    ASSERT_TRUE(model.SetLink("Lip_Upper", "Jaw_Open"));
    Rows rows = model.GetRows("linear");
    // The typed text is kept as it is: "3" reads as 3.00 in the description but goes into the
    // command as m=3. The empty field counts as 0.00 there and goes out as a bare "b=".
    rows[0].value = "3";
    rows[1].value = "";
    EXPECT_EQ(model.GetDescription("linear", rows), " Lip_Upper = 3.00 * Jaw_Open + 0.00 ");
    EXPECT_NE(model.BuildCommand("linear", rows)->find("-linkfnparams \"m=3|b=\""), std::string::npos);
    // All defaults: the parameters still go, since an edit without them resets them anyway.
    Rows defaults{{"m", "1.000000"}, {"b", "0.000000"}};
    // The rows need not come from GetRows; a list built by the caller works the same way.
    EXPECT_NE(model.BuildCommand("linear", defaults)->find("-linkfnparams \"m=1.000000|b=0.000000\""),
              std::string::npos);
    // A value the grammar cannot hold sends nothing.
    rows[0].value = "1\"";
    // A double quote would end the quoted parameter list early. The other row is still empty,
    // which was accepted above, so it is the quote that stops the whole command.
    EXPECT_FALSE(model.BuildCommand("linear", rows).has_value());
}

TEST_F(LinkFnEdit, WithoutALinkOrWithADeprecatedFunctionOkSendsNothing)
{
    MvLinkFnEditModel model(Graph());
    // After a failed SetLink the model can still be asked for rows, a description and a command.
    EXPECT_FALSE(model.SetLink("Brow", "lip_corner"));
    EXPECT_EQ(model.GetDescription("linear", model.GetRows("linear")), "No link selected.");
    EXPECT_FALSE(model.BuildCommand("linear", model.GetRows("linear")).has_value());

    // The model was built before this link existed and still finds it below, so the lookup has to
    // happen in SetLink and not in the constructor.
    RunAll({"graph -link -from \"Brow\" -to \"lip_corner\" -linkfn \"custom\""});
    ASSERT_TRUE(model.SetLink("lip_corner", "Brow"));
    // -1 means that no offered entry matches the link's function. The calls below therefore pass
    // an empty function name, and the description falls back to naming the link's own one.
    EXPECT_EQ(model.GetInitialChoice(), -1);
    EXPECT_EQ(model.GetDescription("", {}), "Deprecated link function: custom");
    EXPECT_FALSE(model.BuildCommand("", {}).has_value());
    EXPECT_FALSE(model.BuildCommand("custom", {}).has_value());

    MvLinkFnEditModel noGraph(nullptr);
    EXPECT_FALSE(noGraph.SetLink("Brow", "lip_corner"));
}

TEST_F(LinkFnEdit, PlotSpansTheNodesRanges)
{
    MvLinkFnEditModel model(Graph());
    ASSERT_TRUE(model.SetLink("Lip_Upper", "Jaw_Open"));
    std::vector<MvLinkFnParamRow> rows = model.GetRows("linear");
    ASSERT_EQ(rows.size(), 2u);
    // Text that is not a number reads as 0, so the plot still gets its function, with b = 0.0.
    rows[1].value = "not a number";
    const MvLinkFnPlotInput input = model.GetPlotInput("linear", rows);
    ASSERT_NE(input.function, nullptr);
    EXPECT_STREQ(input.function->GetName().GetAsCstr(), "linear");
    EXPECT_EQ(input.parameters, (std::vector<float>{MvLinkFnEditModel::ReadValue(rows[0].value), 0.0f}));
    ASSERT_TRUE(input.hasRanges);
    // The two minimums differ, 0 against -1, so swapped axes would show up here.
    EXPECT_EQ(input.xMin, 0.0f);
    EXPECT_EQ(input.xMax, 1.0f);
    EXPECT_EQ(input.yMin, -1.0f);
    EXPECT_EQ(input.yMax, 1.0f);
    // A function that is not offered, and no link, draw the grey area.
    EXPECT_EQ(model.GetPlotInput("custom", {}).function, nullptr);
    // This model had no SetLink call, so even an offered function with valid rows gives a null
    // function.
    EXPECT_EQ(MvLinkFnEditModel(Graph()).GetPlotInput("linear", rows).function, nullptr);
}

TEST(LinkFnValues, ReadInTheCLocale)
{
    EXPECT_EQ(MvLinkFnEditModel::ReadValue("2.5"), 2.5f);
    // A leading blank is skipped. Text without a number gives 0 and reports no error, so a caller
    // cannot tell "abc" from "0".
    EXPECT_EQ(MvLinkFnEditModel::ReadValue(" -1"), -1.0f);
    EXPECT_EQ(MvLinkFnEditModel::ReadValue("abc"), 0.0f);
    EXPECT_EQ(MvLinkFnEditModel::ReadValue(""), 0.0f);
    EXPECT_EQ(MvLinkFnEditModel::FormatValue(0.5f), "0.500000");
}

}  // namespace
}  // namespace MvTesting

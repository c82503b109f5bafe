// The renderer settings in the settings file and the lens console
// variables' checks.

#include <gtest/gtest.h>

#include <memory>

#include <Ogre.h>
#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "OgreSupport/Inc/MvDefaultRendererSettings.h"
#include "OgreSupport/Inc/MvOgreLensVariables.h"
#include "OgreSupport/Inc/MvOgreRendererSettings.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"
#include "commands/tests/CommandsTesting.h"

using namespace KelbruEnt::Mien;

namespace {

// Parses the text in memory, with no file on disk. Empty text gives a config without a single key,
// so each read falls back to its default.
std::unique_ptr<wxFileConfig> Settings(const char* text)
{
    wxStringInputStream stream(wxString::FromUTF8(text));
    return std::make_unique<wxFileConfig>(stream);
}

// Saves to a string instead of a file. Groups and entries come out in the order they were added,
// which the test of the written text relies on.
std::string Saved(wxFileConfig& config)
{
    wxStringOutputStream out;
    config.Save(out);
    return std::string(out.GetString().utf8_str());
}

// Tells a missing key from a bad one: a key that is absent takes the default, while a key that is
// present but holds no three numbers reads as black.
TEST(RendererSettings, MissingKeysTakeTheDefaultsAndBadColoursReadAsBlack)
{
    // The temporary config lives until the end of this statement; the settings come back as a
    // value and do not need it afterwards.
    const MvRendererSettings read = MvReadRendererSettings(*Settings(""));
    const MvRendererSettings& defaults = MvDefaultRendererSettings();
    // The defaults are written out as numbers here, so changing the default record means changing
    // these lines too.
    EXPECT_EQ(read.topLeft, MvRgbaColour(88, 111, 133));
    EXPECT_EQ(read.topRight, MvRgbaColour(88, 111, 133));
    EXPECT_EQ(read.bottomRight, MvRgbaColour(18, 18, 18));
    EXPECT_EQ(read.bottomLeft, MvRgbaColour(18, 18, 18));
    EXPECT_TRUE(read.useSolidWireframe && read.useBackgroundGradient && read.animateCameraTransitions);
    EXPECT_EQ(read.topLeft, defaults.topLeft);

    // "1 2" has a number too few and "x" has none. The bottom right colour and the gradient switch
    // are left out on purpose, to show defaults next to edited values.
    const MvRendererSettings edited = MvReadRendererSettings(*Settings("[Renderer]\n"
                                                                       "ViewportBackgroundGradientTopLeftColour=1 2\n"
                                                                       "ViewportBackgroundGradientTopRightColour=1 2 3\n"
                                                                       "ViewportBackgroundGradientBottomLeftColour=x\n"
                                                                       "UseSolidWireframe=0\n"
                                                                       "AnimateCameraTransitions=0\n"));
    EXPECT_EQ(edited.topLeft, MvRgbaColour(0, 0, 0));
    EXPECT_EQ(edited.topRight, MvRgbaColour(1, 2, 3));
    // Its key is absent, so it stays at 18 18 18, unlike the bottom left corner, which is present
    // and unreadable.
    EXPECT_EQ(edited.bottomRight, MvRgbaColour(18, 18, 18));
    EXPECT_EQ(edited.bottomLeft, MvRgbaColour(0, 0, 0));
    EXPECT_FALSE(edited.useSolidWireframe);
    EXPECT_TRUE(edited.useBackgroundGradient);
    EXPECT_FALSE(edited.animateCameraTransitions);
}

TEST(RendererSettings, WritesEveryKeyInTheRecordsOrderAndReadsItBack)
{
    // Each colour number differs and the switches alternate, so two swapped fields would show in
    // the text. The alpha of 10 is there to be lost.
    const MvRendererSettings settings(MvRgbaColour(1, 2, 3), MvRgbaColour(4, 5, 6), MvRgbaColour(7, 8, 9),
                                      MvRgbaColour(250, 251, 252, 10), false, true, false);
    auto config = Settings("");
    MvWriteRendererSettings(*config, settings);
    // Compares the whole text, so the spelling, the order and the number of the keys are all
    // fixed. The corners go clockwise from the top left.
    EXPECT_EQ(Saved(*config), "[Renderer]\n"
                              "ViewportBackgroundGradientTopLeftColour=1 2 3\n"
                              "ViewportBackgroundGradientTopRightColour=4 5 6\n"
                              "ViewportBackgroundGradientBottomRightColour=7 8 9\n"
                              "ViewportBackgroundGradientBottomLeftColour=250 251 252\n"
                              "UseSolidWireframe=0\n"
                              "UseViewportBackgroundGradient=1\n"
                              "AnimateCameraTransitions=0\n");
    // Reads from the same config object that was written, not from the saved text.
    const MvRendererSettings back = MvReadRendererSettings(*config);
    EXPECT_EQ(back.topLeft, settings.topLeft);
    EXPECT_EQ(back.bottomRight, settings.bottomRight);
    // The file keeps no alpha: colours come back opaque.
    EXPECT_EQ(back.bottomLeft, MvRgbaColour(250, 251, 252));
    EXPECT_FALSE(back.useSolidWireframe);
    EXPECT_TRUE(back.useBackgroundGradient);
    EXPECT_FALSE(back.animateCameraTransitions);

    // Channels are divided by 255: 255 gives 1 and 51 gives 0.2. The alpha of 0 is not carried
    // over; the engine colour comes out opaque.
    const Ogre::ColourValue engine = MvOgreColourFromRgba(MvRgbaColour(255, 0, 51, 0));
    EXPECT_EQ(engine, Ogre::ColourValue(1, 0, 0.2f, 1));
}

// Remembers what it was handed; stands in for the 3D client.
class RecordingLens : public MvOgreDefaultLensReceiver
{
public:
    // Keeps the calls in the order they arrive, so a test can check both how many there were and
    // which came first.
    void OnDefaultLensChanged(MvOgreLensSetting setting, float value) override { calls.push_back({setting, value}); }
    std::vector<std::pair<MvOgreLensSetting, float>> calls;
};

class LensVariables : public MvTesting::CommandsFixture
{
protected:
    // The lookup's result is used directly, so the name must be that of a variable that exists at
    // that moment.
    std::string Value(const char* name) { return MvVM::FindConsoleVariable(MvString(name))->GetString().GetData(); }
    // Picks out the refusals by their text, so other output of a command is not counted. The tests
    // expect the refusals of the latest command alone: an accepted row must give none although
    // earlier rows were refused.
    std::vector<std::string> Errors()
    {
        std::vector<std::string> errors;
        for (const MvTesting::MvViewMessage& message : view.messages)
            if (message.text.find("Invalid value") != std::string::npos)
                errors.push_back(message.text);
        return errors;
    }
};

TEST_F(LensVariables, RefusedValuesAreReportedAndSetBackWithoutCallingBackAgain)
{
    // Declared before the variables, which are given a reference to it, so that it is destroyed
    // after them.
    RecordingLens lens;
    MvOgreLensVariables variables(lens);
    const char* fov = "Invalid value for ogre_default_fov ignored (value must be greater than 0 and less than 180).";
    const char* nearClip = "Invalid value for ogre_default_near_clip_distance ignored (value must be greater than 0 "
                           "and less than 500000).";
    const char* farClip = "Invalid value for ogre_default_far_clip_distance ignored (value must be greater than or "
                          "equal to 0 and less than 500000).";
    // The limits themselves are among the rows: 0 and 180 are refused as a field of view, and 0 is
    // refused as the near distance but accepted as the far one. "nan" and "1e30" check values that
    // are no number or far out of range.
    struct Row
    {
        const char* variable;
        const char* value;
        const char* error;  // null when accepted
    } rows[] = {
        {"ogre_default_fov", "0", fov},          {"ogre_default_fov", "-5", fov},
        {"ogre_default_fov", "nan", fov},        {"ogre_default_fov", "1e30", fov},
        {"ogre_default_fov", "180", fov},        {"ogre_default_fov", "60", nullptr},
        {"ogre_default_near_clip_distance", "0", nearClip},
        {"ogre_default_near_clip_distance", "500000", nearClip},
        {"ogre_default_near_clip_distance", "0.01", nullptr},
        {"ogre_default_far_clip_distance", "-1", farClip},
        {"ogre_default_far_clip_distance", "1e30", farClip},
        {"ogre_default_far_clip_distance", "0", nullptr},
        {"ogre_default_far_clip_distance", "499999", nullptr},
    };
    for (const Row& row : rows)
    {
        // Taken before each command, as the text that a refused value must be set back to.
        const std::string before = Value(row.variable);
        lens.calls.clear();
        // The command succeeds even when the value is refused; the refusal shows in the message
        // and in the restored value.
        ASSERT_EQ(Run(std::string("set -name \"") + row.variable + "\" -value \"" + row.value + "\""),
                  MvCommandResult::Success)
            << row.variable << " " << row.value;
        if (row.error)
        {
            EXPECT_EQ(Errors(), std::vector<std::string>{row.error}) << row.value;
            EXPECT_EQ(Value(row.variable), before) << row.variable << " " << row.value;
            // Setting the old value back changes the variable once more, and that change must not
            // reach the receiver either.
            EXPECT_TRUE(lens.calls.empty()) << row.value;
        }
        else
        {
            EXPECT_TRUE(Errors().empty()) << row.value;
            ASSERT_EQ(lens.calls.size(), 1u) << row.value;
            EXPECT_FLOAT_EQ(lens.calls[0].second, std::stof(row.value));
        }
    }
}

TEST_F(LensVariables, TheOgreCommandsDistancesGoThroughTheSameChecks)
{
    RecordingLens lens;
    {
        // The inner scope ends the variables while the receiver still lives, so that its calls can
        // be checked after the unbinding.
        MvOgreLensVariables variables(lens);
        Run("ogre -defaultnearclipdistance 0");
        EXPECT_EQ(Errors().size(), 1u);
        // The refused 0 leaves the default of 0.5 in place.
        EXPECT_EQ(Value("ogre_default_near_clip_distance"), "0.5");
        // Two options in one command make two calls, the field of view first. The far distance
        // takes the 0 that the near one refused.
        Run("ogre -defaultfov 30 -defaultfarclipdistance 0");
        ASSERT_EQ(lens.calls.size(), 2u);
        EXPECT_EQ(lens.calls[0].first, MvOgreLensSetting::Fov);
        EXPECT_EQ(lens.calls[1].first, MvOgreLensSetting::FarClip);
        EXPECT_EQ(lens.calls[1].second, 0.0f);
    }
    // Unbound at the end: nothing calls the gone receiver.
    lens.calls.clear();
    // While bound, a 0 here gave an error. Now there is neither an error nor a call, as the check
    // went with the binding.
    Run("set -name \"ogre_default_fov\" -value \"0\"");
    EXPECT_TRUE(lens.calls.empty());
    EXPECT_TRUE(Errors().empty());
}

TEST(LensSettings, AcceptedValuesSetEveryCamerasLens)
{
    MvHeadlessOgre engine;
    Ogre::SceneManager* scene = engine.CreateSceneManager();
    std::vector<Ogre::Camera*> cameras = {scene->createCamera("a"), scene->createCamera("b")};
    for (Ogre::Camera* camera : cameras)
    {
        // The field of view is given in degrees.
        MvApplyLensSetting(*camera, MvOgreLensSetting::Fov, 60);
        MvApplyLensSetting(*camera, MvOgreLensSetting::NearClip, 0.25f);
        // A far distance of 0 means an endless view to the engine, which is why this setting
        // accepts 0.
        MvApplyLensSetting(*camera, MvOgreLensSetting::FarClip, 0);
    }
    // Checked in a second loop, after both cameras are set, so that setting one camera cannot hide
    // a change to the other.
    for (Ogre::Camera* camera : cameras)
    {
        EXPECT_NEAR(camera->getFOVy().valueDegrees(), 60.0f, 1e-4f);
        EXPECT_FLOAT_EQ(camera->getNearClipDistance(), 0.25f);
        EXPECT_FLOAT_EQ(camera->getFarClipDistance(), 0.0f);
    }
    EXPECT_FALSE(MvIsLensValueAccepted(MvOgreLensSetting::Fov, std::numeric_limits<float>::infinity()));
    EXPECT_TRUE(MvIsLensValueAccepted(MvOgreLensSetting::FarClip, 0));
    EXPECT_FALSE(MvIsLensValueAccepted(MvOgreLensSetting::NearClip, 0));
}

}  // namespace

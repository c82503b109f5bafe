// The analysis and publishing entry points' costs; each "ratio" is measured
// time over baseline time, both run in turn in one loop:
// - the wizard's text page arriving with a 5 MB transcript beside the
//   audio against a 50 KB one (linear: about 100);
// - a publish run ("publish -go") over 1,000 animations against the
//   progress updates the same run makes on its own (1,000 task names and
//   gauge moves through the pp_ variables and the host's progress
//   display): "share" is the progress updates' part of the run.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "MvBenchFolder.h"
#include "MvBenchRatio.h"
#include "MvBenchStudio.h"
#include "app/MvChoiceLists.h"
#include "console/MvConsoleVariable.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "ui/dialogs/MvCreateAnimWizardModel.h"

using namespace KelbruEnt::Mien;

namespace {

// Aborts in every build, unlike assert, which NDEBUG removes along with its argument. The callers
// below pass the command itself as the argument, so it has to be evaluated even in a release
// benchmark.
void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// Writes whole lines until at least `bytes` are out, so the file can run over by less than one
// line. A line is 75 bytes but 74 characters, as the o-umlaut takes two bytes in UTF-8: 50 KB
// (51,200) becomes 683 lines, 51,225 bytes.
void WriteTranscript(const std::string& path, size_t bytes)
{
    // Binary keeps each newline one byte, so the counted size matches the file.
    std::ofstream out(path, std::ios::binary);
    const std::string line = "Hello there, this is the studio speaking about the weather in K\xC3\xB6ln today.\n";
    for (size_t size = 0; size < bytes; size += line.size())
        out << line;
}

void BM_RatioTextPageLoad5MBAgainst50KB(benchmark::State& state)
{
    MvBenchFolder folder("/tmp", "mv-entry-bench");
    if (folder.Path().empty())
    {
        state.SkipWithError("no benchmark folder");
        return;
    }
    WriteTranscript(folder.Path() + "/big.txt", 5u * 1024 * 1024);
    WriteTranscript(folder.Path() + "/small.txt", 50u * 1024);
    const std::vector<std::string> encodings{"Autodetect", "UTF-8", "ISO-8859-1", "windows-1252"};
    MvAnimWizardTextPage big(MvLoadWizardText, encodings, "Autodetect");
    MvAnimWizardTextPage small(MvLoadWizardText, encodings, "Autodetect");
    // Only the .txt files are written; the audio paths share their base names and differ in
    // extension.
    const std::string bigAudio = folder.Path() + "/big.wav";
    const std::string smallAudio = folder.Path() + "/small.wav";
    ReportAlternatingRatio(
        state, [&] { big.ArriveFromAudio(bigAudio); }, [&] { small.ArriveFromAudio(smallAudio); });
    // The big text must be over 90 times the small one. The files hold 69,906 and 683 lines, about
    // 102 to 1, so whole loads pass, while two empty pages (0 > 0) abort instead of giving a
    // meaningless ratio.
    Check(big.GetText().Length() > 100 * small.GetText().Length() * 9 / 10);
    state.counters["chars"] = static_cast<double>(big.GetText().Length());
}
BENCHMARK(BM_RatioTextPageLoad5MBAgainst50KB)->Iterations(10)->Unit(benchmark::kMillisecond);

class PublishStudio : public MvBenchStudio
{
public:
    explicit PublishStudio(uint32_t anims) : MvBenchStudio(MvBenchStudioOptions{true, nullptr})
    {
        // Has to come before GetCurrentActor, since the animations are added to the actor this
        // makes current.
        Check(MvVM::ExecuteCommand(MvString("newactor -name \"Bench\"")) == MvCommandResult::Success);
        MvActor* actor = MvSessionProxy::GetCurrentActor();
        for (uint32_t a = 0; a < anims; ++a)
        {
            MvAnim anim;
            anim.SetName(("anim_" + std::to_string(a)).c_str());
            anim.CreateEditorOnlyData();
            MvAnimCurve curve;
            curve.SetName("Jaw_Open");
            curve.InsertKey(MvAnimKey(0.0f, 0.0f, 0.0f, 0.0f));
            curve.InsertKey(MvAnimKey(0.5f, 1.0f, 0.0f, 0.0f));
            anim.AddAnimCurve(curve);
            actor->AddAnim(("group_" + std::to_string(a % 5)).c_str(), anim);
        }
        // m_folder has a default initialiser and so is already built when this body runs.
        Check(MvVM::ExecuteCommand(MvString(("set -name \"po_destination_dir\" -value \"" + m_folder.Path() + "/\"").c_str())) ==
              MvCommandResult::Success);
        // Looked up once and kept, so ProgressOnly times the updates without the searches by name.
        m_overall = MvVM::FindConsoleVariable(MvString("pp_overall_progress"));
        m_name = MvVM::FindConsoleVariable(MvString("pp_task_name"));
        m_progress = MvVM::FindConsoleVariable(MvString("pp_task_progress"));
        Check(m_overall && m_name && m_progress);
        m_anims = anims;
    }
    // Ask this before Publish: with an empty folder path the destination set above is just "/".
    bool Ready() const { return !m_folder.Path().empty(); }
    void Publish() { Check(MvVM::ExecuteCommand(MvString("publish -go")) == MvCommandResult::Success); }
    // The run's progress updates alone, as many as it makes.
    void ProgressOnly()
    {
        // With no animations the loop is skipped, so the division by m_anims never sees zero.
        for (uint32_t done = 0; done < m_anims; ++done)
        {
            const float fraction = static_cast<float>(done) / static_cast<float>(m_anims);
            // Cut to a whole percent: of 1,000, done = 500 gives 0.40 and done = 999 gives 59.96,
            // so 0.59. The value therefore moves only once in 25 animations.
            m_overall->SetFloat(static_cast<float>(static_cast<int>(20.0f + 40.0f * fraction)) / 100.0f);
            // For done = 7 of 1,000 this reads "Processing group_2/anim_7  [8/1000]", with the
            // same modulo 5 grouping as the constructor.
            m_name->SetString(MvString(("Processing group_" + std::to_string(done % 5) + "/anim_" + std::to_string(done) +
                                        "  [" + std::to_string(done + 1) + "/" + std::to_string(m_anims) + "]")
                                           .c_str()));
            m_progress->SetFloat(fraction);
        }
        m_name->SetString(MvString(""));
    }

private:
    MvBenchFolder m_folder{"/tmp", "mv-entry-publish-bench"};
    MvConsoleVariable* m_overall = nullptr;
    MvConsoleVariable* m_name = nullptr;
    MvConsoleVariable* m_progress = nullptr;
    uint32_t m_anims = 0;
};

void BM_RatioProgressUpdatesInAPublishOf1000(benchmark::State& state)
{
    PublishStudio studio(1000);
    if (!studio.Ready())
    {
        state.SkipWithError("no benchmark folder");
        return;
    }
    // The updates are the measured side and the whole publish the baseline, both on one studio.
    const MvAlternatingTimes times =
        ReportAlternatingRatio(state, [&] { studio.ProgressOnly(); }, [&] { studio.Publish(); });
    // Raw counts are divided, which holds only while both times have the same duration unit.
    state.counters["share"] = static_cast<double>(times.measured.count()) / static_cast<double>(times.baseline.count());
}
BENCHMARK(BM_RatioProgressUpdatesInAPublishOf1000)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

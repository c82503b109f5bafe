/*
 * Supplies the coarticulation engine's starting constants: the constructor sets the scalar fields,
 * then fills the phoneme table from a fixed array. Because the engine derives from this class,
 * CopyConfig assigns just the configuration part and leaves the engine's phonemes and curves
 * alone. Serialize does nothing, so loading does not alter these values.
 */
#include "analysis/synthesis/MvCoarticulationConfig.h"

#include "runtime/animation/MvDiphthongSplit.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvCoarticulationConfig, MvNamedObject, 1)

namespace {

// The position is the phoneme id, six to a row, so an entry must not be moved; a missing one would
// still compile and leave zeros at the end. With dominance 0.05 for id 0 and 1.0 for id 1, c is
// 1.0 * (1 - 0.05) = 0.95 for the silence and 0.05 * (1 - 1.0) = 0 for id 1.
constexpr MvCoarticulationPhonemeParams kDefaultPhonemeParams[kMvNumPhonemes] = {
    {0.05f, 0.03f}, {1.0f, 0.06f},  {1.0f, 0.06f},  {0.5f, 0.06f},  {0.45f, 0.06f}, {0.1f, 0.03f},  // SIL..K
    {0.1f, 0.03f},  {1.0f, 0.06f},  {0.35f, 0.03f}, {0.45f, 0.03f}, {0.65f, 0.03f}, {0.65f, 0.03f}, // G..RU
    {0.5f, 0.03f},  {0.2f, 0.03f},  {0.95f, 0.05f}, {0.95f, 0.05f}, {0.95f, 0.03f}, {0.95f, 0.03f}, // FLAP..DH
    {0.2f, 0.03f},  {0.6f, 0.03f},  {0.75f, 0.03f}, {0.75f, 0.03f}, {0.4f, 0.03f},  {0.6f, 0.03f},  // S..X
    {0.5f, 0.03f},  {0.1f, 0.03f},  {0.65f, 0.03f}, {0.65f, 0.03f}, {0.4f, 0.03f},  {0.85f, 0.03f}, // GH..W
    {0.5f, 0.03f},  {0.75f, 0.05f}, {0.75f, 0.05f}, {0.75f, 0.05f}, {0.5f, 0.03f},  {0.5f, 0.03f},  // H..E
    {0.6f, 0.03f},  {0.5f, 0.03f},  {0.5f, 0.03f},  {0.5f, 0.03f},  {0.6f, 0.03f},  {0.5f, 0.03f},  // EN..AO
    {0.6f, 0.03f},  {0.5f, 0.03f},  {0.6f, 0.03f},  {0.6f, 0.03f},  {0.6f, 0.03f},  {0.45f, 0.03f}, // AON..EU
    {0.45f, 0.03f}, {0.55f, 0.03f}, {0.5f, 0.03f},  {0.4f, 0.03f},  {0.5f, 0.03f},  {0.5f, 0.03f},  // OE..UH
    {0.4f, 0.03f},  {0.4f, 0.03f},  {0.5f, 0.03f},  {0.5f, 0.03f},  {0.5f, 0.03f},  {0.5f, 0.03f},  // AX..EXR
    {0.5f, 0.03f},  {0.5f, 0.03f},  {0.5f, 0.03f},  {0.5f, 0.03f},  {0.5f, 0.03f}};                 // EY..OW

}  // namespace

MvCoarticulationConfig::MvCoarticulationConfig()
    : MvNamedObject(MvName("Default")), onsetLead(0.4f, 0.4f), releaseLag(0.45f, 0.45f), silenceBridge(0.27f),
      suppressUpperBase(0.02f), suppressUpperScale(0.13f), suppressLowerBase(0.0f), suppressLowerScale(0.03f),
      splitDiphthongs(true), minSplitDuration(kMvDiphthongSplitDuration), flapBetweenVowels(true), phonemeParams(kMvNumPhonemes)
{
    // Appending in id order keeps index and id equal, which the engine needs because it indexes
    // the table by id.
    for (int32_t p = 0; p < kMvNumPhonemes; ++p)
        phonemeParams.PushBack(kDefaultPhonemeParams[p]);
}

void MvCoarticulationConfig::CopyConfig(const MvCoarticulationConfig& other)
{
    if (this != &other)
        *this = other;
}

// Configurations are never stored; an archive holds no data for one.
void MvCoarticulationConfig::Serialize(MvArchive&) {}

MV_NAMESPACE_END

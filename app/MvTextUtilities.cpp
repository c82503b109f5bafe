/*
 * Hands the path and the encoding hint to the analysis loader.
 */
#include "app/MvTextUtilities.h"

#include "analysis/pipeline/MvAnalysisEntryPoints.h"
#include "app/MvStringConversion.h"

MV_NAMESPACE_BEGIN

MvWString MvLoadTextFile(const std::string& path, const std::string& encodingHint, MvTextEncodingResult* result)
{
    MvWString text;
    // Text that a failed load may have partly filled is dropped here.
    if (!MvAnalysisLoadTextFile(MvToMvString(path), encodingHint.c_str(), text, result))
        return MvWString();
    return text;
}

MV_NAMESPACE_END

#pragma once
// Screenshot checks: a view paints into a memory DC of a given size and
// the picture is compared with a committed PNG. A pixel differs when a
// channel is off by more than the tolerance; the check fails when more
// than the allowed share of pixels differ. On failure the picture and a
// difference image are kept beside the build; MV_UPDATE_SCREENSHOTS=1
// writes the references instead, and MV_PICTURE_FOLDER keeps every picture
// there as well (the README's pictures).

#include <functional>
#include <string>

#include <wx/dc.h>
#include <wx/image.h>
#include <wx/window.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvScreenshotTolerance
{
    int channel = 12;
    double share = 0.005;
};

struct MvScreenshotResult
{
    bool matches = false;
    std::string message;
};

// Paints into a fresh memory DC of the size, filled black first.
wxImage MvRenderToImage(int width, int height, const std::function<void(wxDC&)>& paint);

// What a shown window looks like on the display, once the toolkit has laid
// it out and painted it (its client area, read back from the screen).
wxImage MvCaptureShownWindow(wxWindow& window);

// Compares with referenceFolder/name.png; failures go to failureFolder.
MvScreenshotResult MvCompareScreenshot(const wxImage& picture, const std::string& referenceFolder,
                                       const std::string& name, const std::string& failureFolder,
                                       const MvScreenshotTolerance& tolerance = MvScreenshotTolerance());

MV_NAMESPACE_END

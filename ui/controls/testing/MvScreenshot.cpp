/*
 * Renders drawing code or a live window to an image, and judges an image against a stored PNG.
 * MvCompareScreenshot first saves an optional extra copy, then either rewrites the reference or
 * compares with it, as environment variables decide. A comparison fails at once on an unreadable
 * reference or a different size, otherwise by the share of differing pixels.
 */
#include "ui/controls/testing/MvScreenshot.h"

#include <cstdlib>
#include <sys/stat.h>

#include <wx/bitmap.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/utils.h>

#include "ui/controls/MvWindowCapture.h"

MV_NAMESPACE_BEGIN

namespace
{

bool SaveImage(const wxImage& image, const std::string& path)
{
    return image.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG);
}

}  // namespace

wxImage MvRenderToImage(int width, int height, const std::function<void(wxDC&)>& paint)
{
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        paint(dc);
        // Releases the bitmap from the DC so that the drawing is complete in it before
        // ConvertToImage reads it.
        dc.SelectObject(wxNullBitmap);
    }
    return bitmap.ConvertToImage();
}

wxImage MvCaptureShownWindow(wxWindow& window)
{
    return MvCaptureWindow(window);
}

MvScreenshotResult MvCompareScreenshot(const wxImage& picture, const std::string& referenceFolder,
                                       const std::string& name, const std::string& failureFolder,
                                       const MvScreenshotTolerance& tolerance)
{
    const std::string referencePath = referenceFolder + "/" + name + ".png";
    // Happens before the verdict, so passing pictures are copied too; an empty variable counts as
    // unset.
    if (const char* pictures = std::getenv("MV_PICTURE_FOLDER"); pictures && *pictures)
        SaveImage(picture, std::string(pictures) + "/" + name + ".png");
    // Only the exact value "1" turns this on, and it returns before comparing, so a successful
    // write passes whatever the picture shows.
    if (const char* update = std::getenv("MV_UPDATE_SCREENSHOTS"); update && std::string(update) == "1")
    {
        if (!SaveImage(picture, referencePath))
            return {false, "could not write " + referencePath};
        return {true, "wrote " + referencePath};
    }

    mkdir(failureFolder.c_str(), 0777);
    const std::string actualPath = failureFolder + "/" + name + ".actual.png";
    wxImage reference;
    if (!reference.LoadFile(wxString::FromUTF8(referencePath.c_str()), wxBITMAP_TYPE_PNG))
    {
        SaveImage(picture, actualPath);
        return {false, "no reference " + referencePath + "; the picture is in " + actualPath};
    }
    // The loop below reads both images at the same coordinates, so their sizes must match first.
    if (reference.GetSize() != picture.GetSize())
    {
        SaveImage(picture, actualPath);
        return {false, "the picture's size differs from " + referencePath + "; the picture is in " + actualPath};
    }

    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    wxImage difference(width, height);
    long differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const int dr = std::abs(picture.GetRed(x, y) - reference.GetRed(x, y));
            const int dg = std::abs(picture.GetGreen(x, y) - reference.GetGreen(x, y));
            const int db = std::abs(picture.GetBlue(x, y) - reference.GetBlue(x, y));
            // One channel over the limit is enough: with a limit of 8, a difference of 8 passes
            // and 9 marks the pixel.
            const bool differs = dr > tolerance.channel || dg > tolerance.channel || db > tolerance.channel;
            differing += differs ? 1 : 0;
            // Matching pixels are dimmed to a quarter, 200 becoming 50, so the magenta stands out.
            if (differs)
                difference.SetRGB(x, y, 255, 0, 255);
            else
                difference.SetRGB(x, y, picture.GetRed(x, y) / 4, picture.GetGreen(x, y) / 4, picture.GetBlue(x, y) / 4);
        }
    // For 50 differing pixels in a 200 by 100 picture this is 50 / 20000 = 0.0025, and a share
    // equal to the tolerance still passes.
    const double share = static_cast<double>(differing) / (static_cast<double>(width) * height);
    if (share <= tolerance.share)
        return {true, ""};
    const std::string differencePath = failureFolder + "/" + name + ".difference.png";
    SaveImage(picture, actualPath);
    SaveImage(difference, differencePath);
    return {false, std::to_string(differing) + " pixels differ from " + referencePath + "; the picture is in " +
                       actualPath + ", the differences (magenta) in " + differencePath};
}

MV_NAMESPACE_END

/*
 * Gathers the texts of the about box into one plain struct, with no window code, so they can be
 * built without a dialog. Product name, legal lines, version and build id come from the program's
 * own queries, and the rest is fixed wording. The version also goes into the link, quoted and then
 * percent-encoded.
 */
#include "ui/dialogs/MvAboutBoxText.h"

#include <cstdio>

#include "app/MvProductInfo.h"
#include "runtime/core/MvVersion.h"

MV_NAMESPACE_BEGIN

namespace {

// Unreserved characters stay, everything else is %XX (RFC 3986).
std::string PercentEncode(const std::string& text)
{
    std::string out;
    // The loop works on bytes, so a UTF-8 character becomes several groups: C3 A9 turns into
    // %C3%A9. The unsigned type matters, because a negative char would be widened and print as
    // more than two hex digits.
    for (const unsigned char c : text)
    {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~')
            out += static_cast<char>(c);
        else
        {
            // Holds the percent sign, two digits and the terminating zero, with no room to spare.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace

std::string MvAboutInfoLink(const std::string& version)
{
    // The quotes are added before encoding and so become %22: version 1.2 gives the value
    // %221.2%22.
    return "https://www.movara-studio.example/third-party?ver=" + PercentEncode("\"" + version + "\"");
}

MvAboutBoxText MvGetAboutBoxText()
{
    MvAboutBoxText text;
    text.product = MvGetProductName();
    // Uses the product name, so it has to follow the line that sets it.
    text.caption = "About " + text.product;
    text.legal = {MvGetCopyrightText(), MvGetTrademarkText()};
    text.notices =
        "wxWidgets: Copyright (c) 1992-2022 Julian Smart, Vadim Zeitlin, Stefan Csomor, Robert Roebling and other "
        "members of the wxWidgets team. wxWindows Library Licence.\n\n"
        "OGRE (Object-oriented Graphics Rendering Engine): Copyright (c) 2000-2020 Torus Knot Software Ltd. MIT "
        "licence.\n\n"
        "ICU (International Components for Unicode): Copyright (c) 1991-2022 Unicode, Inc. Unicode licence.\n\n"
        "Python: Copyright (c) 2001-2023 Python Software Foundation. PSF licence.\n\n"
        "libsndfile: Copyright (c) 1999-2021 Erik de Castro Lopo and others. LGPL 2.1.\n\n"
        "libresample: Copyright (c) 2003 Dominic Mazzoni. LGPL 2.1.\n\n"
        "OpenAL Soft: Copyright (c) 1999-2022 the OpenAL Soft authors. LGPL 2.0.\n\n"
        "zlib: Copyright (c) 1995-2022 Jean-loup Gailly and Mark Adler. zlib licence.\n\n"
        "TinyXML-2: by Lee Thomason. zlib licence.\n\n"
        "Boost: Boost Software Licence 1.0.\n\n"
        "CMU PocketSphinx and SphinxBase: Copyright (c) 1999-2016 Carnegie Mellon University. BSD-style licence.\n\n"
        "Graphviz: Copyright (c) AT&T and the Graphviz authors. Eclipse Public Licence 1.0.\n\n"
        "DejaVu fonts: Copyright (c) 2003 Bitstream, Inc. and the DejaVu authors. Free licence.";
    text.infoLabel = "Additional information on included 3rd party software can be found here:";
    // This std::string constructor reads up to the first zero byte and copies, so the link does
    // not depend on the returned version string staying alive.
    text.link = MvAboutInfoLink(std::string(MvSDKGetVersionString().GetData()));
    text.credit = "Speech recognition by CMU PocketSphinx, Carnegie Mellon University.";
    // Kept in a local so that pointer and length come from the same object; with an explicit
    // length, a zero byte would not cut the id short.
    const MvString buildId = MvSDKGetBuildId();
    text.buildId = "Build id: " + std::string(buildId.GetData(), buildId.Length());
    return text;
}

MV_NAMESPACE_END

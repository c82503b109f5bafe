#pragma once
// The user folder's tree, made once at start-up: the user folder itself,
// "Settings", "Logs", "Crash Reports", "Templates", the user sides of the
// search lists ("Scripts", "Analysis Actors", "Analysis Languages",
// "Themes") and the 3D resource tree below "Ogre/Resources". Each level is
// made when missing (permissions 0777); failures show later, when files are
// written there.

#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// The user folder's name from the application name: trailing blanks
// removed, cut before its last '.' ("Movara Studio 7.1" gives "Movara
// Studio 7").
std::string MvUserFolderName(const std::string& applicationName);

// Makes one folder level; returns the folder.
std::string MvMakeFolder(const std::string& folder);

// The user's 3D levels above every 3D folder: "Ogre", "Resources" in it,
// then "Materials" and "Meshes" in that.
void MvMakeUserOgreBase(const std::string& userFolder);
// The base and every standard 3D folder below "Ogre/Resources".
void MvMakeUserOgreTree(const std::string& userFolder);
// Everything the header names below an existing or new user folder; the
// documents folder above it is made too (a fresh home has none).
void MvMakeUserFolderTree(const std::string& documentsFolder, const std::string& userFolder);

MV_NAMESPACE_END

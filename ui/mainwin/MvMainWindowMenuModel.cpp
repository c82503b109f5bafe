/*
 * Describes the main window's menus as one table of flat rows and builds the real menus from it.
 * Submenu and EndSubmenu rows act as brackets around the rows between them, and the builder
 * follows them with a stack of open menus. Other code can read the same table through
 * MvMainWindowMenuItems, which leaves just the clickable rows, so a new command needs one new row
 * here. Icons come through a loader the caller passes in; MvLoadMenuRowIcons does that work from
 * the icon folder.
 */
#include "ui/mainwin/MvMainWindowMenuModel.h"

#include <wx/filename.h>

#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/MvMenu.h"
#include "ui/mainwin/MvMainWindowCommandIds.h"

MV_NAMESPACE_BEGIN

namespace {

using Row = MvMainWindowMenuRow;
using Kind = MvMainWindowMenuRow::Kind;
namespace Ids = MvMainWindowIds;

// The row is filled by position: kind, id, label, icon, whether the icon is a file name, and
// whether the item starts enabled. A changed field order in the struct must be followed in all
// these helpers.
Row Item(int id, const char* label, const char* icon = "", bool enabled = true)
{
    return Row{Kind::Item, id, label, icon, false, enabled};
}

// Starts greyed out; something else has to enable the item once its command makes sense.
Row Off(int id, const char* label, const char* icon = "")
{
    return Item(id, label, icon, false);
}

// Here the icon text is a full file name with its extension, such as "help.ico", and not the base
// name of an icon pair.
Row FileIcon(int id, const char* label, const char* file)
{
    return Row{Kind::Item, id, label, file, true, true};
}

Row Separator()
{
    // Separators and submenu ends have no command, so they carry the id -1; the builder doesn't
    // read it.
    return Row{Kind::Separator, -1, "", "", false, true};
}

Row Submenu(int id, const char* label)
{
    return Row{Kind::Submenu, id, label, "", false, true};
}

Row EndSubmenu()
{
    return Row{Kind::EndSubmenu, -1, "", "", false, true};
}

}  // namespace

// The table is built on the first call and shared afterwards, so returned references stay valid
// until the program ends. Text after a tab in a label is the shortcut, as in wxWidgets menus.
// Every Submenu row needs its own EndSubmenu, even when nothing lies between them, as with Recent
// Files.
const std::vector<MvMainWindowMenuModel>& MvMainWindowMenus()
{
    static const std::vector<MvMainWindowMenuModel> menus = {
        {"File",
         {
             Item(Ids::kNewActor, "New Actor...\tCtrl+N", "new"),
             Item(Ids::kOpenActor, "Open Actor...\tCtrl+O", "load"),
             Off(Ids::kCloseActor, "Close Actor"),
             Separator(),
             Off(Ids::kSaveActor, "Save Actor\tCtrl+S", "save"),
             Off(Ids::kSaveActorAs, "Save Actor As..."),
             Separator(),
             Item(Ids::kPublish, "Publish To Game...", "controller"),
             Separator(),
             Submenu(Ids::kImportMenu, "Import"),
             Item(Ids::kImportXmlActor, "XML Actor...", "scriptcode"),
             EndSubmenu(),
             Submenu(Ids::kExportMenu, "Export"),
             Item(Ids::kExportXmlActor, "XML Actor...", "scriptcode"),
             Item(Ids::kExportFbxBones, "FBX Animation (Movara Bones)..."),
             Item(Ids::kExportFbxFullSkeleton, "FBX Animation (Full Skeleton)..."),
             EndSubmenu(),
             Separator(),
             Submenu(Ids::kRecentFilesMenu, "Recent Files"),
             EndSubmenu(),
             Separator(),
             Item(Ids::kExit, "Exit"),
         }},
        {"Edit",
         {
             Off(Ids::kGlobalSearchAndReplace, "Global Search And Replace Name..."),
             Separator(),
             Off(Ids::kUndo, "Undo\tCtrl+Z", "undo"),
             Off(Ids::kRedo, "Redo\tCtrl+Y", "redo"),
         }},
        {"View",
         {
             Item(Ids::kToggleFullScreen, "Full Screen\tF11"),
             Off(Ids::kResetView, "Reset View\tCtrl+R", "resetview"),
             Separator(),
             Item(Ids::kToggleCurveSelectPane, "Show Curve Select Widget"),
             Item(Ids::kToggleFaceGraphSelectPane, "Show Face Graph Select Widget"),
             Separator(),
             Item(Ids::kAddViewport, "Add Viewport", "image_add"),
         }},
        {"Actor",
         {
             Off(Ids::kRenameActor, "Rename Actor..."),
             Separator(),
             Off(Ids::kAnimationManager, "Animation Manager...", "animationmanager"),
             Off(Ids::kCurveManager, "Curve Manager...", "curvemanager"),
             Separator(),
             Item(Ids::kExportTemplate, "Export Template..."),
             Item(Ids::kSyncToTemplate, "Sync to Template..."),
             Separator(),
             Item(Ids::kMountAnimSet, "Mount Animation Set..."),
             Item(Ids::kUnmountAnimSet, "Unmount Animation Set..."),
             Item(Ids::kImportAnimSet, "Import Animation Set..."),
             Item(Ids::kExportAnimSet, "Export Animation Set..."),
             Separator(),
             Item(Ids::kEditDefaultBoneWeights, "Edit Default Bone Weights..."),
             Item(Ids::kChangeRenderAsset, "Change Render Asset..."),
             Item(Ids::kChangeDefaultAnalysisActor, "Change Default Analysis Actor..."),
         }},
        {"Animation",
         {
             Item(Ids::kCreateAnimation, "Create Animation...", "add"),
             Separator(),
             Item(Ids::kChangeAnalysisActor, "Change Analysis Actor..."),
             Item(Ids::kChangeAudio, "Change Audio..."),
             Item(Ids::kRemoveAudio, "Remove Audio"),
             Item(Ids::kReanalyze, "Reanalyze Audio and Text Files"),
         }},
        {"Tools",
         {
             Item(Ids::kOptions, "Application Options..."),
             Separator(),
             Item(Ids::kPhonemeBarOptions, "Phoneme Bar Options..."),
             Item(Ids::kAudioViewOptions, "Audio View Options..."),
             Item(Ids::kFaceGraphOptions, "Face Graph Options..."),
         }},
        {"Help",
         {
             FileIcon(Ids::kHelpContents, "Movara Studio Help\tF1", "help.ico"),
             Item(Ids::kCheckForUpdates, "Check For Updates..."),
             FileIcon(Ids::kForums, "Movara Forums", "comment.ico"),
             Separator(),
             Item(Ids::kAbout, "About Movara Studio..."),
         }},
    };
    return menus;
}

// Returns copies in menu order, with submenu contents in line with the rest. Separators, submenu
// headings and submenu ends are dropped.
std::vector<MvMainWindowMenuRow> MvMainWindowMenuItems()
{
    std::vector<MvMainWindowMenuRow> items;
    for (const MvMainWindowMenuModel& menu : MvMainWindowMenus())
        for (const MvMainWindowMenuRow& row : menu.rows)
            if (row.kind == Kind::Item)
                items.push_back(row);
    return items;
}

void MvLoadMenuRowIcons(const MvMainWindowMenuRow& row, wxIcon& enabled, wxIcon& disabled)
{
    // An empty icon name leaves both icons as the caller passed them. The pointer itself must not
    // be null, which the "" default of the row helpers ensures.
    if (!*row.icon)
        return;
    if (!row.iconIsFile)
    {
        MvLoadIconPair(MvGetIconFolder(), row.icon, 16, enabled, disabled);
        return;
    }
    // Folder and file name are joined as they are, so the folder must already end in a separator.
    const wxString path = wxString::FromUTF8((MvGetIconFolder() + row.icon).c_str());
    if (!wxFileName::FileExists(path))
        return;
    wxIcon icon;
    // Both outputs are set only after a good load, and to the same picture: a file icon has no
    // separate disabled version.
    if (icon.LoadFile(path, wxBITMAP_TYPE_ICO, 16, 16) && icon.IsOk())
    {
        enabled = icon;
        disabled = icon;
    }
}

// Walks each menu's rows once, adding every row to the innermost open menu. In File, the Import
// heading makes the stack File, Import; the XML Actor row goes into Import, and EndSubmenu brings
// the stack back to File. The menus are created with new and handed back in the result, along with
// pointers to the import, export and recent files submenus.
MvMainWindowBuiltMenus MvBuildMainWindowMenus(const MvMenuIconLoader& icons)
{
    MvMainWindowBuiltMenus built;
    for (const MvMainWindowMenuModel& model : MvMainWindowMenus())
    {
        MvMenu* top = new MvMenu();
        std::vector<MvMenu*> open{top};
        for (const MvMainWindowMenuRow& row : model.rows)
        {
            MvMenu* menu = open.back();
            switch (row.kind)
            {
            case Kind::Separator: menu->AppendSeparator(); break;
            case Kind::EndSubmenu:
                // The top menu is never popped, so a submenu end without an open submenu is
                // harmless. That happens when attaching a submenu failed: its rows then land in
                // the parent.
                if (open.size() > 1)
                    open.pop_back();
                break;
            case Kind::Submenu:
            {
                MvMenu* submenu = new MvMenu();
                if (!menu->AppendSubmenu(row.id, wxString::FromUTF8(row.label), submenu))
                {
                    // A submenu that wasn't attached has no parent to own it, so it is deleted
                    // here and not pushed on the stack.
                    delete submenu;
                    break;
                }
                if (row.id == MvMainWindowIds::kImportMenu)
                    built.importMenu = submenu;
                else if (row.id == MvMainWindowIds::kExportMenu)
                    built.exportMenu = submenu;
                else if (row.id == MvMainWindowIds::kRecentFilesMenu)
                    built.recentFilesMenu = submenu;
                // Pushed only after it was attached, so that the rows that follow go into it until
                // its EndSubmenu.
                open.push_back(submenu);
                break;
            }
            case Kind::Item:
            {
                wxIcon enabled;
                wxIcon disabled;
                // An empty loader is allowed: the items are then added with two unset icons.
                if (icons)
                    icons(row, enabled, disabled);
                menu->AppendItem(row.id, wxString::FromUTF8(row.label), enabled, disabled);
                // Done after AppendItem, since the item has to be in the menu before it can be
                // found by its id.
                if (!row.enabledAtCreation)
                    menu->EnableItem(row.id, false);
                break;
            }
            }
        }
        built.menus.emplace_back(model.title, top);
    }
    return built;
}

MV_NAMESPACE_END

# The README's walk through the main window before its pictures, run by
# show-studio.mvl: every menu of the menu bar opened and closed, a
# submenu, a view's context menu, then one command each from the Actor,
# Edit, Animation and File menus on the sample actor, chosen in its menu
# as a user would and with the dialog it opens answered. The menus get
# their mouse and keys as events of their own windows, so the walk does
# not depend on a window manager giving the keyboard focus. Each step is
# reported on the console: the studio log shows the walk and the lines
# the commands issued.
import wx
import MvStudio

TITLES = ['File', 'Edit', 'View', 'Actor', 'Animation', 'Tools', 'Help']
# Rows of the menus, as the menu bar lays them out (separators count).
ROW_HEIGHT = 18
FILE_SAVE, FILE_EXPORT = 4, 10
EDIT_UNDO = 2
ACTOR_RENAME = 0
ANIMATION_CHANGE_ANALYSIS_ACTOR = 2

main = MvStudio.getMainWindow()


def say(text):
    MvStudio.issueCommand('print -message "%s"' % text)


def settle():
    for _ in range(5):
        wx.SafeYield()


def find(class_name, window):
    for child in window.GetChildren():
        if child.GetClassName() == class_name:
            return child
        found = find(class_name, child)
        if found:
            return found
    return None


def popups(window=None):
    """The menus shown, each after the one it opened from."""
    shown = []
    for child in (window or main).GetChildren():
        if isinstance(child, wx.PopupWindow) and child.IsShown():
            shown.append(child)
        shown.extend(popups(child))
    return shown


def mouse(window, kind, x, y):
    event = wx.MouseEvent(kind)
    event.SetPosition(wx.Point(x, y))
    event.SetEventObject(window)
    window.GetEventHandler().ProcessEvent(event)


def key(code):
    """A key for the menu that is open last."""
    menu = popups()[-1]
    event = wx.KeyEvent(wx.wxEVT_KEY_DOWN)
    event.SetKeyCode(code)
    event.SetEventObject(menu)
    menu.GetEventHandler().ProcessEvent(event)


def title_centre(bar, title):
    dc = wx.ClientDC(bar)
    dc.SetFont(wx.SystemSettings.GetFont(wx.SYS_DEFAULT_GUI_FONT))
    x = 8
    for each in TITLES:
        width = dc.GetTextExtent(each)[0] + 20
        if each == title:
            return x + width // 2
        x += width
    raise ValueError(title)


def open_menu(title):
    bar = find('MvMenubar', main)
    x = title_centre(bar, title)
    mouse(bar, wx.wxEVT_LEFT_DOWN, x, 11)
    mouse(bar, wx.wxEVT_LEFT_UP, x, 11)
    if not popups():
        raise RuntimeError('the %s menu did not open' % title)
    say('Opened the %s menu' % title)


def point_at(row):
    mouse(popups()[-1], wx.wxEVT_MOTION, 60, row * ROW_HEIGHT + ROW_HEIGHT // 2)


def close_menus():
    key(wx.WXK_ESCAPE)
    settle()
    if popups():
        raise RuntimeError('a menu stayed open')


class Answer:
    """Answers the modal dialog a command opens, once it is up."""

    def __init__(self, value):
        self.value = value
        self.timer = wx.CallLater(50, self.check)

    def check(self):
        for window in wx.GetTopLevelWindows():
            if isinstance(window, wx.Dialog) and window.IsModal():
                if self.value is not None and hasattr(window, 'SetValue'):
                    window.SetValue(self.value)
                if hasattr(window, 'SetSelection'):
                    window.SetSelection(0)
                say('Answered the dialog %s' % window.GetTitle())
                # Its OK button, which reads the answer as a click does.
                window.GetEventHandler().ProcessEvent(wx.CommandEvent(wx.wxEVT_BUTTON, wx.ID_OK))
                return
        self.timer.Restart(50)

    def stop(self):
        self.timer.Stop()


def choose(title, row, value=None):
    open_menu(title)
    point_at(row)
    answer = Answer(value)
    key(wx.WXK_RETURN)
    answer.stop()
    settle()


def walk():
    # Nobody reads the notices this walk may raise; they go to the log.
    MvStudio.issueCommand('set -n "g_unattended" -v "1"')
    for title in TITLES:
        open_menu(title)
        close_menus()
    open_menu('File')
    point_at(FILE_EXPORT)
    if len(popups()) != 2:
        raise RuntimeError('the Export submenu did not open')
    say('Opened the Export submenu')
    close_menus()
    MvStudio.selectTabInMainWindowNotebook('Phonemes')
    settle()
    bar = find('MvPhonemeWidget', main)
    size = bar.GetClientSize()
    mouse(bar, wx.wxEVT_RIGHT_DOWN, size.x // 3, size.y // 2)
    mouse(bar, wx.wxEVT_RIGHT_UP, size.x // 3, size.y // 2)
    if not popups():
        raise RuntimeError('the phoneme bar has no context menu')
    say('Opened the context menu of the phoneme bar')
    close_menus()
    MvStudio.selectTabInMainWindowNotebook('Preview')
    choose('Actor', ACTOR_RENAME, 'Hello Face')
    choose('Edit', EDIT_UNDO)
    choose('Animation', ANIMATION_CHANGE_ANALYSIS_ACTOR)
    choose('File', FILE_SAVE)
    say('The walk is done')


try:
    walk()
except Exception as error:
    MvStudio.issueCommand('print -message "The walk stopped: %s"' % str(error).replace('"', "'"))

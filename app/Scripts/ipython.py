# Runs once when the windowed studio starts, with the output window held
# shut: it opens the interactive Python shell in its own window beside the
# main window, which shows while py_enableoutputwindow is on.
import MvStudio

MvStudio._openShellWindow()

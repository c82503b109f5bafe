"""Movara Studio from Python.

The program adds its C methods to this module after importing it, so
nothing here calls them at import time.
"""

import __main__


def msg(text):
    """Prints a line to the studio console."""
    print(text)


def warn(text):
    """Prints a warning line to the studio console."""
    print("Warning: " + str(text))


def error(text):
    """Prints an error line to the studio console."""
    print("Error: " + str(text))


def getConsoleVariable(name):
    """Returns the console variable's value, or None."""
    return getConsoleVariableImpl(name)


def getConsoleVariableDefault(name):
    """Returns the console variable's default value, or None."""
    return getConsoleVariableDefaultImpl(name)


def getConsoleVariableAsSwitch(name):
    """Returns the console variable read as a switch, or None."""
    return getConsoleVariableAsSwitchImpl(name)


def setConsoleVariable(name, value):
    """Sets an existing console variable from a text."""
    setConsoleVariableFastImpl(name, str(value))


def shouldCompressAnimation(groupName, animName):
    """Tells the compression test whether the named animation may be
    compressed, through po_should_compress_animation. Every animation may;
    a studio that keeps some uncompressed replaces this function."""
    setConsoleVariable("po_should_compress_animation", "1")


def getSearchPath(name):
    """Returns the folders of a named search path, or None."""
    return getSearchPathImpl(name)


# The state dump and scripts run in __main__ expect msg there.
__main__.msg = msg
